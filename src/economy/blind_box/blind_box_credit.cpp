// The meter's coin credits: coins fly into the bag, the bag fills once per full meter, and each full
// meter becomes one figure in a single opening.
#include <algorithm>

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

namespace {

constexpr int CREDIT_MAX_FLYING_COINS = 10;
constexpr float CREDIT_COIN_START_SPREAD = 90;      // interface units round the middle of the screen
constexpr float CREDIT_COIN_SPREAD_SECONDS = 0.5f;  // the last coin sets off this long after the first, at most
constexpr float CREDIT_COIN_FLIGHT_WAIT = 0.7f;
constexpr int CREDIT_MAX_FILLS = 5;  // however many boxes open, the bag fills at most this often
constexpr float CREDIT_AFTER_BAG_WAIT = 0.7f;
constexpr float CREDIT_IN_GAME_COIN_WAIT = 0.45f;
constexpr float CREDIT_IN_GAME_REST = 1.55f;

PlayerController* CreditPlayer() {
    return PlayerController::Instance();
}

BlindBoxOpenPanel* CreditOpening() {
    PanelManager* manager = PanelManager::Instance();
    return manager ? manager->GetPanel<BlindBoxOpenPanel>() : nullptr;
}

}  // namespace

engine::Routine BlindBoxPanel::CoinCredit(int score, std::function<void()> onAnimationDone,
                                          std::function<void()> onComplete, bool mayOffer) {
    // The coins reach the profile before they fly, so nothing that cuts the flight can lose them.
    if (PlayerController* player = CreditPlayer()) {
        player->SetPreviousProgress();
        player->IncreaseTotalCoins(score);
        player->CheckBlindBoxProgress(true);
    }
    co_await RunCoinAdd(coinParent, score);
    if (onAnimationDone) onAnimationDone();
    co_await BagAnimation(KnicketUnlockSources::BlindBoxEarned, onComplete);
    if (blindBoxUnlocked) co_return;  // the opening runs the completion when it closes
    if (mayOffer && CheckFreeCoinOffer(onComplete)) co_return;
    if (onComplete) onComplete();
}

engine::Routine BlindBoxPanel::RunCoinAdd(engine::Ref<engine::Object> parent, int count) {
    const int n = std::clamp(count, 1, CREDIT_MAX_FLYING_COINS);
    if (parent && coinPrefab) {
        for (int i = 0; i < n; ++i) {
            engine::Object& coin = coinPrefab(*parent);
            // They spring out of the middle of the screen, where the round's result was, and fly to the bag.
            const engine::Vec2 spread =
                engine::Vec2{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)} *
                CREDIT_COIN_START_SPREAD;
            coin.transform.SetPosition(coin.Root().transform.Position() + engine::Vec3{spread.x, spread.y, 0});
            const engine::Vec3 scale = coin.transform.LocalScale();
            coin.transform.SetLocalScale(engine::Vec3{0});
            const float delay =
                CREDIT_COIN_SPREAD_SECONDS / static_cast<float>(n * n) * static_cast<float>(Triangle(i));
            AnimateCoin(coin, delay, scale);
        }
    }
    co_await engine::wait::Seconds{CREDIT_COIN_FLIGHT_WAIT};
    QFAudioManager::Play(coinSound);
}

namespace {

/// One coin's flight, owned by the coin: it finishes even when the meter's own routines are stopped, and
/// ends with the coin if the coin goes first.
class CreditFlyingCoin : public engine::Component {
public:
    engine::Routine Fly(float delay, engine::Vec3 scale, engine::Vec3 goal) {
        constexpr float GROW = 0.2f, HOLD = 0.1f, FLY = 0.6f, REST = 0.5f, SHRINK = 0.2f, GONE = 0.15f;
        co_await engine::wait::Seconds{delay};
        co_await engine::Tween::Scale(Self(), scale, GROW, engine::Ease::OutBack);
        co_await engine::wait::Seconds{HOLD};
        co_await engine::Tween::Move(Self(), goal, FLY, engine::Ease::InOutSine);
        co_await engine::wait::Seconds{REST};
        co_await engine::Tween::Scale(Self(), engine::Vec3{0}, SHRINK);
        co_await engine::wait::Seconds{GONE};
        engine::Destroy(Host());
    }
};

}  // namespace

