/*
 * Runs a gift from the wrapped box to the payout as a state machine in giftState_. ShowGift resets
 * the panel and shows the box, a tap opens it, and the end of that animation calls
 * OpenGiftFinished, which starts the count-up. The next tap either leads a coin gift through a
 * doubling or goes straight to collecting. Each way out ends in Close, which runs the completion
 * action. amounts_[0] is what gets paid for coins, so a doubling must change it before the payout;
 * startingCoins_ is just where the next count begins.
 */
#include "economy/gifts/gift_open_panel.hpp"

#include <algorithm>
#include <cmath>

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/blind_box/blind_box_panel.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/settings/global_settings.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {

constexpr float GIFT_AFTER_COUNT_REAL_SECONDS = 1;
constexpr float GIFT_PUNCH_WAIT = 0.3f;
constexpr float GIFT_PUNCH_SECONDS = 1;
constexpr float GIFT_PARTICLE_WAIT = 0.5f;

template <class T>
T* GiftFind() {
    PanelManager* manager = PanelManager::Instance();
    return manager ? manager->GetPanel<T>() : nullptr;
}

bool GiftTutorialActive() {
    TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialActive();
}

// Builds the action that opens the boxes; it runs from Close, after the gift panel has been
// hidden.
std::function<void()> OpenBoxes(int amount) {
    return [amount] {
        if (auto* opening = GiftFind<BlindBoxOpenPanel>())
            opening->UnlockKnickets(KnicketUnlockSources::Store, nullptr, amount);
    };
}

}  // namespace

void GiftOpenPanel::ShowGift(std::function<void()> onComplete, GiftType type, int itemAmount1, int itemAmount2,
                             int itemAmount3, bool isSpecialPurchase) {
    // Pictures and the two extra counters are cleared first, so nothing from the previous gift
    // shows beside this one.
    for (auto& content : contents)
        if (content) content->SetActive(false);
    for (int i = 1; i < 3; ++i)
        if (giftCoinText[i]) giftCoinText[i]->Host().SetActive(false);
    isSpecialPurchase_ = isSpecialPurchase;
    onCompleteAction_ = std::move(onComplete);

    if (auto& content = contents[EnumNumber(type)]) content->SetActive(true);
    switch (type) {
        case GiftType::GemAndKeys:
        case GiftType::KeyAndGems:
            if (giftCoinText[1]) giftCoinText[1]->Host().SetActive(true);
            break;
        case GiftType::GemsKeysAndBoxes:
            for (int i = 1; i < 3; ++i)
                if (giftCoinText[i]) giftCoinText[i]->Host().SetActive(true);
            // This takes the place of the caller's onComplete, which does not run for this type;
            // the same goes for Boxes below.
            onCompleteAction_ = OpenBoxes(itemAmount3);
            break;
        case GiftType::Boxes:
            onCompleteAction_ = OpenBoxes(itemAmount1);
            break;
        case GiftType::VipBox:
            return;
        default:
            break;
    }

    type_ = type;
    startingCoins_ = 0;
    amounts_ = {itemAmount1, itemAmount2, itemAmount3};
    // Only a coin gift draws its own amount: keys or gems of 0 are shown as 0 and given as 0.
    if (type == GiftType::Coins && itemAmount1 == 0) {
        const GlobalSettings defaults;
        MasterController* master = MasterController::Instance();
        const GlobalSettings& settings = master ? master->GetGlobalSettings() : defaults;
        // Drawn once, before the box is shown, so the count, any doubling and the payout all use
        // the same amount.
        amounts_[0] = engine::Random::Range(settings.GiftCoinsMin, settings.GiftCoinsMax + 1);
    }
    for (auto& text : giftCoinText)
        if (text) text->SetText("0");
    giftState_ = GiftStates::ShowingBox;
    // Starting as true for other types turns CreditCoins into a no-op for them; a coin gift starts
    // as false and so has one payment due.
    coinsCredited_ = type != GiftType::Coins;
    if (type == GiftType::Coins)
        if (auto* meter = GiftFind<BlindBoxPanel>()) meter->DisableBlindBoxInteractable(true);
    QFLog::Log(std::string("Animator is ") + (animator && animator->Host().ActiveInHierarchy() ? "True" : "False"));
    Show();
}

