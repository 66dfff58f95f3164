#pragma once
// Keeps an object (a camera, a canvas) on another one plus an offset, either at once or at a steady
// speed, with each axis optionally forced onto the target.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Transform;
}

namespace knickets {

class FollowObject : public engine::Component {
public:
    static constexpr float JUMP = -1;  // a step speed that puts the object on the target every frame

    engine::Ref<engine::Object> followObject;
    engine::Vec3 offset{0};
    float stepSpeed = JUMP;  // world units per second
    bool snapX = false;
    bool snapY = false;  // and z too, with swapYWithZ
    bool swapYWithZ = false;

    void LateUpdate() override;
    /// Where the followed object puts this one now.
    engine::Vec3 Target() const;
};

}  // namespace knickets
