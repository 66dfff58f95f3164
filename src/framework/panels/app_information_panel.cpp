/*
 * Answers the panel's two links, the terms page by way of the parental gate and the privacy link
 * by way of the redirect panel, and reports each finished hide to the InteractedAction listeners.
 */
#include "framework/panels/app_information_panel.hpp"

#include "engine/device/links.hpp"
#include "framework/panels/parental_gate.hpp"
#include "framework/panels/redirect_message_panel.hpp"

namespace knickets {

void AppInformationPanel::TermsOfService() {
    auto* gate = dynamic_cast<ParentalGate*>(panel.Get());
    if (!gate) return;
    const std::string address = siteAddress + TERMS_OF_USE_PATH;
    // The address is captured by value, so the callback does not need this panel to exist still.
    gate->ConfigureParentalAdviceScreen(
        TERMS_TITLE_TERM, "", [address] { engine::Links::Open(address); }, true);
}

void AppInformationPanel::PrivacyPolicy() {
    if (redirectPanel) redirectPanel->Show();
}

void AppInformationPanel::OnHide() {
    Panel::OnHide();
    if (InteractedAction.HasListeners()) InteractedAction.Raise();  // they stay attached
}

}  // namespace knickets