void GiftOpenPanel::OnShow() {
    if (animator) animator->SetBool("ShowCenter", type_ != GiftType::Coins);
    if (GiftTutorialActive())
        TutorialManager::Instance()->TriggerTutorialStateUpdate(TutorialStateTriggers::OnGiftBoxOpened);
    QFLog::Log("Show Gift Open Panel");
}

void GiftOpenPanel::TapPanel() {
    QFLog::Log("giftState: " + std::to_string(EnumNumber(giftState_)));
    switch (giftState_) {
        case GiftStates::ShowingBox:
            // The state moves on before the animation plays, so further taps while the box opens
            // fall through to the default and do nothing.
            giftState_ = GiftStates::OpeningBox;
            if (boxAnimator) boxAnimator->SetTrigger("Open");
            QFAudioManager::Play(giftRevealAudio);
            break;
        case GiftStates::ShowingCoins:
            TapForOfferOrClose();
            break;
        case GiftStates::ClaimGiftSequence:
            giftState_ = GiftStates::ClaimingGift;
            StartClose();
            break;
        default:
            break;
    }
}

void GiftOpenPanel::OpenGiftFinished() {
    // It also ends the second "Open" after a doubling, which must not count again.
    if (giftState_ >= GiftStates::ShowingCoins || giftState_ == GiftStates::None) return;
    giftState_ = GiftStates::AnimatingCoins;
    StartRoutine(CountUp());
}

bool GiftOpenPanel::CounterActive(int counter) const {
    return giftCoinText[counter] && giftCoinText[counter]->Host().ActiveInHierarchy();
}

engine::Routine GiftOpenPanel::CountUp() {
    // Counters 2 and 3 run as routines of their own and are not awaited; counter 1, counted for
    // the same time, decides when the panel moves on.
    for (int i = 2; i >= 1; --i)
        if (CounterActive(i)) StartRoutine(RunCoinTextIncrementer(giftCoinText[i], amounts_[i], COUNT_SECONDS));
    co_await RunCoinTextIncrementer(giftCoinText[0], amounts_[0], COUNT_SECONDS);
    co_await engine::wait::RealSeconds{GIFT_AFTER_COUNT_REAL_SECONDS};
    giftState_ = GiftStates::ShowingCoins;
    // With the doubler owned, the panel taps itself so the doubling starts unasked. The state must
    // already be ShowingCoins, or the tap would be ignored.
    if (type_ == GiftType::Coins && hasDoubler && hasDoubler()) TapPanel();
}

engine::Routine GiftOpenPanel::RunCoinTextIncrementer(engine::Ref<engine::Text> text, int target, float time) {
    // Each count starts at startingCoins_: 0 for a new gift, the undoubled amount for a doubling.
    const int span = target - startingCoins_;
    // A gift of nothing has no steps: it shows its 0 and goes straight to the flourish.
    const float step = span > 0 ? time / static_cast<float>(span) : 0.f;
    int value = startingCoins_;
    while (value < target) {
        const float frame = engine::Time::Delta();
        // A wait cannot end between frames, so when a step is shorter than a frame several are
        // taken at once. Counting 0 to 200 in 1 second gives a step of 0.005; with a frame of
        // 0.016 that is 3.2 steps, so the number rises by 3. Counting to 5 gives a step of 0.2,
        // and it rises by 1.
        const int by = step < frame && step > 0 ? std::max(1, static_cast<int>(std::floor(frame / step))) : 1;
        value = std::min(target, value + by);
        if (text) text->SetText(std::to_string(value));
        co_await engine::wait::Seconds{step};
    }
    if (text) text->SetText(std::to_string(target));
    co_await engine::wait::Seconds{GIFT_PUNCH_WAIT};
    if (text) engine::Tween::PunchScale(text->Self(), engine::Vec3{2, 2, 2}, GIFT_PUNCH_SECONDS);
    co_await engine::wait::Seconds{GIFT_PARTICLE_WAIT};
    if (text && doubleUpParticle) doubleUpParticle(text->Host());
}

void GiftOpenPanel::TapForOfferOrClose() {
    if (type_ == GiftType::Coins && !GiftTutorialActive()) {
        // Set before the hooks are asked, so a tap that arrives meanwhile does nothing.
        giftState_ = GiftStates::LookingForOffer;
        if (hasDoubler && hasDoubler()) {
            giftState_ = GiftStates::ShowingPermaDouble;
            StartRoutine(PermaDouble());
            return;
        }
        // True means the offer is on show. The panel then waits for DoubleCoins or
        // CancelDoubleOffer; false falls through to collecting.
        if (offerDouble && offerDouble(*this)) {
            giftState_ = GiftStates::ShowingAdOfferDouble;
            return;
        }
    }
    giftState_ = GiftStates::ClaimingGift;
    StartClose();
}

