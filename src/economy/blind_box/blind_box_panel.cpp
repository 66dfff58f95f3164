/*
 * Turns requests to the coin meter into animations and keeps its counter, bar and touch blocking
 * in step. A request fills the pending fields and showType_, then goes through StartRequest to
 * ShowBlindBox; OnShow takes the type, clears it and starts the matching routine. A meter that is
 * already up has its running routines cut and its owed coins paid before the new request begins.
 * Update derives the touch blocker and the button from the state flags each frame, so code that
 * cuts a routine must also clear those flags.
 */
#include "economy/blind_box/blind_box_panel.hpp"

#include <algorithm>
#include <cmath>

#include "economy/profile/player_controller.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/anim/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/touch_catcher.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/settings/global_settings.hpp"

namespace knickets {

namespace {

// With no controller the threshold comes from a default-constructed GlobalSettings, so the counter
// still has a total to show.
int MeterThreshold() {
    MasterController* master = MasterController::Instance();
    return master ? master->GetGlobalSettings().BlindBagUnlockThreshold : GlobalSettings{}.BlindBagUnlockThreshold;
}

bool MeterInGame() {
    MasterController* master = MasterController::Instance();
    return master && StoreSettingsController::IsGame(master->currentGame);
}

float MeterStoredProgress() {
    PlayerController* player = PlayerController::Instance();
    return player ? player->Progress() : 0.f;
}

}  // namespace

// Taking off a half and rounding up gives the nearest whole coin, with an exact half going down.
// With a threshold of 100, progress 0.37 gives 36.5 and shows 37; progress 0 gives -0.5, which
// rounds up to 0.
std::string BlindBoxPanel::CounterText(float progress, int threshold) {
    // In float on purpose: 0.365 of 100 is 36.4999 there, so the meter shows 36 and never rounds up early.
    const float coins = static_cast<float>(threshold) * progress - 0.5f;
    return std::to_string(static_cast<int>(std::ceil(coins))) + "/" + std::to_string(threshold);
}

void BlindBoxPanel::SetBlindBoxText(float progress) {
    if (blindBoxCoinText) blindBoxCoinText->SetText(CounterText(progress, MeterThreshold()));
    // Only the bar is clamped: with progress above 1 it stays full while the counter goes past the
    // threshold.
    if (fillImage) fillImage->SetFillAmount(std::clamp(progress, 0.f, 1.f));
}

void BlindBoxPanel::Wake() {
    Panel::Wake();
    SetBlindBoxText(MeterStoredProgress());
}

void BlindBoxPanel::OnEnable() {
    // The cadence is set on the first enable only; later ones return here, so hiding and showing
    // the meter does not restart it.
    if (offerCadenceSet_) return;
    offerCadenceSet_ = true;
    SetBlindBoxText(MeterStoredProgress());
    SetOfferCadence();
}

void BlindBoxPanel::OnDisable() {
    // A scene change or a hide ends every routine here: coins already promised are still paid.
    PayOwedCoins();
    // The routines that would clear these flags have ended. Left set, the first would keep the
    // input blocker on and the second would make StartInGamePopup drop later popups.
    blindBoxIsAnimating = false;
    blindBoxIsShowingInGame = false;
}

void BlindBoxPanel::Update() {
    if (inputBlocker) inputBlocker->SetEnabled(blindBoxIsAnimating);
    if (blindBoxButton)
        blindBoxButton->SetInteractableSilently(!blindBoxIsAnimating && !blindBoxIsShowingInGame &&
                                                !blindBoxInteractableDisabled);
}

// Requests.

void BlindBoxPanel::ShowBlindBagInGame(const std::string& variant, bool show) {
    blindBoxAnimType = variant;
    StartRequest(show ? ShowType::BlindBagInGame : ShowType::Hidden);
}

void BlindBoxPanel::RequestCredit(int coinScore, std::function<void()> onAnimationComplete,
                                  std::function<void()> onComplete) {
    // Holds a single pending credit: a new request replaces one not yet started, and the scores do
    // not add up. It must be filled before StartRequest, since an already visible meter consumes
    // it within that call.
    coinAnimationScore_ = coinScore;
    onRunCoinAddComplete_ = std::move(onAnimationComplete);
    onCoinAdSequenceComplete_ = std::move(onComplete);
}

void BlindBoxPanel::ShowEndOfRoundCoinAnimation(int coinScore, std::function<void()> onAnimationComplete,
                                                std::function<void()> onComplete) {
    RequestCredit(coinScore, std::move(onAnimationComplete), std::move(onComplete));
    creditMayOffer_ = true;
    StartRequest(ShowType::CoinAnimation);
}

void BlindBoxPanel::DoTutorialCoinReward(int coinScore, std::function<void()> onAnimationComplete,
                                         std::function<void()> onComplete) {
    RequestCredit(coinScore, std::move(onAnimationComplete), std::move(onComplete));
    creditMayOffer_ = false;
    // On a visible meter this bypasses ShowBlindBox, so routines already running are not stopped
    // and the container's trigger is left alone.
    if (isBeingPresented && Host().ActiveInHierarchy()) {
        StartCoinCredit();
        return;
    }
    StartRequest(ShowType::CoinAnimation);
}

void BlindBoxPanel::ShowLevelUpCoinAnimation(int coins) {
    // Stays empty outside a round, so there the meter remains up after the coins. In a round it
    // hides the meter again, through a Ref because the panel may be gone by then.
    std::function<void()> done;
    if (MeterInGame())
        done = [self = engine::Ref<BlindBoxPanel>(*this)] {
            if (self) self->Hide(true);
        };
    RequestCredit(coins, nullptr, std::move(done));
    // A level-up is not the round's end: offering here would close the end of the round under it.
    creditMayOffer_ = false;
    StartRequest(ShowType::CoinAnimation);
}

void BlindBoxPanel::StartRequest(ShowType type) {
    showType_ = type;
    ShowBlindBox();
}

void BlindBoxPanel::SetUnlockBlindBoxCount(int count) {
    blindBoxUnlockCount += count;
}

void BlindBoxPanel::ShowBlindBox() {
    if (isBeingPresented && Host().ActiveInHierarchy()) {
        // Stopping comes first so that no old routine runs on beside the one OnShow starts, and
        // the debt is settled before a new reward can begin.
        StopAllRoutines();
        PayOwedCoins();
        if (showType_ == ShowType::CoinAnimation && blindBagContainerAnimator)
            blindBagContainerAnimator->SetTrigger("Normal");
        // A popup that was cut never reaches its own end. Left true, this flag would make
        // StartInGamePopup ignore the request about to start.
        blindBoxIsShowingInGame = false;
        blindBoxIsAnimating = false;
        if (PlayerController* player = PlayerController::Instance()) player->CheckBlindBoxProgress(false);
        OnShow();
        return;
    }
    Show();
}

void BlindBoxPanel::OnShow() {
    const ShowType request = showType_;
    // Cleared before the switch so that each request is served once; a later show without a new
    // request falls to None and just restores the normal look.
    showType_ = ShowType::None;
    switch (request) {
        case ShowType::None:
            if (blindBagContainerAnimator) blindBagContainerAnimator->SetTrigger("Normal");
            break;
        case ShowType::BlindBagInGame:
            StartInGamePopup();
            break;
        case ShowType::CoinAnimation:
            StartCoinCredit();
            break;
        case ShowType::Hidden:
            // Parking moves the meter aside but does not call Hide.
            if (auto* rect = Host().Get<engine::RectTransform>()) rect->anchoredPosition = PARKED_POSITION;
            if (blindBagContainerAnimator) blindBagContainerAnimator->SetTrigger("Hidden");
            break;
    }
}

void BlindBoxPanel::OnHide() {
    if (!MeterInGame()) QFLog::Log("Would have accidentally disabled UI");
}

void BlindBoxPanel::BlindBoxButtonPressed() {
    // Update does not disable the button merely for being in a round, so the check here is what
    // keeps the shop closed there.
    if (blindBoxIsAnimating || MeterInGame()) return;
    if (onOpenStore) onOpenStore();
}

void BlindBoxPanel::StartCoinCredit() {
    SetBlindBoxText(MeterStoredProgress());
    const bool mayOffer = creditMayOffer_;
    // The permission to offer serves one credit. Clearing it here keeps a later credit from
    // inheriting it, just as the exchanges below empty the score and both callbacks.
    creditMayOffer_ = false;
    StartRoutine(CoinCredit(std::exchange(coinAnimationScore_, 0), std::exchange(onRunCoinAddComplete_, nullptr),
                            std::exchange(onCoinAdSequenceComplete_, nullptr), mayOffer));
}

void BlindBoxPanel::StartInGamePopup() {
    if (!MeterInGame()) {
        QFLog::Log("Attempting to show in game blind bag in the hub!");
        return;
    }
    if (blindBoxIsShowingInGame) return;
    blindBoxIsShowingInGame = true;
    StartRoutine(InGamePopup(std::exchange(blindBoxAnimType, "")));
}

}  // namespace knickets
