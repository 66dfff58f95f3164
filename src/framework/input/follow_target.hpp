#pragma once
// Follows another object with an offset. A locked axis keeps the follower's own coordinate; a step
// speed limits how fast it catches up (world units per second of game time), and snaps pin axes exactly.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

class FollowTarget : public engine::Component {
public:
    static constexpr float JUMP = -1;

    engine::Ref<engine::Object> followTarget;
    engine::Vec3 offset{0};
    float stepSpeed = JUMP;
    bool X = false, Y = false, Z = true;
    bool snapX = false, snapY = false, snapZ = false;

    void Update() override;
};

}  // namespace knickets
