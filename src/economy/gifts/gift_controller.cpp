/*
 * Times a recurring gift from a date kept in the preferences and drives the button that claims it.
 * Each Update compares that date with the clock and sets the button and countdown to match. A
 * press on a ready gift goes to ClaimGift, which opens the gift panel and leaves two callbacks
 * with it: one brings the button back, the other restarts the wait. The date therefore moves when
 * the gift is taken, not when the button is pressed.
 */
#include "economy/gifts/gift_controller.hpp"

#include "economy/gifts/gift_open_panel.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/settings/global_settings.hpp"
#include "framework/util/time_formatter.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {

/// Before any gift was taken: long enough ago that one is ready at once.
engine::DateTime NeverGifted() {
    return engine::DateTime(2000, 1, 1, 1, 0, 0);
}

// Without a master controller the wait comes from a default-built GlobalSettings.
int GiftWaitMinutes() {
    MasterController* master = MasterController::Instance();
    return master ? master->GetGlobalSettings().GiftWaitMins : GlobalSettings{}.GiftWaitMins;
}

}  // namespace

void GiftController::Initialize() {
    lastGiftTime_ = QFPlayerPrefs::GetDate(LAST_GIFT_TIME, NeverGifted());
}

void GiftController::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (IsGiftReady()) claimingGift_ = false;
}

bool GiftController::IsGiftReady() const {
    if (!MasterController::Instance()) return false;
    // The wait must be exceeded, not just met: with a wait of 180 minutes, a gift taken at 12:00
    // is not yet ready at exactly 15:00.
    return (engine::DateTime::Now() - lastGiftTime_).TotalMinutes() > GiftWaitMinutes();
}

std::string GiftController::HowLongUntilGift() const {
    const engine::DateTime due = lastGiftTime_ + engine::TimeSpan::FromMinutes(GiftWaitMinutes());
    return TimeFormatter::GetString(due - engine::DateTime::Now(), 2);
}

void GiftController::Update() {
    const bool ready = IsGiftReady();
    if (giftButton && giftButton->Host().ActiveInHierarchy()) {
        giftButton->SetInteractable(ready);
        // The gift still counts as ready while its panel is open, since the date has not moved
        // yet; claimingGift_ is what stops the pulse meanwhile.
        giftButton->SetPulsing(ready && !claimingGift_);
    }
    if (!ready && giftTimeText) giftTimeText->SetText(HowLongUntilGift());
    if (countdown) countdown->SetActive(!ready);
}

void GiftController::GiftButtonPressed() {
    if (lockButtonPress_) return;
    // Locked before claiming and released by the timer, so a quick second press cannot claim again
    // while the first gift is still untaken and IsGiftReady still holds.
    lockButtonPress_ = true;
    if (IsGiftReady()) ClaimGift();
    Invoke(PRESS_LOCK_SECONDS, [this] { lockButtonPress_ = false; });
}

void GiftController::ClaimGift() {
    if (QuestController* quests = QuestController::Instance()) quests->AddProgress(ObjectiveType::Common_OpenGift, 1);
    claimingGift_ = true;
    PanelManager* manager = PanelManager::Instance();
    if (GiftOpenPanel* gift = manager ? manager->GetPanel<GiftOpenPanel>() : nullptr) {
        // The panel keeps the callbacks and runs them later, so each one checks that the
        // controller is still there.
        engine::Ref<GiftController> self(*this);
        gift->onCoinGiftGone = [self] {
            if (self) self->ShowGiftButton();
        };
        // The amount of 0 makes the panel draw a random one between the settings' minimum and
        // maximum.
        gift->ShowGift(
            [self] {
                if (self) self->SetNextGiftUnlock();
            },
            GiftType::Coins, 0, 0, 0, false);
    }
    if (giftButton)
        if (auto* animator = giftButton->Host().Get<engine::Animator>(); animator && animator->HasParameter("CloseMe"))
            animator->SetTrigger("CloseMe");
    // The button stays active for this delay so that its closing animation can be seen.
    Invoke(HIDE_DELAY, [this] { HideGiftButton(); });
}

void GiftController::SetNextGiftUnlock() {
    // Saved at once, so the new wait also holds after a restart.
    lastGiftTime_ = engine::DateTime::Now();
    QFPlayerPrefs::SetDate(LAST_GIFT_TIME, lastGiftTime_);
    QFPlayerPrefs::Save();
    claimingGift_ = false;
}

void GiftController::ResetGiftTime() {
    // Changes the date in memory and leaves the stored one as it is.
    lastGiftTime_ = NeverGifted();
}

void GiftController::ShowGiftButton() {
    if (giftButton && !giftButton->Host().ActiveInHierarchy()) giftButton->Host().SetActive(true);
}

void GiftController::HideGiftButton() {
    if (giftButton) giftButton->Host().SetActive(false);
}

void GiftController::CheckForShowGiftIcon() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->IsTutorialActive())
        HideGiftButton();
    else
        ShowGiftButton();
}

}  // namespace knickets
