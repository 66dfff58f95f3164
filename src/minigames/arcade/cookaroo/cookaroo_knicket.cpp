/*
 * Runs one cook's place from two walking flags, a wanted yaw and a few timers. Update eases the
 * place towards targetRotation and, while a round runs, lets WalkStep move it or change its course
 * at random. Throwing, jumping and appearing are routines that wait across frames, and a throw
 * first brings the cook back to the front. SetKnicket has to pick a cook before triggers can reach
 * an animator.
 */
#include "minigames/arcade/cookaroo/cookaroo_knicket.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "framework/round/game_controller.hpp"
#include "minigames/arcade/cookaroo/thrown_pie.hpp"

namespace knickets::cookaroo {

using namespace engine;

namespace {
// Falls between the Throw clip's arm keys at 0.15 and 0.25 seconds, so the pie appears in
// mid-swing. Change both together.
constexpr float THROW_WIND_UP = 0.2f;  // seconds from the throw's start to the pie leaving the hand
constexpr float LANDING_SECONDS = 0.25f;
constexpr int WANDER_ODDS = 100;  // one frame in this many, once the cook has stood long enough

bool CoinFlip() {
    return Random::Range(0, 2) == 0;
}

Vec3 Yaw(Vec3 direction) {
    return {0, glm::degrees(std::atan2(direction.x, direction.z)), 0};
}
}  // namespace

// A place at x -2.7, z 3.3 gets a yaw of about -39 degrees.
Vec3 CookarooKnicket::ForwardsRotation() const {
    const Vec3 at = Xform().Position();
    return Yaw({at.x, 0, at.z});
}

// An index outside the list hides every cook but leaves spawnPoint and the animator as they were.
void CookarooKnicket::SetKnicket(int index) {
    for (int i = 0; i < KnicketCount(); ++i)
        if (knickets[i]) knickets[i]->SetActive(i == index);
    if (index < 0 || index >= KnicketCount()) return;
    if (index < static_cast<int>(knicketsHands.size())) spawnPoint = knicketsHands[index];
    knicketObject = knickets[index];
    knicketAnimator = knicketObject ? knicketObject->GetInChildren<Animator>() : nullptr;
}

// The timer restarts here, not at release, so the wind-up counts towards minThrowTime. It also
// starts at zero, so a new cook must wait that long for a first throw; false means nothing was
// started.
bool CookarooKnicket::ThrowPie(ThrownPie& pie) {
    if (timeSinceThrow < minThrowTime) return false;
    timeSinceThrow = 0;
    StartRoutine(ThrowPieIE(pie));
    return true;
}

Routine CookarooKnicket::ThrowPieIE(Ref<ThrownPie> pie) {
    StopWalking();
    Trigger(THROW_TRIGGER);
    co_await wait::Seconds{THROW_WIND_UP};
    walkTime = minWalkTime - 0.1f;  // may wander again soon
    if (!pie) co_return;
    if (spawnPoint) pie->Host().transform.SetPosition(spawnPoint->transform.Position());
    // Activated only after it has been moved, so it does not show at its last position first.
    pie->Host().SetActive(true);
}

void CookarooKnicket::WalkLeft() {
    targetRotation = {0, -90, 0};
    Trigger(WALK_START_TRIGGER);
    walkingLeft = true;
    walkingRight = false;
    walkTime = 0;
}

void CookarooKnicket::WalkRight() {
    targetRotation = {0, 90, 0};
    Trigger(WALK_START_TRIGGER);
    walkingRight = true;
    walkingLeft = false;
    walkTime = 0;
}

void CookarooKnicket::StopWalking() {
    const Vec3 forwards = ForwardsRotation();
    if (targetRotation == forwards) return;
    Trigger(IDLE_TRIGGER);
    targetRotation = forwards;
    walkingLeft = walkingRight = false;
    walkTime = 0;
}

void CookarooKnicket::Trigger(const char* name) {
    if (knicketAnimator) knicketAnimator->SetTrigger(name);
}

void CookarooKnicket::Start() {
    walkTime = Random::Range(0.f, minWalkTime);
    // Taken before Jump moves the cook to its take-off point, so it holds for the final place.
    targetRotation = ForwardsRotation();
    if (jumping) StartRoutine(Jump());
    if (appearing) StartRoutine(Appear());
}

Routine CookarooKnicket::Jump() {
    inJump_ = true;
    const Vec3 end = Xform().Position();
    const Vec3 start = jumpStartTransform ? jumpStartTransform->transform.Position() : end;
    jumpStartPosition = start;
    jumpEndPosition = end;
    Xform().SetPosition(start);
    co_await wait::NextFrame{};
    Xform().SetEuler(Yaw({start.x - end.x, 0, start.z - end.z}));
    Trigger(JUMP_TRIGGER);
    const float peak = start.y + jumpHeight;
    // The share of the vertical travel spent rising places the peak along the way: with level ends
    // and jumpHeight 1.4, 1.4 / 2.8 puts it halfway.
    const float k = std::abs(jumpHeight) / (std::abs(end.y - peak) + std::abs(jumpHeight));
    const Vec3 over = glm::mix(start, end, k);
    Tween::Path(Self(), {{over.x, peak, over.z}, end}, jumpDuration, false, jumpEaseType);
    co_await wait::Seconds{jumpDuration - LANDING_SECONDS};
    Trigger(JUMP_TRIGGER);
    co_await wait::Seconds{LANDING_SECONDS};
    inJump_ = false;
    jumping = false;
    Xform().SetEuler(ForwardsRotation());
}

Routine CookarooKnicket::Appear() {
    co_await wait::NextFrame{};
    Ref<Object> shown = knicketObject;
    if (shown) shown->SetActive(false);
    co_await wait::Seconds{appearDelay};
    if (shown) shown->SetActive(true);
}

void CookarooKnicket::Update() {
    const float dt = Time::Delta();
    timeSinceThrow += dt;
    if (!jumping && !inJump_) {
        const Quat to = FromEuler(targetRotation);
        // At turnSpeed 6 and 60 frames a second, a tenth of the remaining turn is made each frame.
        // The clamp keeps a long frame from overshooting, and lerp shortens the quaternion, hence
        // the normalize.
        Xform().SetRotation(glm::normalize(glm::lerp(Xform().Rotation(), to, std::clamp(turnSpeed * dt, 0.f, 1.f))));
    }
    const GameController* round = GameController::Instance();
    if (!stationary && round && round->IsGameRunning()) WalkStep();
}

void CookarooKnicket::WalkStep() {
    const float step = walkSpeed * Time::Delta();
    Vec3 at = Xform().Position();
    // walkingLeft raises x and walkingRight lowers it, so WalkRight is the way back from maxX and
    // WalkLeft from minX.
    if (walkingLeft) at.x += step;
    if (walkingRight) at.x -= step;
    walkTime += Time::Delta();
    if (at.x > maxX) {
        at.x -= step;
        Xform().SetPosition(at);
        if (CoinFlip())
            StopWalking();
        else
            WalkRight();
        return;
    }
    if (at.x < minX) {
        at.x += step;
        Xform().SetPosition(at);
        if (CoinFlip())
            StopWalking();
        else
            WalkLeft();
        return;
    }
    Xform().SetPosition(at);
    // The roll is made each frame, so at 60 frames a second the average wait past minWalkTime is
    // about 1.7 seconds.
    if (walkTime <= minWalkTime || Random::Range(0, WANDER_ODDS) != 0) return;
    if (walkingRight) {
        if (CoinFlip())
            StopWalking();
        else
            WalkLeft();
    } else if (walkingLeft) {
        if (CoinFlip())
            StopWalking();
        else
            WalkRight();
    } else if (CoinFlip()) {
        WalkRight();
    } else {
        WalkLeft();
    }
}

}  // namespace knickets::cookaroo
