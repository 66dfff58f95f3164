#include "economy/blind_box/blind_box_open_panel.hpp"

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/collection/knicket_details_panel.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/collection/unlock_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text_layout.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {

BlindBoxPanel* OpeningMeter() {
    PanelManager* manager = PanelManager::Instance();
    return manager ? manager->GetPanel<BlindBoxPanel>() : nullptr;
}

std::string OpeningTerm(const std::string& term) {
    return Localization::Get(term).value_or("");
}

}  // namespace

// Asking for figures.

void BlindBoxOpenPanel::UnlockKnickets(KnicketUnlockSources source, std::function<void()> completeAction,
                                       int numberToUnlock) {
    if (numberToUnlock <= 0) return;
    MasterController* master = MasterController::Instance();
    if (!master) return;
    OpenBlindBags(master->GetUnlockManager().GetKnicketsBasedOnBlindBoxUnlockCount(numberToUnlock, false), source,
                  std::move(completeAction));
}

void BlindBoxOpenPanel::UnlockKnickets(KnicketUnlockSources source, std::function<void()> completeAction,
                                       StoreUnlockType specialUnlockType) {
    std::vector<Knicket> knickets;
    if (source == KnicketUnlockSources::Store) knickets = GetKnicketsForStorePurchase(specialUnlockType);
    // The VIP forms belong to the VIP screen, which opens its own figures through the count and team forms.
    if (knickets.empty()) {
        QFLog::Log("No Knickets to Unlock");
        return;
    }
    OpenBlindBags(std::move(knickets), source, std::move(completeAction));
}

void BlindBoxOpenPanel::UnlockKnickets(KnicketUnlockSources source, std::function<void()> completeAction,
                                       int numberToUnlock, const std::string& teamName, int season,
                                       const std::string& rarity) {
    if (numberToUnlock <= 0) return;
    MasterController* master = MasterController::Instance();
    if (!master) return;
    OpenBlindBags(master->GetUnlockManager()
                      .GetKnicketsBasedOnTeamSeasonRarity(numberToUnlock, teamName, season, rarity)
                      .value_or(std::vector<Knicket>{}),
                  source, std::move(completeAction));
}

std::vector<Knicket> BlindBoxOpenPanel::GetKnicketsForStorePurchase(StoreUnlockType type) {
    switch (type) {
        case StoreUnlockType::IAPLimitedEdition:
            return GetKnicketsForRarityPack(Knicket::RARITY_LIMITED_EDITION, 1, 7);
        case StoreUnlockType::IAPUltraRare:
            return GetKnicketsForRarityPack(Knicket::RARITY_ULTRA_RARE, 2, 3);
        case StoreUnlockType::None:
            break;
    }
    return {};
}

std::vector<Knicket> BlindBoxOpenPanel::GetKnicketsForRarityPack(const std::string& rarity, int rarityCount,
                                                                 int uniqueCount) {
    MasterController* master = MasterController::Instance();
    if (!master) return {};
    UnlockManager& unlocks = master->GetUnlockManager();
    const std::vector<Knicket> ofRarity = master->GetKnicketManager().GetKnicketsForRarity(rarity, false);
    std::vector<Knicket> pack;
    // The rarity's figures come first in the reveal; the picks do not see each other, so one may repeat.
    if (!ofRarity.empty())
        for (int i = 0; i < rarityCount; ++i)
            if (auto pick = unlocks.GetRandomKnicketFromKnicketList(ofRarity, -1)) pack.push_back(*pick);
    for (Knicket& k : unlocks.GetKnicketsBasedOnBlindBoxUnlockCount(uniqueCount, true)) pack.push_back(std::move(k));
    return pack;
}

void BlindBoxOpenPanel::OpenBlindBags(std::vector<Knicket> knickets, KnicketUnlockSources source,
                                      std::function<void()> completeAction) {
    if (knickets.empty()) {
        if (DialogPanel* dialog =
                PanelManager::Instance() ? PanelManager::Instance()->GetPanel<DialogPanel>() : nullptr)
            dialog->ShowDialog("", OpeningTerm("StoreController/IAP/RestoreFailure"), nullptr, nullptr,
                               PanelShowType::Modal, engine::TextAlign::Center, true, false, false);
        // Whoever asked still goes on: a round's end waits on this to leave for the street.
        if (completeAction) completeAction();
        return;
    }
    Configure(std::move(knickets), source, std::move(completeAction));
    Show();
}

void BlindBoxOpenPanel::Configure(std::vector<Knicket> knickets, KnicketUnlockSources source,
                                  std::function<void()> completeAction) {
    knickets_ = std::move(knickets);
    unlockSource_ = source;
    onCompleteAction_ = std::move(completeAction);
    tapCount = 0;
    knicketIndex = 0;
    tapAllowed = true;
    bagOpened_ = false;
    if (MasterController* master = MasterController::Instance()) {
        KnicketManager& figures = master->GetKnicketManager();
        for (const Knicket& k : knickets_) figures.AddUnlockToKnicket(k);
        figures.SaveOwnedKnickets();
    }
}

