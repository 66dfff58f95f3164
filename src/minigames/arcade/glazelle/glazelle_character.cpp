/*
 * Runs the jumping character: Jump spends jumps and pushes the body upwards, touching the ground
 * calls Land, which gives the jumps back, and touching a doughnut calls Hit. The jump count, the
 * airborne flag and the queued jump are shared by these methods, and the animator is kept in step
 * through triggers and the airborne bool. Body and animator may both be absent, so each use checks
 * first.
 */
#include "minigames/arcade/glazelle/glazelle_character.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "minigames/arcade/glazelle/glazelle_controller.hpp"
#include "minigames/arcade/glazelle/rolling_donut.hpp"
#include "scenery/kit/figure.hpp"

namespace knickets {

using namespace engine;

namespace {
constexpr const char* AIRBORNE = "Airborne";
constexpr const char* RANDOM_HIT = "RandomHit";

/// The doughnut a touched collider belongs to: the nearest ancestor tagged as one.
RollingDonut* DonutAbove(Object& touched) {
    // The search starts at the parent, so a tag on the touched object itself is not seen.
    for (Object* o = touched.Parent(); o; o = o->Parent())
        if (o->tag == ROLLING_DONUT_TAG) return o->Get<RollingDonut>();
    return nullptr;
}
}  // namespace

void GlazelleCharacter::Wake() {
    // A reference that is already set is kept; only an empty one is looked up.
    if (!characterAnimator)
        if (Animator* animator = Host().GetInChildren<Animator>(true)) characterAnimator = *animator;
    if (!characterRigidBody)
        if (Rigidbody* body = Host().Get<Rigidbody>()) characterRigidBody = *body;
}

void GlazelleCharacter::Jump() {
    if (pausedForTutorial || !characterRigidBody) return;
    Rigidbody& body = *characterRigidBody;
    if (jumpCount < maxJumpCount && body.Velocity().y > FALLING_TOO_FAST) {
        Log::Info("----- Jump -----");
        // Clearing the old speed first gives a second jump the same lift whether the character was
        // rising or falling.
        body.SetVelocity(Vec3{0});
        airborne = true;
        if (jumpCount < 1) {
            body.AddForce({0, jumpForce, 0}, ForceMode::Force);
            Trigger("Jump");
        } else {
            body.AddForce({0, doubleJumpForce, 0}, ForceMode::Force);
            Trigger("DoubleJump");
        }
        PlayJumpSound();
        if (characterAnimator) characterAnimator->SetBool(AIRBORNE, airborne);
        ++jumpCount;
        return;
    }
    // Reached when no jump is left or the fall is too fast. The press is kept for landing only if
    // the character is no longer rising and is at or below QUEUE_BELOW; otherwise it is dropped.
    if (body.Velocity().y > 0 || Xform().Position().y > QUEUE_BELOW) return;
    shouldJumpOnLand(true);
    Log::Info("----- Q Jump -----");
}

void GlazelleCharacter::PlayJumpSound() {
    if (jumpSounds.empty()) return;
    int index = 0;
    if (jumpSounds.size() > 1) {
        const int count = static_cast<int>(jumpSounds.size());
        // Draws again until the sound differs from the last one, so two sounds simply alternate. A
        // single sound must skip this loop, which would never end once that sound had played.
        do index = Random::Range(0, count);
        while (index == lastJumpIndex);
    }
    lastJumpIndex = index;
    QFAudioManager::Play(jumpSounds[index]);
}

void GlazelleCharacter::Land() {
    airborne = false;
    canScorePoint = true;
    jumpCount = 0;
    Trigger("Land");
    if (characterAnimator) characterAnimator->SetBool(AIRBORNE, false);
    if (characterRigidBody) characterRigidBody->SetVelocity(Vec3{0});
    // The count and speed are reset above so that this jump passes Jump's own tests and counts as
    // a first jump. The airborne bool is also cleared earlier, because Jump sets it again.
    if (shouldJumpOnLand()) {
        Log::Info("---- Jump from Q ----");
        Jump();
    }
    shouldJumpOnLand(false);
}

// In the air either kind of hit bounces the character, but only one that is not a coin stops
// scoring until the next landing. On the ground a coin hit just ends the streak and plays a sound.
void GlazelleCharacter::Hit(bool coin) {
    if (gameController) gameController->StreakEnded();
    if (airborne) {
        jumpCount = NO_JUMP;
        if (!coin) canScorePoint = false;
        if (characterRigidBody) {
            characterRigidBody->SetVelocity(Vec3{0});
            // The bounce is a share of the double jump's force, applied from zero speed so that
            // the fall does not weaken it.
            characterRigidBody->AddForce({0, doubleJumpForce * BOUNCE_SHARE, 0}, ForceMode::Force);
        }
        if (characterAnimator) characterAnimator->SetInt(RANDOM_HIT, 0);
        Trigger("Hit");
    } else if (!coin) {
        // Picks reaction 0 or 1; a hit in the air uses 0. The value is set before the trigger so
        // that it is in place when the animator reacts.
        if (characterAnimator) characterAnimator->SetInt(RANDOM_HIT, Random::Range(0, 2));
        Trigger("Hit");
    }
    if (!hitSounds.empty()) QFAudioManager::Play(hitSounds[Random::Range(0, static_cast<int>(hitSounds.size()))]);
}

void GlazelleCharacter::OnCollisionEnter(const Collision& collision) {
    Object* other = collision.Other();
    if (!other) return;
    // The ground is known by its object's name, so renaming that object would stop landings and
    // leave the jumps spent.
    if (other->name == GROUND_COLLIDER) return Land();
    if (RollingDonut* donut = DonutAbove(*other)) {
        donut->HitCharacter();
        Hit(false);
    }
}

void GlazelleCharacter::PauseForTutorial(bool setKinematic) {
    pausedForTutorial = true;
    if (setKinematic && characterRigidBody) characterRigidBody->SetKinematic(true);
}

void GlazelleCharacter::UnPauseForTutorial() {
    // Clears the kinematic state whichever way the pause was made.
    if (characterRigidBody) characterRigidBody->SetKinematic(false);
    pausedForTutorial = false;
}

void GlazelleCharacter::PauseAnimation() {
    if (characterAnimator) characterAnimator->SetEnabled(false);
}

void GlazelleCharacter::UnPauseAnimation() {
    if (characterAnimator) characterAnimator->SetEnabled(true);
}

void GlazelleCharacter::EnablePositionLockX() {
    // Each call replaces the whole set of constraints, so the depth and rotation locks are
    // repeated here.
    if (characterRigidBody) characterRigidBody->SetConstraints(FREEZE_POSITION_X | FREEZE_POSITION_Z | FREEZE_ROTATION);
}

void GlazelleCharacter::DisablePositionLockX() {
    if (characterRigidBody) characterRigidBody->SetConstraints(FREEZE_POSITION_Z | FREEZE_ROTATION);
}

void GlazelleCharacter::DisablePositionLockComplete() {
    // Frees rotation and depth too, not just sideways movement.
    if (characterRigidBody) characterRigidBody->SetConstraints(FREEZE_NONE);
}

void GlazelleCharacter::Trigger(const char* name) {
    if (characterAnimator) characterAnimator->SetTrigger(name);
}

}  // namespace knickets
