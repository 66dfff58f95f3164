/*
 * Flies a pie along an arc to a random point on the screen and decides when it has been missed.
 * Switching the object on draws a speed, then a target, and solves a launch velocity; each Update
 * pulls that velocity down and turns the pie to match. A miss, by distance or by trigger, is
 * reported to the controller before the splat and burst are made, while a tap is simply passed on.
 */
#include "minigames/arcade/cookaroo/thrown_pie.hpp"

#include <cmath>
#include <limits>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/cookaroo/cookaroo_controller.hpp"

namespace knickets::cookaroo {

using namespace engine;

namespace {
constexpr int ARC_STEPS = 20;
constexpr float ARC_STEP = 0.05f;
constexpr float MISS_BEYOND = 0.5f;  // world units past the target's z

// Turns +z towards a direction: {0, 1, 1} gives yaw 0 and pitch -45, which tips it upwards. A zero
// vector has no direction, so it gets the identity turn.
Quat Facing(Vec3 direction) {
    if (direction.x == 0 && direction.z == 0 && direction.y == 0) return Quat{1, 0, 0, 0};
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    const float pitch = -glm::degrees(std::atan2(direction.y, flat));
    return FromEuler({pitch, yaw, 0});
}
}  // namespace

void ThrownPie::Wake() {
    Body();
}

Rigidbody& ThrownPie::Body() {
    if (!body_) body_ = Host().Get<Rigidbody>();
    return *body_;
}

void ThrownPie::OnEnable() {
    // Drawn before PickTarget, whose flight time depends on it.
    speed = Random::Value() < slowSpeedChance ? slowSpeed : normalSpeed;
    PickTarget();
}

void ThrownPie::PickTarget() {
    CookarooController* controller = CookarooController::Instance();
    if (!controller) return;
    targetPoint = controller->GetRandomScreenPos();
    const Vec3 at = Xform().Position();
    // Kept level so that Forward() below puts the whole speed along the ground; the climb is
    // solved apart.
    Xform().SetRotation(Facing({targetPoint.x - at.x, 0, targetPoint.z - at.z}));

    const float distance = glm::length(Vec2{targetPoint.x - at.x, targetPoint.z - at.z});
    const float T = speed > 0 ? distance / speed : 0;
    const float dy = at.y - targetPoint.y;
    const float g = gravity;
    // After T seconds the height comes to at.y - T * dy * s / 2, so the search wants s near 2 / T.
    // Over 9.6 units at speed 2.4, T is 4: with gravity 1.2 and dy = 1, s = 0.5 gives vy = (4.8 -
    // 0.5) / 2 = 2.15 and meets the target. Flights under about 2.1 s get the top step, 0.95.
    auto vy = [&](float s) { return (T * g - dy * s) / 2; };
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < ARC_STEPS; ++i) {
        const float s = ARC_STEP * static_cast<float>(i);
        const float predicted = at.y + T * vy(s) - 0.5f * g * T * T;
        const float miss = std::abs(predicted - targetPoint.y);
        if (miss < best) {
            best = miss;
            difPercent = s;
        }
    }
    Vec3 velocity = Xform().Forward() * speed;
    velocity.y = vy(difPercent);
    Body().SetVelocity(velocity);
}

void ThrownPie::Update() {
    Rigidbody& body = Body();
    Vec3 velocity = body.Velocity();
    velocity.y -= gravity * Time::Delta();
    body.SetVelocity(velocity);
    const Vec3 at = Xform().Position();
    // Its front (local -z) leads: it looks back along where it came from.
    if (glm::length(velocity) > 0) Xform().SetRotation(Facing(-velocity));
    if (at.z < targetPoint.z - MISS_BEYOND) MissPie();
}

void ThrownPie::OnTriggerEnter(Collider& other) {
    CookarooController* controller = CookarooController::Instance();
    if (controller && other.Host().name == controller->Host().name) MissPie();
}

void ThrownPie::MissPie() {
    if (!Host().ActiveSelf()) return;
    CookarooController* controller = CookarooController::Instance();
    if (!controller) return;
    // Read before the hit is reported, so a count of 2 gives this splat offset -2 whatever the
    // controller then does to the count.
    const int layered = controller->pieSplatCount;
    const Vec3 at = Xform().Position();
    controller->OnPieHitScreen(*this);
    if (splatPrefab) splatPrefab(at, color, -layered);  // each new splat lies behind the earlier ones
    PlayNormalExplode();
}

void ThrownPie::OnTouch() {
    if (CookarooController* controller = CookarooController::Instance()) controller->OnPieTapped(*this);
}

void ThrownPie::PlayNormalExplode() {
    if (normalExplodePrefab) normalExplodePrefab(Xform().Position());
}

void ThrownPie::PlayBonusExplode() {
    if (bonusExplodePrefab) bonusExplodePrefab(Xform().Position());
    PlayNormalExplode();
}

}  // namespace knickets::cookaroo
