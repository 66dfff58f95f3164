#pragma once
// A figure strolling up and down its stretch of a street: it walks a while, pauses facing the child,
// and does a little performance when tapped.
#include <memory>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

class HubKnicket : public engine::Component {
public:
    static constexpr float TURN_SECONDS = 0.3f;
    static constexpr float EDGE_DISTANCE = 3;  // this near a limit, the next walk heads away from it
    static constexpr int WALK_ON_ENABLE_PERCENT = 71;
    static constexpr int WALK_PLUS_FROM = 51;  // of 0..99: a little more often towards -x
    static constexpr float REACTION_TURN_WAIT = 0.3f;
    static constexpr float REACTION_TAIL = 0.5f;
    static constexpr float REACTION_EXTRA = 0.4f;  // added to the length a tap reports
    static constexpr int REACTION_COUNT = 3;

    engine::Ref<engine::Animator> animator;
    float limitX = 3;
    float walkSpeed = 0.8f;
    bool flipDir = false;
    float startX = 0, minX = 0, maxX = 0;
    float minWalkTime = 3, maxWalkTime = 7;
    float minIdleTime = 1, maxIdleTime = 2;
    int walkDirection = 1;
    float walkTime = 0;
    bool isWalking = false;
    bool forceIdle = false;
    bool dancing = false;
    bool wearSunnies = true;
    engine::Ref<engine::Object> sunnies;
    std::vector<std::shared_ptr<const engine::AnimationClip>> interactAnims;
    std::vector<engine::ClipPtr> interactAudioClips;

    void ConfigureSunglasses(bool show);
    /// The tap reaction; answers how long it lasts in seconds, or 0 when one is already playing.
    float Interact(bool walk);
    void StartWalking();
    void StartIdle();
    /// The reaction now playing (0..2), for looks that follow it.
    int Reaction() const { return reaction_; }

    void Wake() override;
    void OnEnable() override;
    void Update() override;

private:
    void TurnTo(float yaw);
    float IdleYaw() const { return flipDir ? 0.f : 180.f; }
    float WalkYaw(int direction) const;
    engine::Routine Pause();
    engine::Routine React(int k, bool walk);
    int reaction_ = 0;
};

}  // namespace knickets
