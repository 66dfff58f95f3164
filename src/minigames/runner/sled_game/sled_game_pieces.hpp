#pragma once
// The course's parts: a section of snow that chains onto the last one, a gift on it, and the bonus coin
// that pays itself when it is shown.
#include <limits>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
class PolygonCollider2D;
}  // namespace engine

namespace knickets::sled_game {

class SledGameSection : public engine::Component {
public:
    engine::Ref<engine::PolygonCollider2D> groundCollider;
    engine::Vec3 rightSidePoint{0};  // the exit, from the section's origin
    std::vector<engine::Ref<engine::Object>> giftSections;
    /// Heights (x the lower, y the upper) between which a ground point may be the exit.
    engine::Vec2 ignorePointsBetween{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};

    void OnEnable() override;
    /// Puts the origin on the ground's top-left point and finds the exit, so that sections chain.
    void FixOrigin();
};

class SledGameCandy : public engine::Component, public engine::CollisionHandler2D {
public:
    std::vector<engine::Ref<engine::Object>> candies;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class SledGameCoin : public engine::Component {
public:
    engine::Ref<engine::Animator> coinAnimator;
    engine::ClipPtr collectSound;
    engine::Ref<engine::Object> collectVFXPrefab;

    void OnEnable() override;
    void CoinUp();

private:
    engine::Routine HideLater();
};

/// A floating word over the round: rises on an exponential ease-out and fades in real time.
class SledPopUp : public engine::Component {
public:
    float rise = 210;  // interface units
    float lifeTime = 1;
    float removeAfter = 1.1f;  // game seconds

    void Start() override;
    void Update() override;

private:
    engine::Routine RemoveLater();
    float age_ = 0;
};

}  // namespace knickets::sled_game
