/*
 * Carries one opening from ownership to completion. Configure stores and records the figures; a
 * tap, or the end of the bag's own shake, reaches OpenBlindBox, which bursts the bag and after a
 * pause calls ShowNextKnicket. Closing a close-up calls it again until the last figure leads to
 * CompleteOpening, which closes the panel unless OfferExtraKnicket keeps it up. Configure has to
 * run before each opening, because bagOpened_, knicketIndex and onCompleteAction_ hold the state
 * of just one.
 */
#include "economy/blind_box/figure_reveal.hpp"

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/collection/knicket_details_panel.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text_layout.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {

// Null when there is no panel manager, so callers test the result and the reveal can run without a
// meter.
BlindBoxPanel* RevealMeter() {
    PanelManager* manager = PanelManager::Instance();
    return manager ? manager->GetPanel<BlindBoxPanel>() : nullptr;
}

}  // namespace

void FigureReveal::Configure(std::vector<Knicket> knickets, KnicketUnlockSources source,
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
        // Each entry is passed on separately, so a figure drawn twice is recorded twice. The save
        // comes once, after the loop, and covers the whole draw.
        for (const Knicket& k : knickets_) figures.AddUnlockToKnicket(k);
        figures.SaveOwnedKnickets();
    }
}

void FigureReveal::SayNothingToOpen() {
    if (DialogPanel* dialog = PanelManager::Instance() ? PanelManager::Instance()->GetPanel<DialogPanel>() : nullptr)
        dialog->ShowDialog("", Localization::Get("StoreController/IAP/RestoreFailure").value_or(""), nullptr, nullptr,
                           PanelShowType::Modal, engine::TextAlign::Center, true, false, false);
}

void FigureReveal::OnShow() {
    EnableTap();
    // Keeps the meter's button from opening the shop under the reveal; Close lifts this again.
    if (BlindBoxPanel* meter = RevealMeter()) meter->blindBoxInteractableDisabled = true;
    const bool opensItself =
        unlockSource_ == KnicketUnlockSources::Store || unlockSource_ == KnicketUnlockSources::Doubler;
    // A bag that waits for its tap is the controller's resting state; a bought one shakes open by itself.
    if (opensItself && blindBoxAnimator) blindBoxAnimator->SetTrigger("ForceOpen");
}

KnicketDetailsPanel* FigureReveal::Details() {
    PanelManager* manager = PanelManager::Instance();
    return manager ? manager->GetPanel<KnicketDetailsPanel>() : nullptr;
}

void FigureReveal::EnableTap() {
    // The old timer is stopped first, or it would release the new lock early. A tap at 0 s locks
    // until 1 s; the first figure at about 0.6 s locks again, and the lock now ends at about 1.6
    // s.
    tapLock_.Stop();
    tapLock_ = StartRoutine(TapLock());
}

engine::Routine FigureReveal::TapLock() {
    tapAllowed = false;
    if (KnicketDetailsPanel* details = Details()) details->LockButtons(true);
    co_await engine::wait::Seconds{TAP_LOCK_SECONDS};
    // Looked up again rather than kept across the wait, since the details panel may have gone in
    // that second.
    if (KnicketDetailsPanel* details = Details()) details->LockButtons(false);
    tapAllowed = true;
}

void FigureReveal::TapBlindBox() {
    if (!tapAllowed || bagOpened_) return;
    EnableTap();
    QFAudioManager::Play(tapBoxSound);
    OpenBlindBox();
}

void FigureReveal::OpenBlindBox() {
    // A bag that opens by itself would also take a tap: either way it opens once.
    if (bagOpened_ || knickets_.empty()) return;
    // Set before the routine starts, so a second call during the 0.6 s pause returns above instead
    // of revealing twice.
    bagOpened_ = true;
    StartRoutine(OpenBlindBoxIE());
}

engine::Routine FigureReveal::OpenBlindBoxIE() {
    if (blindBoxAnimator) blindBoxAnimator->SetTrigger("OpenBag");
    QFAudioManager::Play(revealSound);
    if (onBagBurst) onBagBurst();
    co_await engine::wait::Seconds{OPEN_TO_REVEAL_SECONDS};
    ShowNextKnicket();
}

void FigureReveal::ShowNextKnicket() {
    KnicketDetailsPanel* details = Details();
    // Without a details panel the opening completes at once; nothing is lost, as Configure has
    // already recorded the figures.
    if (!details || knicketIndex >= static_cast<int>(knickets_.size())) {
        CompleteOpening();
        return;
    }
    EnableTap();
    const Knicket& knicket = knickets_[knicketIndex];
    const bool last = knicketIndex + 1 >= static_cast<int>(knickets_.size());
    // Advanced before the close-up is shown, so its callback finds the next figure. With two
    // figures, index 0 gives last = false and index 1 gives last = true, which sends the callback
    // to CompleteOpening.
    ++knicketIndex;
    engine::Ref<FigureReveal> self(*this);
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

void FigureReveal::CompleteOpening() {
    // When an offer is made, onCompleteAction_ stays in place for the bonus figure or for the
    // Close that follows a refusal.
    if (OfferExtraKnicket()) return;
    Close();
}

void FigureReveal::Close() {
    Hide(true);
    if (BlindBoxPanel* meter = RevealMeter()) meter->blindBoxInteractableDisabled = false;
    // Runs last because the completion may start another opening: enabling the meter after it
    // would undo what that opening's OnShow set. The action is taken out first, so a second Close
    // cannot run it again and a new one stored meanwhile is not lost.
    if (auto done = std::exchange(onCompleteAction_, nullptr)) done();
}

void FigureReveal::OnHide() {
    if (OnHidden) OnHidden();
}

// Built afresh on each call from the references still alive. The raw pointers own nothing, so
// callers should not keep them.
std::vector<engine::Object*> FigureReveal::UILockExclusions() const {
    std::vector<engine::Object*> objects;
    for (const auto& ref : uILockExclusions)
        if (ref) objects.push_back(ref.Get());
    return objects;
}

}  // namespace knickets
