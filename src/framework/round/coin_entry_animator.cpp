/*
 * Drives the coins' entrance, landing and flight to the bag by setting triggers on their
 * animators. TriggerCoinsEnter stores the number of coins, which the landing and exit steps read
 * again. The fall, land and exit calls switch the landed flag, and while it is set Update makes a
 * random coin strike a pose now and then.
 */
#include "framework/round/coin_entry_animator.hpp"

#include "engine/anim/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"

namespace knickets {

namespace {
const engine::Vec3 BAG_OFFSET{754, 502, 0};  // from the bag's local place to where the coins land in it
constexpr float EXIT_SECONDS = 0.9f;
constexpr float EXIT_DELAY = 0.2f;
// At 60 frames a second this gives about four chances a second.
constexpr int POSE_ODDS = 15;  // one frame in this many, a landed coin strikes a pose
constexpr int POSE_COUNT = 5;
}  // namespace

// Null for a number outside 0 to 2 or for an unset coin, so callers must check the result.
engine::Animator* CoinEntryAnimator::CoinAt(int num) const {
    switch (num) {
        case 0:
            return coinMiddle.Get();
        case 1:
            return coinLeft.Get();
        case 2:
            return coinRight.Get();
        default:
            return nullptr;
    }
}

void CoinEntryAnimator::TriggerCoinsEnter(int numCoins) {
    // Undoes the slide of an earlier exit, which leaves the view moved towards the bag.
    if (renderTex) renderTex->transform.SetLocalPosition(engine::Vec3{0});
    if (camera) camera->SetActive(true);
    if (coinAnimator) {
        coinAnimator->SetEnabled(true);
        coinAnimator->SetTrigger("enter");
        coinAnimator->SetInt("numCoins", numCoins);
    }
    coins = numCoins;
}

void CoinEntryAnimator::TriggerCoinsExit() {
    // Stops the random poses before the coins start to leave.
    landed = false;
    if (coinAnimator) {
        coinAnimator->SetEnabled(true);
        coinAnimator->SetTrigger("exit");
        coinAnimator->SetInt("numCoins", coins);
    }
    // With the bag at (800, 600, 0) the view slides to (46, 98, 0), arriving 1.1 seconds after the
    // call, delay included.
    if (renderTex && blindBag)
        engine::Tween::LocalMove(renderTex, blindBag->transform.LocalPosition() - BAG_OFFSET, EXIT_SECONDS,
                                 engine::Ease::InQuad)
            .SetDelay(EXIT_DELAY);
}

void CoinEntryAnimator::TriggerCoinFallAnim(int num) {
    // The flag is shared, so one falling coin pauses the poses of all three until the next
    // landing.
    landed = false;
    engine::Animator* coin = CoinAt(num);
    if (!coin) return;
    coin->Host().SetActive(true);
    coin->SetBool("idle", false);
    coin->SetTrigger("fall");
}

void CoinEntryAnimator::TriggerCoinLandAnim(int num) {
    landed = true;
    if (engine::Animator* coin = CoinAt(num)) coin->SetTrigger("land");
    // With three coins, every landing clears idle on both side coins, whichever coin landed.
    if (coins == 3) {
        if (coinLeft) coinLeft->SetBool("idle", false);
        if (coinRight) coinRight->SetBool("idle", false);
    }
}

void CoinEntryAnimator::PlayCoinAppearSound() {
    QFAudioManager::Play(coinAppearSound);
}

void CoinEntryAnimator::PlayCoinFlySound() {
    QFAudioManager::Play(coinFlySound);
}

void CoinEntryAnimator::Update() {
    // The debug flags are cleared before acting, so setting one triggers a single run.
    if (debugEnter) {
        debugEnter = false;
        TriggerCoinsEnter(coins);
    }
    if (debugExit) {
        debugExit = false;
        TriggerCoinsExit();
    }
    if (!landed || engine::Random::Range(0, POSE_ODDS) != 0) return;
    engine::Animator* coin = CoinAt(engine::Random::Range(0, 3));
    // A missing or hidden coin uses up the chance and no other is tried, so poses are rarer when
    // fewer coins show.
    if (!coin || !coin->Host().ActiveSelf()) return;
    coin->SetTrigger("idle");
    coin->SetTrigger("pose");
    coin->SetInt("poseNum", engine::Random::Range(0, POSE_COUNT));
}

}  // namespace knickets
