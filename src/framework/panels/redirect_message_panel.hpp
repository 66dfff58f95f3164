#pragma once
// Asks before the game sends the player to the privacy-policy page in the browser.
#include <string>

#include "framework/panels/panel.hpp"

namespace knickets {

class RedirectMessagePanel : public Panel {
public:
    static constexpr const char* PRIVACY_POLICY_PATH = "/privacy-policy";

    /// The maker's site, without a trailing slash; a setting of the game.
    std::string siteAddress;

    void OnAccept();
    void OnCancel();
};

}  // namespace knickets
