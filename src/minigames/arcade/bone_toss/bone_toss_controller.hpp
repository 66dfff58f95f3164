#pragma once
// The bone toss: a teddy rides a platform gliding left and right, and a touch tosses a bone from the
// front of the stage, always along the same line. A bone that lands on the teddy is a catch, worth 10,
// and each catch makes the platform a little quicker. One bone flies at a time.
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "framework/round/game_controller.hpp"

namespace engine {
class Animator;
class Object;
class Tween;
}  // namespace engine

namespace knickets::bone_toss {

class Bone;

/// Makes a bone in the loaded scene at a point.
using BonePrefab = std::function<Bone&(engine::Vec3 at)>;

class BoneTossController : public GameController {
public:
    static BoneTossController* Instance();

    engine::Ref<engine::Object> platform;
    engine::Ref<engine::Object> platformMoveTargetA;
    engine::Ref<engine::Object> platformMoveTargetB;
    engine::Ref<engine::Tween> platformMove;
    float platformMoveTime = 4;  // seconds a leg
    float platformMoveTimeMinimum = 1.4f;
    float platformMoveTimeIncrementer = 0.1f;
    BonePrefab bonePrefab;
    std::vector<engine::Ref<engine::Object>> activeBones;
    engine::Ref<engine::Object> throwDirection;  // where bones start; they fly along its forward axis
    float throwForce = 5;                        // newton-seconds
    int scoreIncrementer = 10;
    engine::Ref<engine::Object> particleEffect;
    bool resetTweens = false;
    bool successfulThrow = false;
    bool boneInAir = false;
    engine::Ref<engine::Animator> animator;

    void SetupTweens();
    void ThrowBone();
    void BoneCaught(engine::Object& bone);
    void RemoveActiveBone(engine::Object& bone, bool boneCaught);
    void IncreaseSpeed();
    engine::Routine BoneDisable();

    void StartGame() override;
    void OnTimeUp() override;
    void Update() override;

private:
    std::vector<int> fingersOnUi_;
};

}  // namespace knickets::bone_toss
