#pragma once
// Small movements that keep a set alive: a gentle bob, a slow drift across the sky. They run in real
// time, so the town keeps breathing behind a paused game.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace knickets::kit {

class Bob : public engine::Component {
public:
    /// `height` in world units, `speed` in cycles per second, `phase` to keep neighbours apart.
    Bob(float height, float speed, float phase) : height_(height), speed_(speed), phase_(phase) {}
    void Start() override;
    void Update() override;

private:
    float height_, speed_, phase_;
    engine::Vec3 base_{0};
};

class Drift : public engine::Component {
public:
    /// Moves along x at `speed` world units per second, wrapping from `to` back to `from`.
    Drift(float speed, float from, float to) : speed_(speed), from_(from), to_(to) {}
    void Update() override;

private:
    float speed_, from_, to_;
};

}  // namespace knickets::kit
