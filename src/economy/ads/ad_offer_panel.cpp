/*
 * Holds the two possible answers to a video offer as stored actions, one for accepting and one for
 * declining. Accepting passes through the parental gate; closing uses up or drops the decline
 * action, so it runs at most once per Show.
 */
#include "economy/ads/ad_offer_panel.hpp"

#include <utility>

#include "engine/scene/object.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

void AdOfferPanel::Show(std::function<void()> onTick, std::function<void()> onClose) {
    tickAction = std::move(onTick);
    closeAction = std::move(onClose);
    Panel::Show();
}

void AdOfferPanel::OnShow() {
    Panel::OnShow();
    QFAnalytics::AdOffer(AnalyticsParameter(), "");
}

void AdOfferPanel::TickPressed() {
    PanelManager* panels = PanelManager::Instance();
    ParentGatePanel* gate = panels ? panels->GetPanel<ParentGatePanel>() : nullptr;
    // Without a gate the press does nothing, so the offer cannot be accepted unasked.
    if (!gate) return;
    engine::Ref<AdOfferPanel> self(*this);
    gate->ConfigureParentalAdviceScreen(
        "", "",
        [self] {
            if (self && self->tickAction) self->tickAction();
        },
        true);
}

void AdOfferPanel::Close() {
    if (!Host().ActiveSelf()) {
        // Closed before it ever appeared: there is no hide to wait for, and the decline must still run.
        auto decline = std::exchange(closeAction, nullptr);
        Hide(true);
        if (decline) decline();
        return;
    }
    hideAction = std::exchange(closeAction, nullptr);
    Hide(true);
}

void AdOfferPanel::CloseForAdShow() {
    // Cleared first, so that Close finds no decline to run.
    closeAction = nullptr;
    Close();
}

}  // namespace knickets
