#include "economy/vending/mini_pack_open_panel.hpp"

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/collection/knicket_details_panel.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {

BlindBoxPanel* PackMeter() {
    PanelManager* manager = PanelManager::Instance();
    return manager ? manager->GetPanel<BlindBoxPanel>() : nullptr;
}

}  // namespace

void MiniPackOpenPanel::OpenMiniPacks(std::vector<Knicket> knickets, KnicketUnlockSources source,
                                      engine::SpriteRef sprite, std::function<void()> completeAction) {
    if (image) image->sprite = std::move(sprite);
    if (knickets.empty()) {
        if (DialogPanel* dialog =
                PanelManager::Instance() ? PanelManager::Instance()->GetPanel<DialogPanel>() : nullptr)
            dialog->ShowDialog("", Localization::Get("StoreController/IAP/RestoreFailure").value_or(""), nullptr,
                               nullptr, PanelShowType::Modal, engine::TextAlign::Center, true, false, false);
        return;
    }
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
    Show();
}

void MiniPackOpenPanel::Wake() {
    Panel::Wake();
    // Like a blind box, a pack ends by its own reveals, never by the back key.
    GuardRevealsFromBackKey();
    PanelManager::SetBackKeyGuard("Packs",
                                  [](const Panel& last) { return last.Host().Get<MiniPackOpenPanel>() != nullptr; });
}

void MiniPackOpenPanel::OnShow() {
    EnableTap();
    if (BlindBoxPanel* meter = PackMeter()) meter->blindBoxInteractableDisabled = true;
    const bool opensItself =
        unlockSource_ == KnicketUnlockSources::Store || unlockSource_ == KnicketUnlockSources::Doubler;
    if (opensItself && blindBoxAnimator) blindBoxAnimator->SetTrigger("ForceOpen");
}

KnicketDetailsPanel* MiniPackOpenPanel::Details() {
    PanelManager* manager = PanelManager::Instance();
    return manager ? manager->GetPanel<KnicketDetailsPanel>() : nullptr;
}

void MiniPackOpenPanel::EnableTap() {
    tapLock_.Stop();
    tapLock_ = StartRoutine(TapLock());
}

engine::Routine MiniPackOpenPanel::TapLock() {
    tapAllowed = false;
    if (KnicketDetailsPanel* details = Details()) details->LockButtons(true);
    co_await engine::wait::Seconds{TAP_LOCK_SECONDS};
    if (KnicketDetailsPanel* details = Details()) details->LockButtons(false);
    tapAllowed = true;
}

void MiniPackOpenPanel::TapBlindBox() {
    if (!tapAllowed || bagOpened_) return;
    EnableTap();
    QFAudioManager::Play(tapBoxSound);
    OpenBlindBox();
}

void MiniPackOpenPanel::OpenBlindBox() {
    if (bagOpened_ || knickets_.empty()) return;
    bagOpened_ = true;
    StartRoutine(OpenPackIE());
}

engine::Routine MiniPackOpenPanel::OpenPackIE() {
    if (blindBoxAnimator) blindBoxAnimator->SetTrigger("OpenBag");
    QFAudioManager::Play(revealSound);
    if (onBagBurst) onBagBurst();
    co_await engine::wait::Seconds{OPEN_TO_REVEAL_SECONDS};
    ShowNextKnicket();
}

void MiniPackOpenPanel::ShowNextKnicket() {
    KnicketDetailsPanel* details = Details();
    if (!details || knicketIndex >= static_cast<int>(knickets_.size())) {
        CompleteOpening();
        return;
    }
    EnableTap();
    const Knicket& knicket = knickets_[knicketIndex];
    const bool last = knicketIndex + 1 >= static_cast<int>(knickets_.size());
    ++knicketIndex;
    engine::Ref<MiniPackOpenPanel> self(*this);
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
    details->LockButtons(true);
}

void MiniPackOpenPanel::CompleteOpening() {
    QFLog::Log("Attempting to close panel");
    if (unlockSource_ == KnicketUnlockSources::BlindBoxEarned && offerExtraKnicket) {
        videoRequested = false;
        if (offerExtraKnicket(*this)) return;
    }
    QFLog::Log("Closing panel");
    Close();
}

void MiniPackOpenPanel::Close() {
    Hide(true);
    if (BlindBoxPanel* meter = PackMeter()) meter->blindBoxInteractableDisabled = false;
    if (auto done = std::exchange(onCompleteAction_, nullptr)) done();
}

void MiniPackOpenPanel::OnHide() {
    if (OnHidden) OnHidden();
}

std::vector<engine::Object*> MiniPackOpenPanel::UILockExclusions() const {
    std::vector<engine::Object*> objects;
    for (const auto& ref : uILockExclusions)
        if (ref) objects.push_back(ref.Get());
    return objects;
}

}  // namespace knickets