void BlindBoxPanel::AnimateCoin(engine::Object& coin, float delay, engine::Vec3 scale) {
    const engine::Vec3 goal = coinParent ? coinParent->transform.Position() : coin.transform.Position();
    auto& flight = coin.Add<CreditFlyingCoin>();
    flight.StartRoutine(flight.Fly(delay, scale, goal));
}

engine::Routine BlindBoxPanel::BagAnimation(KnicketUnlockSources source, std::function<void()> completeAction) {
    co_await engine::wait::NextFrame{};
    co_await BlindBagAnimation();
    co_await engine::wait::NextFrame{};
    co_await BlindBoxUnlockAnimation();
    if (blindBoxUnlockCount < 1) {
        blindBoxUnlocked = false;
        co_await engine::wait::Seconds{CREDIT_AFTER_BAG_WAIT};
        co_return;
    }
    co_await engine::wait::NextFrame{};
    // The box opens on game time, as the fill before it did. A pause that came in the fill's last frame
    // holds it until play goes on: under a stopped clock the bag would never take its tap.
    while (engine::Time::Scale() == 0) co_await engine::wait::NextFrame{};
    if (BlindBoxOpenPanel* opening = CreditOpening())
        opening->UnlockKnickets(source, std::move(completeAction), blindBoxUnlockCount);
    else
        QFLog::LogError("no blind-box opening to open " + std::to_string(blindBoxUnlockCount) + " boxes");
    co_await engine::wait::NextFrame{};
    blindBoxUnlockCount = 0;
    blindBoxUnlocked = true;
    co_await engine::wait::Seconds{CREDIT_AFTER_BAG_WAIT};
}

engine::RoutineHandle BlindBoxPanel::SetBlindBoxBar(KnicketUnlockSources source, std::function<void()> completeAction) {
    return StartRoutine(BagAnimation(source, std::move(completeAction)));
}

engine::Routine BlindBoxPanel::BlindBagAnimation() {
    PlayerController* player = CreditPlayer();
    if (!player) co_return;
    float from = player->PreviousProgress();
    SetBlindBoxText(from);
    const bool opened = player->HasUnlockedBlindBox();
    const float target = opened ? 1.f : player->UpdatedProgress();
    const int repeats = opened ? std::clamp(blindBoxUnlockCount, 1, CREDIT_MAX_FILLS) : 1;
    for (int fill = 0; fill < repeats; ++fill) {
        if (fill > 0) from = 0;
        const float start = engine::Time::Now();
        int frames = 0;
        while (engine::Time::Now() - start < FILL_DURATION) {
            const float t = std::clamp((engine::Time::Now() - start) / FILL_DURATION, 0.f, 1.f);
            SetBlindBoxText(from + (target - from) * t);
            ++frames;
            co_await engine::wait::NextFrame{};
        }
        QFLog::Log("Runs: " + std::to_string(frames));
        SetBlindBoxText(target);
        if (opened) {
            // A full bag jumps, so each box is seen to fill.
            if (blindBoxTransform) engine::Tween::PunchScale(blindBoxTransform, engine::Vec3{0.25f, 0.25f, 0}, 0.3f, 4);
            co_await engine::wait::Seconds{0.1f};
        }
    }
}

engine::Routine BlindBoxPanel::BlindBoxUnlockAnimation() {
    PlayerController* player = CreditPlayer();
    if (!player) co_return;
    const float updated = player->UpdatedProgress();
    if (!player->HasUnlockedBlindBox()) {
        SetBlindBoxText(updated);
        co_return;
    }
    co_await engine::wait::Seconds{0.1f};
    if (updated == 0) {
        SetBlindBoxText(0);
        co_return;
    }
    const float start = engine::Time::Now();
    while (engine::Time::Now() - start < FILL_DURATION) {
        SetBlindBoxText(engine::Lerp(0.f, updated, (engine::Time::Now() - start) * 2));
        co_await engine::wait::NextFrame{};
    }
    SetBlindBoxText(updated);
}

