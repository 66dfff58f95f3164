/*
 * Moves a doughnut or the coin each frame and reports passes and bumps through two delegates.
 * While `canScorePoint` holds, it rolls along -x and pays on crossing `pointX`; HitCharacter
 * clears the flag, which turns it towards -z and rules out a point for passing. A doughnut out of
 * bounds is destroyed, whereas the coin is switched off and kept.
 */
#include "minigames/arcade/glazelle/rolling_donut.hpp"

#include "engine/anim/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

using namespace engine;

namespace {
constexpr float COIN_SHRINK_SECONDS = 0.5f;
constexpr float COIN_HIDE_SECONDS = 2;  // scaled, after it was paid

Quat Spin(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}
}  // namespace

void RollingDonut::Wake() {
    // Must be read before the coin's shrink to zero; OnEnable restores this scale.
    originalScale = Xform().LocalScale();
    // The coin waits, switched off, until the controller rolls it in.
    if (isCoin) Host().SetActive(false);
}

void RollingDonut::OnEnable() {
    hasScoredPoint = false;
    Xform().SetLocalScale(originalScale);
    if (shadowProjector) shadowProjector->SetActive(true);
}

void RollingDonut::Start() {
    randomRollSpeed = Random::Range(minRollSpeed, maxRollSpeed);
}

void RollingDonut::Update() {
    if (paused) return;
    const float dt = Time::Delta();
    Transform& at = Xform();
    if (canScorePoint) {
        at.SetPosition(at.Position() - Vec3{randomRollSpeed * dt, 0, 0});
        at.SetLocalRotation(at.LocalRotation() * Spin({0, 0, 1}, rotationSpeed * dt));
    } else {
        // Knocked aside: it wobbles off towards the front of the shop.
        at.SetPosition(at.Position() - Vec3{0, 0, randomRollSpeed * dt});
        at.SetLocalRotation(at.LocalRotation() * Spin({0, 1, 0}, -rotationSpeed * dt) *
                            Spin({0, 0, 1}, -rotationSpeed * dt));
    }
    const Vec3 p = at.Position();
    // x stays below the line on later frames, so `hasScoredPoint` is what limits this to one
    // payment.
    if (p.x < pointX && !hasScoredPoint && canScorePoint) {
        hasScoredPoint = true;
        if (isCoin)
            CoinHitCharacter();
        else if (pointDelegate_)
            pointDelegate_();
    }
    if (!isCoin && (p.z < minZ || p.x < minX)) Destroy(Host());
}

void RollingDonut::HitCharacter() {
    canScorePoint = false;
    if (hitDelegate_) hitDelegate_();
}

void RollingDonut::CoinHitCharacter() {
    if (collectedCoin) return;
    if (pointDelegate_) pointDelegate_();
    // Set here too, so that a coin paid before it reaches the line is not paid again by Update.
    hasScoredPoint = true;
    if (collectParticle) {
        collectParticle->transform.SetPosition(Xform().Position());
        collectParticle->transform.SetRotation(Xform().Rotation());
        collectParticle->SetActive(false);  // again from the start, if it still shows from the last coin
        collectParticle->SetActive(true);
    }
    if (isCoin) {
        Tween::Scale(Self(), Vec3{0}, COIN_SHRINK_SECONDS);
        if (shadowProjector) shadowProjector->SetActive(false);
    }
    // The object stays active for these 2 s: the shrink takes the first 0.5 s, and the particles
    // have the rest.
    StartRoutine(HideCollectedCoin());
}

Routine RollingDonut::HideCollectedCoin() {
    co_await wait::Seconds{COIN_HIDE_SECONDS};
    if (collectParticle) collectParticle->SetActive(false);
    Host().SetActive(false);
}

}  // namespace knickets
