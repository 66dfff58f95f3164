#pragma once
// The sled's two feelers: one under the runners that knows when it is on the snow, one on the rider's
// head that knows when the sled lies upside down on it.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/scene/component.hpp"

namespace knickets::sled_game {

class Sled;

class IsGroundedTrigger : public engine::Component, public engine::CollisionHandler2D {
public:
    bool isGrounded = false;
    std::string groundTag = "Ground";
    engine::Ref<Sled> sled;

    bool IsGrounded() const { return isGrounded; }
    void ResetTrigger() { isGrounded = false; }
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

class UpsideDown : public engine::Component, public engine::CollisionHandler2D {
public:
    bool upsideDown = false;

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace knickets::sled_game