engine::Routine GiftOpenPanel::PermaDouble() {
    co_await engine::wait::Seconds{permaDoubleDelayForCupcakeAnimation};
    if (!showDoublerCelebration) {
        co_await RecountDoubled(false);
        co_return;
    }
    // The old amount has to be kept before it is doubled: 40 coins give a count from 40 to 80. The
    // doubling is done before the celebration starts, so closing early still pays 80.
    startingCoins_ = amounts_[0];
    amounts_[0] *= 2;
    engine::Ref<GiftOpenPanel> self(*this);
    showDoublerCelebration(
        [self] {
            if (self)
                self->StartRoutine(
                    self->RunCoinTextIncrementer(self->giftCoinText[0], self->amounts_[0], COUNT_SECONDS));
        },
        [self] {
            // From here the next tap collects the gift.
            if (self) self->giftState_ = GiftStates::ClaimGiftSequence;
        });
}

void GiftOpenPanel::DoubleCoins() {
    StartRoutine(RecountDoubled(true));
}

engine::Routine GiftOpenPanel::RecountDoubled(bool openAgain) {
    startingCoins_ = amounts_[0];
    amounts_[0] *= 2;
    // amounts_[0] is doubled before this wait, so the payout does not depend on the count reaching
    // its end.
    co_await RunCoinTextIncrementer(giftCoinText[0], amounts_[0], COUNT_SECONDS);
    if (openAgain && boxAnimator) boxAnimator->SetTrigger("Open");
    giftState_ = GiftStates::ClaimGiftSequence;
}

void GiftOpenPanel::CancelDoubleOffer() {
    giftState_ = GiftStates::ClaimingGift;
    StartClose();
}

void GiftOpenPanel::TapForClose() {
    // Collects without asking about a doubling, unlike TapPanel in the same state.
    if (giftState_ != GiftStates::ShowingCoins) return;
    giftState_ = GiftStates::ClaimingGift;
    StartClose();
}

void GiftOpenPanel::StartClose() {
    StartRoutine(TapForCloseIE());
}

void GiftOpenPanel::CreditCoins() {
    // The flag is set as it is read, so the close routine and Close can both call this and the
    // coins are paid once.
    if (std::exchange(coinsCredited_, true)) return;
    if (auto* meter = GiftFind<BlindBoxPanel>()) meter->OnGiftOfferComplete(amounts_[0], nullptr);
}

engine::Routine GiftOpenPanel::TapForCloseIE() {
    // Paid before the delay, so the meter gets its coins while the panel is still in view.
    CreditCoins();
    co_await engine::wait::Seconds{CLOSE_DELAY};
    Close();
}

void GiftOpenPanel::Close() {
    // If the back key closes the panel during CLOSE_DELAY, the waiting routine still arrives here;
    // the None state makes that second call do nothing.
    if (giftState_ == GiftStates::None) return;
    // The back key comes here straight from any state: the coins are the child's all the same.
    CreditCoins();
    if (type_ == GiftType::Coins && onCoinGiftGone) onCoinGiftGone();
    Hide(true);
    giftState_ = GiftStates::None;
    if (auto* meter = GiftFind<BlindBoxPanel>()) meter->DisableBlindBoxInteractable(false);
    // The action is taken out before it runs, and it runs last: it may open another gift on this
    // same panel, whose new state and action must not be overwritten here.
    if (auto done = std::exchange(onCompleteAction_, nullptr)) done();
}

void GiftOpenPanel::OnHide() {
    for (GiftType t : {GiftType::Coins, GiftType::Gems, GiftType::Keys, GiftType::GemAndKeys, GiftType::KeyAndGems,
                       GiftType::GemsKeysAndBoxes})
        if (auto& content = contents[EnumNumber(t)]) content->SetActive(false);
    for (int i = 1; i < 3; ++i)
        if (giftCoinText[i]) giftCoinText[i]->Host().SetActive(false);
    if (GiftTutorialActive())
        TutorialManager::Instance()->TriggerTutorialStateUpdate(TutorialStateTriggers::OnGiftBoxClosed);
}

}  // namespace knickets
