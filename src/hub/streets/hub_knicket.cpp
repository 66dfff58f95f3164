/*
 * Moves a figure along x between two limits, alternating timed walks with short pauses, and
 * interrupts this for a tap reaction. StartWalking sets a direction and a time, Update moves the
 * figure until either limit or time runs out, and StartIdle starts the Pause that leads to the
 * next walk. The flags isWalking, dancing and forceIdle are shared by these steps and decide which
 * of them may go on.
 */
#include "hub/streets/hub_knicket.hpp"

#include <algorithm>

#include "engine/anim/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "framework/audio/qf_audio_manager.hpp"

namespace knickets {

namespace {
constexpr const char* KNICKET_WALK_START = "WalkStart";
constexpr const char* KNICKET_IDLE = "Idle";
constexpr const char* KNICKET_INTERACT = "Interact";
constexpr const char* KNICKET_FORCE_IDLE = "ForceIdle";
constexpr const char* KNICKET_INTERACT_RANDOM = "InteractRandom";
}  // namespace

void HubKnicket::Wake() {
    if (!animator) animator = Host().Get<engine::Animator>();
    // The stretch is fixed where the figure was made, however far it is carried later.
    startX = Xform().Position().x;
    // A figure made at x 10 with limitX 3 strolls between 7 and 13.
    minX = startX - limitX;
    maxX = startX + limitX;
}

void HubKnicket::OnEnable() {
    ConfigureSunglasses(wearSunnies);
    if (engine::Random::Range(0, 100) < WALK_ON_ENABLE_PERCENT)
        StartWalking();
    else
        StartIdle();
}

void HubKnicket::ConfigureSunglasses(bool show) {
    wearSunnies = show;
    engine::Object* glasses = sunnies.Get();
    if (!glasses) return;
    glasses->SetActive(wearSunnies);
    for (int i = 0; i < Host().ChildCount(); ++i) {
        engine::Object& child = Host().Child(i);
        // The glasses replace the eyes, but a child named like "eyebrow" contains both words and
        // is left as it is.
        if (child.name.find("eye") != std::string::npos && child.name.find("brow") == std::string::npos)
            child.SetActive(!wearSunnies);
    }
}

float HubKnicket::WalkYaw(int direction) const {
    // flipDir swaps the two yaws: direction 1 gives 270 unflipped and 90 flipped.
    const bool plus = (direction > 0) != flipDir;
    return plus ? 270.f : 90.f;
}

void HubKnicket::TurnTo(float yaw) {
    engine::Tween::LocalRotate(Self(), {0, yaw, 0}, TURN_SECONDS, engine::Ease::InOutSine);
}

void HubKnicket::StartWalking() {
    if (forceIdle) return;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(KNICKET_WALK_START);
    const float x = Xform().Position().x;
    // With the default limitX of 3, equal to EDGE_DISTANCE, a figure even slightly off the middle
    // is sent back across it; the random choice is left for the exact middle.
    if (maxX - x < EDGE_DISTANCE)
        walkDirection = -1;
    else if (x - minX < EDGE_DISTANCE)
        walkDirection = 1;
    else
        walkDirection = engine::Random::Range(0, 100) >= WALK_PLUS_FROM ? 1 : -1;
    walkTime = engine::Random::Range(minWalkTime, maxWalkTime);
    isWalking = true;
    TurnTo(WalkYaw(walkDirection));
}

void HubKnicket::StartIdle() {
    isWalking = false;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(KNICKET_IDLE);
    TurnTo(IdleYaw());
    StartRoutine(Pause());
}

engine::Routine HubKnicket::Pause() {
    co_await engine::wait::Seconds{engine::Random::Range(minIdleTime, maxIdleTime)};
    // A tap or another call may have changed the state during the wait, so a reaction or a walk
    // already under way is left alone.
    if (!dancing && !isWalking) StartWalking();
}

void HubKnicket::Update() {
    if (!isWalking || forceIdle) return;
    const float dt = engine::Time::Delta();
    walkTime -= dt;
    engine::Vec3 p = Xform().Position();
    p.x += dt * static_cast<float>(walkDirection) * walkSpeed;
    const bool pastLimit = p.x < minX || p.x > maxX;
    if (pastLimit || walkTime <= 0) {
        // Puts an overshoot back on the limit, so 13.01 with a maxX of 13 becomes 13 before the
        // pause begins.
        p.x = std::clamp(p.x, minX, maxX);
        Xform().SetPosition(p);
        StartIdle();
        return;
    }
    Xform().SetPosition(p);
}

float HubKnicket::Interact(bool walk) {
    // Set before the dancing check, so a tap during a reaction still changes what happens when
    // that reaction ends.
    forceIdle = !walk;
    if (engine::Animator* a = animator.Get()) a->SetBool(KNICKET_FORCE_IDLE, forceIdle);
    if (dancing) return 0;
    dancing = true;
    isWalking = false;
    const int k = engine::Random::Range(0, REACTION_COUNT);
    reaction_ = k;
    StartRoutine(React(k, walk));
    // There may be fewer clips than the three reactions; a number past the end counts as a clip of
    // no length.
    const auto& clip = k < static_cast<int>(interactAnims.size()) ? interactAnims[static_cast<size_t>(k)] : nullptr;
    // A 2 second clip reports 2.4 seconds, while React needs 2.8 with its turn and tail, so a
    // caller waiting on this value moves on during the tail.
    return (clip ? clip->Length() : 0.f) + REACTION_EXTRA;
}

engine::Routine HubKnicket::React(int k, bool /*walk*/) {
    TurnTo(IdleYaw());
    co_await engine::wait::Seconds{REACTION_TURN_WAIT};
    if (engine::Animator* a = animator.Get()) {
        a->SetInt(KNICKET_INTERACT_RANDOM, k);
        a->SetTrigger(KNICKET_INTERACT);
    }
    if (!interactAudioClips.empty())
        QFAudioManager::Play(interactAudioClips[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(interactAudioClips.size())))]);
    const auto& clip = k < static_cast<int>(interactAnims.size()) ? interactAnims[static_cast<size_t>(k)] : nullptr;
    if (clip) co_await engine::wait::Seconds{clip->Length()};
    co_await engine::wait::Seconds{REACTION_TAIL};
    // Decided now, not when the reaction began: a later tap that lets the figure walk must be heard.
    dancing = false;
    if (!forceIdle) StartWalking();
}

}  // namespace knickets
