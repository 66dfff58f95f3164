#pragma once
// One stop on the event's path: its prize lights up once the walker has passed it.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

class EventRewardIcon : public engine::Component {
public:
    engine::Ref<engine::Object> enabledImage;  // set when the path is built

    void SetComplete(bool complete) {
        if (engine::Object* image = enabledImage.Get()) image->SetActive(complete);
    }
    bool IsComplete() const {
        const engine::Object* image = enabledImage.Get();
        return image && image->ActiveSelf();
    }
};

}  // namespace knickets
