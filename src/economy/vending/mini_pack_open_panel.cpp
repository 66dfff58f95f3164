/*
 * Puts a pack's picture and figures into the shared reveal and shows it, keeps the back key from
 * ending it, and decides at the end whether one more figure is offered.
 */
#include "economy/vending/mini_pack_open_panel.hpp"

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

void MiniPackOpenPanel::OpenMiniPacks(std::vector<Knicket> knickets, KnicketUnlockSources source,
                                      engine::SpriteRef sprite, std::function<void()> completeAction) {
    if (image) image->sprite = std::move(sprite);
    // With no figures the panel is neither configured nor shown, and completeAction is not called
    // here.
    if (knickets.empty()) {
        SayNothingToOpen();
        return;
    }
    Configure(std::move(knickets), source, std::move(completeAction));
    Show();
}

void MiniPackOpenPanel::Wake() {
    Panel::Wake();
    // Like a blind box, a pack ends by its own reveals, never by the back key.
    GuardRevealsFromBackKey();
    PanelManager::SetBackKeyGuard("Packs",
                                  [](const Panel& last) { return last.Host().Get<MiniPackOpenPanel>() != nullptr; });
}

bool MiniPackOpenPanel::OfferExtraKnicket() {
    QFLog::Log("Attempting to close panel");
    // Both an earned source and a set callback are needed; with the constructor's Vending source
    // this falls through to false. True means the offer was taken up, so the panel does not go on
    // to close.
    if (unlockSource_ == KnicketUnlockSources::BlindBoxEarned && offerExtraKnicket) {
        videoRequested = false;
        if (offerExtraKnicket(*this)) return true;
    }
    QFLog::Log("Closing panel");
    return false;
}

}  // namespace knickets
