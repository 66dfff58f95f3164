#pragma once
// The blind-box meter: coins fly into it, and every full meter opens a blind box.
//
// It is also where a round's coins reach the profile: the end of a round hands its score here, and the
// caller's completion runs only once the coins have flown, the bag has filled and any box has opened.
#include <functional>
#include <string>
#include <utility>

#include "economy/blind_box/knicket_unlock_sources.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class Animator;
class Object;
class RectTransform;
class Text;
class TouchCatcher;
class UiImage;
}  // namespace engine

namespace knickets {

class BetterButton;

class BlindBoxPanel : public Panel {
public:
    enum class ShowType : int { None = 0, BlindBagInGame = 1, CoinAnimation = 2, Hidden = 3 };

    /// Seconds of one fill of the bag.
    static constexpr float FILL_DURATION = 0.5f;
    /// Where the meter waits inside a round until a bonus coin pops it up.
    static constexpr engine::Vec2 PARKED_POSITION{394, 260};

    // Set when the meter is built.
    engine::Ref<engine::Text> blindBoxCoinText;
    engine::Ref<engine::UiImage> fillImage;                   // the meter's bar, filled as the counter shows
    engine::Ref<engine::Animator> blindBagContainerAnimator;  // "Normal", and "InGame" plus a variant
    engine::Ref<engine::Object> blindBoxTransform;
    engine::Ref<engine::TouchCatcher> inputBlocker;  // on while coins animate, so nothing behind is tapped
    engine::Ref<BetterButton> blindBoxButton;
    std::function<engine::Object&(engine::Object& parent)> coinPrefab;  // builds one flying coin
    engine::Ref<engine::Object> coinParent;                             // where flying coins land: the bag
    engine::ClipPtr coinSound;
    /// Opens the shop's blind-box page; the bag's tap on a street.
    std::function<void()> onOpenStore;
    /// Whether a rewarded video is ready, and the offer of free coins for one; both wired where the offer
    /// panel is built. Without them no offer is made.
    std::function<bool()> adAvailable;
    std::function<void()> showFreeCoinOffer;

    int blindBoxUnlockCount = 0;  // boxes waiting for the next bag animation
    bool blindBoxUnlocked = false;
    bool blindBoxIsShowingInGame = false;
    bool blindBoxIsAnimating = false;  // a coin reward or the advert's flow runs; blocks touches
    std::string blindBoxAnimType;
    bool blindBoxInteractableDisabled = false;  // another panel covers the meter
    int roundsUntilNextOffer = 0;
    int minTimeBetweenOffers = 5;  // minutes
    int gamesBetweenOffers = 3;

    // Requests.
    /// True pops the meter up in a round with the coin animation; false parks it hidden.
    void ShowBlindBagInGame(const std::string& variant, bool show);
    /// Adds the round's coins, animates them in (opening a box per full meter), then runs
    /// `onAnimationComplete` and after it `onComplete`.
    void ShowEndOfRoundCoinAnimation(int coinScore, std::function<void()> onAnimationComplete,
                                     std::function<void()> onComplete);
    /// The same, started at once when the meter is already up.
    void DoTutorialCoinReward(int coinScore, std::function<void()> onAnimationComplete,
                              std::function<void()> onComplete);
    void ShowLevelUpCoinAnimation(int coins);
    /// Fills the bag from the profile's last check, opening what it found; for callers that added coins.
    engine::RoutineHandle SetBlindBoxBar(KnicketUnlockSources source, std::function<void()> completeAction);
    /// Adds to the boxes waiting: boxes already paid for stay owed if their animation was cut.
    void SetUnlockBlindBoxCount(int count);
    void DisableBlindBoxInteractable(bool disabled) { blindBoxInteractableDisabled = disabled; }
    void OnGiftOfferComplete(int coins, std::function<void()> onComplete);
    void OnPlayerLevelUpComplete(int coins, std::function<void()> onComplete);
    void BlindBoxButtonPressed();

    // The free-coins offer after a round that opened no box.
    bool CheckFreeCoinOffer(std::function<void()> onComplete);
    void CancelFreeCoinsAdOffer();
    void OnFreeCoinOfferComplete(int freeCoinsToGive);

    static int Triangle(int n) { return n * (n + 1) / 2; }
    /// "37/100": the coins in the meter for `progress`, a fraction of a full meter.
    static std::string CounterText(float progress, int threshold);

    void OnShow() override;
    void OnHide() override;
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowBlindBox();
    void StartRequest(ShowType type);
    void SetBlindBoxText(float progress);
    void StartCoinCredit();
    void StartInGamePopup();
    void RequestCredit(int coinScore, std::function<void()> onAnimationComplete, std::function<void()> onComplete);
    void SetOfferCadence();
    void RewardCoins(int coins, KnicketUnlockSources source, std::function<void()> onComplete, const char* warning);

    engine::Routine CoinCredit(int score, std::function<void()> onAnimationDone, std::function<void()> onComplete,
                               bool mayOffer);
    engine::Routine RunCoinAdd(engine::Ref<engine::Object> parent, int count);
    void AnimateCoin(engine::Object& coin, float delay, engine::Vec3 scale);
    engine::Routine BagAnimation(KnicketUnlockSources source, std::function<void()> completeAction);
    engine::Routine BlindBagAnimation();
    engine::Routine BlindBoxUnlockAnimation();
    engine::Routine InGamePopup(std::string variant);
    engine::Routine CoinRewardThenFinish(int coins, KnicketUnlockSources source, std::function<void()> onComplete);
    engine::Routine DoCoinRewardRoutine(int coins, KnicketUnlockSources source, std::function<void()> onComplete);

    /// Coins counted in the profile but not yet flown: paid if the flight is cut short.
    void PayOwedCoins();

    ShowType showType_ = ShowType::None;
    int coinAnimationScore_ = 0;
    std::function<void()> onRunCoinAddComplete_;
    std::function<void()> onCoinAdSequenceComplete_;
    std::function<void()> onFreeCoinOfferComplete_;
    struct OwedReward {
        int coins = 0;
        KnicketUnlockSources source = KnicketUnlockSources::Gift;
        std::function<void()> onComplete;
    };
    OwedReward owed_;
    bool offerCadenceSet_ = false;
    bool creditMayOffer_ = false;  // only the end of a round may lead to the free-coins offer
};

}  // namespace knickets
