#pragma once
// The candy shop's fixed tuning; the rest is set on the scene.
#include "engine/core/math.hpp"

namespace knickets::candy_shop {

struct CandyMovement {
    static constexpr float MaxVelocity = 5;          // world units per second
    static constexpr float MinAngularVelocity = 20;  // degrees per second
    static constexpr float MaxAngularVelocity = 70;  // degrees per second
};

struct FishVomit {
    static constexpr float DelayThrowFishTime = 0.8f;  // seconds after the lock
    static constexpr float ReclaimFishTime = 3;        // seconds in the air
    static constexpr engine::Vec3 Velocity{-2, 3.5f, -2.5f};
    static constexpr float StraightOnThrowDistance = 0.5f;  // this close to the middle, it goes straight up
};

struct Spawn {
    static constexpr float PreventOverlapHeight = 0.4f;
    static constexpr float StopSpawingTimeBeforeEnd = 3.6f;  // seconds: the last candy lands before time-up
};

struct TutorialProperties {
    static constexpr float AnimationTime = 2;  // seconds of one drag demonstration
};

}  // namespace knickets::candy_shop