engine::Routine BlindBoxPanel::InGamePopup(std::string variant) {
    SetBlindBoxText(CreditPlayer() ? CreditPlayer()->Progress() : 0.f);
    if (blindBagContainerAnimator) blindBagContainerAnimator->SetTrigger("InGame" + variant);
    co_await engine::wait::Seconds{CREDIT_IN_GAME_COIN_WAIT};
    QFAudioManager::Play(coinSound);
    if (PlayerController* player = CreditPlayer()) player->CheckBlindBoxProgress(false);
    StartRoutine(BagAnimation(KnicketUnlockSources::MiniGame, nullptr));
    co_await engine::wait::Seconds{CREDIT_IN_GAME_REST};
    blindBoxAnimType.clear();
    blindBoxIsShowingInGame = false;
}

// Coin rewards from gifts, level-ups and adverts: here the coins are added after their flight.

void BlindBoxPanel::OnGiftOfferComplete(int coins, std::function<void()> onComplete) {
    RewardCoins(coins, KnicketUnlockSources::Gift, std::move(onComplete),
                "OnGiftOfferComplete is being called while blindbox is already animating!");
}

void BlindBoxPanel::OnPlayerLevelUpComplete(int coins, std::function<void()> onComplete) {
    RewardCoins(coins, KnicketUnlockSources::LevelUp, std::move(onComplete),
                "OnPlayerLevelUpComplete is being called while blindbox is already animating!");
}

void BlindBoxPanel::RewardCoins(int coins, KnicketUnlockSources source, std::function<void()> onComplete,
                                const char* warning) {
    if (blindBoxIsAnimating) QFLog::LogError(warning);
    if (!Host().ActiveInHierarchy()) {
        // A hidden meter cannot fly coins; the reward is still the player's.
        owed_ = {coins, source, std::move(onComplete)};
        PayOwedCoins();
        return;
    }
    blindBoxIsAnimating = true;
    StartRoutine(CoinRewardThenFinish(coins, source, std::move(onComplete)));
}

engine::Routine BlindBoxPanel::CoinRewardThenFinish(int coins, KnicketUnlockSources source,
                                                    std::function<void()> onComplete) {
    co_await DoCoinRewardRoutine(coins, source, onComplete);
    if (CreditPlayer() && CreditPlayer()->UnlockAvailable()) {
        QFLog::Log("On offer complete with unlock");
        co_return;
    }
    QFLog::Log("On offer complete with no unlock ");
    co_await engine::wait::Seconds{1};
    if (onComplete) onComplete();
}

engine::Routine BlindBoxPanel::DoCoinRewardRoutine(int coins, KnicketUnlockSources source,
                                                   std::function<void()> onComplete) {
    owed_ = {coins, source, onComplete};
    co_await RunCoinAdd(coinParent, coins);
    owed_ = {};
    if (PlayerController* player = CreditPlayer()) {
        player->SetPreviousProgress();
        player->IncreaseTotalCoins(coins);
        player->CheckBlindBoxProgress(true);
        player->SavePreferences();  // outside a round nothing else would save them before the window closes
    }
    StartRoutine(BagAnimation(source, std::move(onComplete)));
    blindBoxIsAnimating = false;
}

void BlindBoxPanel::PayOwedCoins() {
    OwedReward owed = std::exchange(owed_, {});
    if (owed.coins <= 0) return;
    PlayerController* player = CreditPlayer();
    if (!player) return;
    player->SetPreviousProgress();
    player->IncreaseTotalCoins(owed.coins);
    player->CheckBlindBoxProgress(true);
    player->SavePreferences();
    // Boxes filled by these coins still open, without the bag's fill to show them.
    if (blindBoxUnlockCount > 0)
        if (BlindBoxOpenPanel* opening = CreditOpening()) {
            opening->UnlockKnickets(owed.source, std::move(owed.onComplete), std::exchange(blindBoxUnlockCount, 0));
            return;
        }
    if (owed.onComplete) owed.onComplete();
}

}  // namespace knickets
