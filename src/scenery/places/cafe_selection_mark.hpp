#pragma once
// Shows the child what is picked in the customisation mode: a star bobbing over it.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace knickets::scenery {

class CafeSelectionMark : public engine::Component {
public:
    static constexpr float BREATH_SPEED = 4;  // radians per second

    engine::Ref<engine::Object> star;

    void LateUpdate() override;
};

/// The star's object under `room`, hidden, with its component.
void AddSelectionMark(engine::Object& room);

}  // namespace knickets::scenery
