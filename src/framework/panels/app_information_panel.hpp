#pragma once
// The information panel of the first-run terms, with the terms-of-use and privacy links. Start-up
// switches it on directly and goes on when it has hidden: every hide runs InteractedAction.
#include <string>

#include "engine/core/signal.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class RedirectMessagePanel;

class AppInformationPanel : public Panel {
public:
    static constexpr const char* TERMS_OF_USE_PATH = "/about/terms-of-use";
    static constexpr const char* TERMS_TITLE_TERM = "Terms of Use";

    engine::Signal<> InteractedAction;
    /// The parental gate to pass before the terms page opens: a panel that is a ParentalGate.
    engine::Ref<Panel> panel;
    engine::Ref<RedirectMessagePanel> redirectPanel;
    /// The maker's site, without a trailing slash; a setting of the game.
    std::string siteAddress;

    void TermsOfService();
    void PrivacyPolicy();

    void OnHide() override;
};

}  // namespace knickets
