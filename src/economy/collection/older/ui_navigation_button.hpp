#pragma once
// The older screens' button: a click switches on the objects it opens and off the ones it closes, then
// fires its own actions.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
}

namespace knickets {

class UI_Navigation_Button : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> enableObjects;
    std::vector<engine::Ref<engine::Object>> disableObjects;
    engine::Signal<> onClick;

    /// A click; `fakeClick` is one made by code rather than a finger, and does the same.
    void OnPointerClick(bool fakeClick = false);
};

}  // namespace knickets
