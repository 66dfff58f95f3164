/*
 * Picks a page for the platform and opens it directly or through the parental gate. The gate
 * answers later, so the link travels inside the action handed to it. AppLinkButton always takes
 * that way, while OpenWebsiteForPlatform lets its flags decide.
 */
#include "framework/gate/outbound_links.hpp"

#include "engine/device/device_facts.hpp"
#include "engine/device/links.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

namespace {

bool OnPlatform(const char* platform) {
    return engine::DeviceFacts::Get().platform == platform;
}

}  // namespace

void AskGateThen(std::function<void()> open, const std::string& titleTerm) {
    auto* panels = PanelManager::Instance();
    auto* gate = panels ? panels->GetPanel<ParentGatePanel>() : nullptr;
    if (!gate) {
        QFLog::LogError("No parental gate to ask: the link stays closed");
        return;
    }
    // Configuring also shows the gate; `open` waits there until the right answer.
    gate->ConfigureParentalAdviceScreen(titleTerm, "", std::move(open), true);
}

bool AppLinkButton::OpenLink(const std::string& link) {
    return engine::Links::Open(link);
}

void AppLinkButton::OnClick() {
    BetterButton::OnClick();
    // Any platform but the iPhone gets the Android link, the reverse of OpenWebsiteForPlatform,
    // which falls back to the iOS page.
    const std::string link = OnPlatform(PLATFORM_IPHONE) ? iosLink : androidLink;
    // Captured by value, because the action runs after this function has returned.
    AskGateThen([link] { OpenLink(link); });
}

void OpenWebsiteForPlatform::OnClick() {
    bool gateFirst = false;
    if (OnPlatform(PLATFORM_IPHONE))
        gateFirst = showParentGateFirstIOS;
    else if (OnPlatform(PLATFORM_ANDROID))
        gateFirst = showParentGateFirstAndroid;
    else
        gateFirst = showParentGateFirstIOS || showParentGateFirstAndroid;
    if (!gateFirst) return OpenWebsite();
    const std::string page = OnPlatform(PLATFORM_ANDROID) ? websiteAndroid : websiteIOS;
    AskGateThen([page] { engine::Links::Open(page); });
}

void OpenWebsiteForPlatform::OpenWebsite() {
    engine::Links::Open(OnPlatform(PLATFORM_ANDROID) ? websiteAndroid : websiteIOS);
}

void MoreGamesButton::OnClick() {
    // Returns while the gate may still be waiting, so the count covers taps and not visits.
    OpenWebsiteForPlatform::OnClick();
    QFAnalytics::MoreGamesClicked(game);
}

}  // namespace knickets
