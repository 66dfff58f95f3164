#pragma once
// One cook's place on the stage. It holds every cook as a child and shows one; the cook strolls between
// its bounds now and then, turns to face the front to throw, and may arrive with a jump or pop in late.
#include <vector>

#include "engine/anim/ease.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace knickets::cookaroo {

class ThrownPie;

inline constexpr const char* THROW_TRIGGER = "Throw";
inline constexpr const char* WALK_START_TRIGGER = "WalkStart";
inline constexpr const char* IDLE_TRIGGER = "Idle";
inline constexpr const char* JUMP_TRIGGER = "Jump";

class CookarooKnicket : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> knickets;       // one per cook
    std::vector<engine::Ref<engine::Object>> knicketsHands;  // where each cook's pies appear
    engine::Ref<engine::Object> spawnPoint;
    float walkSpeed = 0.6f;  // world units per second
    float turnSpeed = 6;
    float minX = -1, maxX = 1;  // world x
    float minWalkTime = 1.5f;   // seconds
    float minThrowTime = 1.2f;  // seconds between two throws of this cook
    bool stationary = false;
    bool tallAllowed = false;
    engine::Vec3 targetRotation{0};
    bool walkingLeft = false, walkingRight = false;
    float walkTime = 0;
    float timeSinceThrow = 0;
    engine::Ref<engine::Animator> knicketAnimator;
    engine::Ref<engine::Object> knicketObject;
    bool jumping = false;
    engine::Vec3 jumpStartPosition{0}, jumpEndPosition{0};
    engine::Ref<engine::Object> jumpStartTransform;
    float jumpDuration = 0.8f;
    float jumpHeight = 1;
    engine::Ease jumpEaseType = engine::Ease::Linear;
    bool appearing = false;
    float appearDelay = 1;

    int KnicketCount() const { return static_cast<int>(knickets.size()); }
    bool CanThrow() const { return timeSinceThrow >= minThrowTime; }
    /// Facing the front: horizontally away from the middle of the stage.
    engine::Vec3 ForwardsRotation() const;

    void SetKnicket(int index);
    bool ThrowPie(ThrownPie& pie);
    void WalkLeft();
    void WalkRight();
    void StopWalking();

    void Start() override;
    void Update() override;

private:
    engine::Routine ThrowPieIE(engine::Ref<ThrownPie> pie);
    engine::Routine Jump();
    engine::Routine Appear();
    void Trigger(const char* name);
    void WalkStep();

    bool inJump_ = false;
};

}  // namespace knickets::cookaroo