// The opening itself.

void GuardRevealsFromBackKey() {
    PanelManager::SetBackKeyGuard("Reveals", [](const Panel& last) {
        return last.Host().Get<BlindBoxOpenPanel>() != nullptr || last.Host().Get<KnicketDetailsPanel>() != nullptr;
    });
}

void BlindBoxOpenPanel::Wake() {
    Panel::Wake();
    // The back key neither skips a reveal nor closes a figure's close-up: both end by their own buttons.
    GuardRevealsFromBackKey();
}

void BlindBoxOpenPanel::OnShow() {
    EnableTap();
    if (BlindBoxPanel* meter = OpeningMeter()) meter->blindBoxInteractableDisabled = true;
    const bool opensItself =
        unlockSource_ == KnicketUnlockSources::Store || unlockSource_ == KnicketUnlockSources::Doubler;
    // A bag that waits for its tap is the controller's resting state; a bought one shakes open by itself.
    if (opensItself && blindBoxAnimator) blindBoxAnimator->SetTrigger("ForceOpen");
}

KnicketDetailsPanel* BlindBoxOpenPanel::Details() {
    PanelManager* manager = PanelManager::Instance();
    return manager ? manager->GetPanel<KnicketDetailsPanel>() : nullptr;
}

void BlindBoxOpenPanel::EnableTap() {
    tapLock_.Stop();
    tapLock_ = StartRoutine(TapLock());
}

engine::Routine BlindBoxOpenPanel::TapLock() {
    tapAllowed = false;
    if (KnicketDetailsPanel* details = Details()) details->LockButtons(true);
    co_await engine::wait::Seconds{TAP_LOCK_SECONDS};
    if (KnicketDetailsPanel* details = Details()) details->LockButtons(false);
    tapAllowed = true;
}

void BlindBoxOpenPanel::TapBlindBox() {
    if (!tapAllowed || bagOpened_) return;
    EnableTap();
    QFAudioManager::Play(tapBoxSound);
    OpenBlindBox();
}

void BlindBoxOpenPanel::OpenBlindBox() {
    // A bag that opens by itself would also take a tap: either way it opens once.
    if (bagOpened_ || knickets_.empty()) return;
    bagOpened_ = true;
    StartRoutine(OpenBlindBoxIE());
}

engine::Routine BlindBoxOpenPanel::OpenBlindBoxIE() {
    if (blindBoxAnimator) blindBoxAnimator->SetTrigger("OpenBag");
    QFAudioManager::Play(revealSound);
    if (onBagBurst) onBagBurst();
    co_await engine::wait::Seconds{OPEN_TO_REVEAL_SECONDS};
    ShowNextKnicket();
}

void BlindBoxOpenPanel::ShowNextKnicket() {
    KnicketDetailsPanel* details = Details();
    if (!details || knicketIndex >= static_cast<int>(knickets_.size())) {
        CompleteOpening();
        return;
    }
    EnableTap();
    const Knicket& knicket = knickets_[knicketIndex];
    const bool last = knicketIndex + 1 >= static_cast<int>(knickets_.size());
    ++knicketIndex;
    engine::Ref<BlindBoxOpenPanel> self(*this);
    details->Show(
        knicket,
        [self, last] {
            if (!self) return;
            if (last)
                self->CompleteOpening();
            else
                self->ShowNextKnicket();
        },
        true);
    // The reveal locks the details' close for its first second.
    details->LockButtons(true);
}

void BlindBoxOpenPanel::CompleteOpening() {
    if (unlockSource_ == KnicketUnlockSources::BlindBoxEarned && offerExtraKnicket) {
        videoRequested = false;
        if (offerExtraKnicket(*this)) return;
    }
    Close();
}

void BlindBoxOpenPanel::AwardBonusKnicket(KnicketUnlockSources source) {
    MasterController* master = MasterController::Instance();
    if (!master) return;
    std::vector<Knicket> extra = master->GetUnlockManager().GetKnicketsBasedOnBlindBoxUnlockCount(1, false);
    if (extra.empty()) {
        Close();
        return;
    }
    Configure(std::move(extra), source, std::exchange(onCompleteAction_, nullptr));
    bagOpened_ = true;  // no bag this time
    ShowNextKnicket();
}

void BlindBoxOpenPanel::CancelButtonPressed() {
    if (videoRequested) return;
    QFLog::Log("Free Knicket Offer Cancelled");
    Close();
}

void BlindBoxOpenPanel::Close() {
    Hide(true);
    if (BlindBoxPanel* meter = OpeningMeter()) meter->blindBoxInteractableDisabled = false;
    if (auto done = std::exchange(onCompleteAction_, nullptr)) done();
}

void BlindBoxOpenPanel::OnHide() {
    if (OnHidden) OnHidden();
}

std::vector<engine::Object*> BlindBoxOpenPanel::UILockExclusions() const {
    std::vector<engine::Object*> objects;
    for (const auto& ref : uILockExclusions)
        if (ref) objects.push_back(ref.Get());
    return objects;
}

}  // namespace knickets
