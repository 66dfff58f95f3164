/*
 * Turns touches into throws and the bones' reports into score, speed and animation. A throw puts
 * its bone into activeBones and raises "Catching"; the bone's first touch comes back through
 * BoneCaught or RemoveActiveBone, which empties the list and so permits the next throw. The
 * platform glides separately, in round trips that are built one at a time.
 */
#include "minigames/arcade/bone_toss/bone_toss_controller.hpp"

#include <algorithm>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/sequence.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/event_system.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/arcade/bone_toss/bone.hpp"
#include "progression/quests/quest_controller.hpp"

namespace knickets::bone_toss {

using namespace engine;

namespace {
constexpr float EFFECT_SECONDS = 1;
constexpr int AXIS_DRAW_TOP = 256;  // each axis part is drawn from 0 to 255

bool Paused() {
    const MasterController* master = MasterController::Instance();
    return master && master->GamePaused();
}
}  // namespace

BoneTossController* BoneTossController::Instance() {
    return dynamic_cast<BoneTossController*>(GameController::Instance());
}

void BoneTossController::StartGame() {
    GameController::StartGame();
    // SetupTweens does nothing while gameRunning is false, so the base class starts the round
    // first.
    SetupTweens();
    if (platform)
        if (Animator* found = platform->GetInChildren<Animator>()) animator = *found;
}

// Builds one round trip, to B and back to A, and calls itself again when that ends.
// platformMoveTime is read only here, so a catch quickens the next trip, not the current one: at 4
// seconds a leg that can be up to 8 seconds later. Once gameRunning is false no further trip is
// built.
void BoneTossController::SetupTweens() {
    if (platformMove) platformMove->Kill(false);
    if (!gameRunning || !platform || !platformMoveTargetA || !platformMoveTargetB) return;
    Sequence& legs = Tween::Sequence();
    legs.Append(Tween::MoveX(platform, platformMoveTargetB->transform.Position().x, platformMoveTime, Ease::InOutSine))
        .Append(Tween::MoveX(platform, platformMoveTargetA->transform.Position().x, platformMoveTime, Ease::InOutSine))
        .OnComplete([self = Ref<BoneTossController>(*this)] {
            // The sequence has no target to die with: it may finish after the scene (and this) are gone.
            if (self) self->SetupTweens();
        });
    platformMove = legs;
}

void BoneTossController::OnTimeUp() {
    GameController::OnTimeUp();
    if (animator) animator->SetTrigger("GameOver");
}

void BoneTossController::Update() {
    GameController::Update();
    if (!gameRunning) return;
    // The clock may run out inside this call, which is why gameRunning is tested again before any
    // touch is read.
    UpdateTimeLeft();
    // A finger held down throws again as soon as the last bone has landed; the pause menu's taps do not.
    if (!gameRunning || Paused()) return;
    bool toss = false;
    for (const Touch& t : Input::Touches()) {
        // A finger that came down on the interface (the pause button) never tosses, to its very end.
        const auto onUi = std::find(fingersOnUi_.begin(), fingersOnUi_.end(), t.fingerId);
        if (t.phase == TouchPhase::Began) {
            // Finger ids are used again. If a finger was lifted while Update was returning early,
            // as in a pause, its old entry is still listed and would silence the new touch.
            if (onUi != fingersOnUi_.end()) fingersOnUi_.erase(onUi);
            if (EventSystem::IsPointerOverUi(t.fingerId)) {
                fingersOnUi_.push_back(t.fingerId);
                continue;
            }
        } else if (onUi != fingersOnUi_.end()) {
            // The lifting touch is skipped as well, so letting go of a button does not toss.
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) fingersOnUi_.erase(onUi);
            continue;
        }
        toss = true;
    }
    if (toss && activeBones.empty()) ThrowBone();
}

void BoneTossController::ThrowBone() {
    if (!bonePrefab || !throwDirection) return;
    const Transform& from = throwDirection->transform;
    Bone& bone = bonePrefab(from.Position());
    if (animator) animator->SetBool("Catching", true);
    bone.Xform().SetPosition(from.Position());
    if (Rigidbody* body = bone.Host().Get<Rigidbody>()) {
        // An impulse changes speed by force over mass: the default 5 on a bone of 0.4 kg gives
        // 12.5 units per second.
        body->AddForce(from.Forward() * throwForce, ForceMode::Impulse);
        auto part = [] { return static_cast<float>(Random::Range(0, AXIS_DRAW_TOP)); };
        const Vec3 axis{part(), part(), part()};
        // Normalising leaves only the direction to chance, not the strength of the spin: parts 30,
        // 40 and 0 have length 50 and become 0.6, 0.8 and 0.
        body->AddTorque(Normalized(axis), ForceMode::Impulse);
    }
    activeBones.push_back(bone.Self());
}

void BoneTossController::BoneCaught(Object& bone) {
    if (particleEffect) {
        particleEffect->SetActive(false);  // from the start again for a quick second catch
        particleEffect->SetActive(true);
    }
    StartRoutine(BoneDisable());
    score += scoreIncrementer;
    SetScore(score);
    IncreaseSpeed();
    // successfulThrow still holds the result of the previous throw, since RemoveActiveBone sets it
    // further down. Three catches in a row from the start therefore add 2 steps, and a catch
    // straight after a miss adds none. Moving the removal above this test would count every catch.
    if (successfulThrow)
        if (QuestController* quests = QuestController::Instance()) {
            quests->AddProgressCurrentGame(ObjectiveType::BoneToss_NoMisses, 1);
            quests->AddProgressCurrentGame(ObjectiveType::BoneToss_NoMissesCumulative, 1);
        }
    RemoveActiveBone(bone, true);
    Destroy(bone);
}

void BoneTossController::RemoveActiveBone(Object& bone, bool boneCaught) {
    if (animator) {
        if (boneCaught) animator->SetTrigger("Caught");
        animator->SetBool("Catching", false);
    }
    // References to bones already destroyed go too, since a dead entry would keep the list from
    // being empty and block further throws.
    std::erase_if(activeBones, [&bone](const Ref<Object>& b) { return !b || b.Get() == &bone; });
    successfulThrow = boneCaught;
}

void BoneTossController::IncreaseSpeed() {
    resetTweens = true;
    // Each catch takes 0.1 seconds off a leg, from 4 down to the floor of 1.4, which is reached
    // after about 26 catches.
    platformMoveTime = std::max(platformMoveTime - platformMoveTimeIncrementer, platformMoveTimeMinimum);
}

Routine BoneTossController::BoneDisable() {
    co_await wait::Seconds{EFFECT_SECONDS};
    if (particleEffect) particleEffect->SetActive(false);
}

}  // namespace knickets::bone_toss
