#pragma once
// The runner of the doughnut shop: stands on the counter's floor, jumps on a tap and jumps again in the
// air. Bumped by a doughnut in the air, it bounces up and can neither jump nor score until it lands.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace knickets {

namespace glazelle {
class GlazelleController;
}

inline constexpr const char* GROUND_COLLIDER = "GroundCollider";

class GlazelleCharacter : public engine::Component, public engine::CollisionHandler {
public:
    static constexpr int NO_JUMP = 99;
    static constexpr float FALLING_TOO_FAST = -6;  // world units per second: no jump below this
    static constexpr float QUEUE_BELOW = 2;        // a tap this close to the ground waits for the landing
    static constexpr float BOUNCE_SHARE = 0.7f;    // of the double jump's force, for a bump in the air

    int maxJumpCount = 2;
    float jumpForce = 0;        // newtons, over one physics step
    float doubleJumpForce = 0;  // newtons, over one physics step
    float jumpLockTime = 0;
    std::vector<engine::ClipPtr> jumpSounds;
    std::vector<engine::ClipPtr> hitSounds;
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<engine::Rigidbody> characterRigidBody;
    int jumpCount = 0;
    bool airborne = false;
    bool canScorePoint = true;
    int lastJumpIndex = 0;
    bool pausedForTutorial = false;
    engine::Ref<glazelle::GlazelleController> gameController;

    bool shouldJumpOnLand() const { return tempBool_; }
    void shouldJumpOnLand(bool queued) { tempBool_ = queued; }

    void Jump();
    void Land();
    void Hit(bool coin);
    void PauseForTutorial(bool setKinematic);
    void UnPauseForTutorial();
    void TutorialLockDoubleJump() { jumpCount = NO_JUMP; }
    void TutorialUnLockDoubleJump() { jumpCount = 1; }
    void PauseAnimation();
    void UnPauseAnimation();
    void EnablePositionLockX();
    void DisablePositionLockX();
    void DisablePositionLockComplete();
    void StartWalkAnim() { Trigger("Walk"); }
    void StartJumpAnim() { Trigger("Jump"); }
    void StartIdle() { Trigger("Idle"); }

    void Wake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Trigger(const char* name);
    void PlayJumpSound();

    bool tempBool_ = false;
};

}  // namespace knickets
