/*
 * Accepting opens the site address with the policy path appended and then hides the panel;
 * cancelling only hides it.
 */
#include "framework/panels/redirect_message_panel.hpp"

#include "engine/device/links.hpp"

namespace knickets {

void RedirectMessagePanel::OnAccept() {
    engine::Links::Open(siteAddress + PRIVACY_POLICY_PATH);
    Hide(true);
}

void RedirectMessagePanel::OnCancel() {
    Hide(true);
}

}  // namespace knickets
