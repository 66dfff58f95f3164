#pragma once
// The shop's small triggers and bumpers: the bag's mouth, the catch and floor sensors, the pull above the
// mouth and the springy rim.
#include "engine/core/signal.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/scene/component.hpp"

namespace knickets::candy_shop {

class Candy;

/// At the bag's mouth: a candy that passes it may be kept.
class BagEntryTrigger : public engine::Component, public engine::CollisionHandler2D {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// Tells whoever listens which candy came in.
class OnCandyHit : public engine::Component, public engine::CollisionHandler2D {
public:
    engine::Signal<Candy&> onCandyEnter;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// Pulls sweets (never the fish) towards its middle.
class Vortex : public engine::Component, public engine::CollisionHandler2D {
public:
    float vortexSpeed = 2;  // world units per second
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// Pushes what hits it back out, unless the bag already holds it.
class BounceScript : public engine::Component, public engine::CollisionHandler2D {
public:
    float bounceForce = 30;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace knickets::candy_shop
