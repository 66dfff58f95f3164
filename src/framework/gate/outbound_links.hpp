#pragma once
// Buttons that lead out of the game, to a web page or a store page. Every one of them asks the
// grown-ups' gate first; the page opens only after the right answer.
#include <string>

#include "framework/controls/better_button.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class ParentalGate;

/// The platform names the links tell apart.
inline constexpr const char* PLATFORM_IPHONE = "IPhonePlayer";
inline constexpr const char* PLATFORM_ANDROID = "Android";

/// Asks the gate in the master scene's panels, then runs `open`; without a gate nothing opens.
void AskGateThen(std::function<void()> open, const std::string& titleTerm = "");

class AppLinkButton : public BetterButton {
public:
    std::string iosLink;
    std::string androidLink;

    void SetIOSLink(std::string link) { iosLink = std::move(link); }
    void SetAndroidLink(std::string link) { androidLink = std::move(link); }
    /// Opens at once, without the gate.
    static bool OpenLink(const std::string& link);
    /// The click, then the gate, then the platform's link.
    void OnClick() override;
};

class OpenWebsiteForPlatform : public engine::Component {
public:
    bool showParentGateFirstIOS = true;
    bool showParentGateFirstAndroid = true;
    std::string websiteIOS;
    std::string websiteAndroid;

    /// Bound to a button: the gate when a flag asks for it (on a platform that is neither, either flag
    /// does), then the page.
    virtual void OnClick();
    /// The Android page on Android, the other everywhere else.
    void OpenWebsite();
};

/// A button to another of the maker's games; the tap is counted, whether or not the page opened.
class MoreGamesButton : public OpenWebsiteForPlatform {
public:
    std::string game;

    void OnClick() override;
};

/// The panel that holds the more-games buttons.
class MoreGamesPanel : public Panel {};

}  // namespace knickets
