#pragma once
// A pie (or the bonus coin) in flight from a cook's hand towards the screen. It arcs under its own
// gravity, faces along its flight, and is missed when it reaches the screen.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

namespace knickets::cookaroo {

/// Makes an effect's copy at a world point; the scene supplies these.
using EffectPrefab = void (*)(engine::Vec3 at);
/// Makes a splat on the screen at a world point, in a colour, `orderOffset` layers down.
using SplatPrefab = void (*)(engine::Vec3 at, engine::Color colour, int orderOffset);

class ThrownPie : public engine::Component, public engine::CollisionHandler {
public:
    SplatPrefab splatPrefab = nullptr;
    float normalSpeed = 3.2f;  // world units per second
    float slowSpeed = 2.4f;
    float slowSpeedChance = 0.3f;  // 0 to 1
    float gravity = 1.2f;          // the pie's own downward pull
    engine::Vec3 targetPoint{0};
    float difPercent = 1;
    engine::Color color{1, 1, 1, 1};  // of its splat
    EffectPrefab normalExplodePrefab = nullptr;
    EffectPrefab bonusExplodePrefab = nullptr;
    bool canBeThrown = true;
    float speed = 0;
    int index = -1;  // its place among the pies; below 0 for the coin

    bool isCoin() const { return index < 0; }
    engine::Rigidbody& Body();
    void OnTouch();
    void PlayNormalExplode();
    void PlayBonusExplode();

    void Wake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void PickTarget();
    void MissPie();

    engine::Ref<engine::Rigidbody> body_;
};

}  // namespace knickets::cookaroo
