#pragma once
// Small fixed names of the game: term keys, a preference key, page addresses, the town's scene and the
// hidden codes a grown-up can type as a player name.
#include <string>

#include "engine/core/math.hpp"

namespace knickets::Constants {

namespace General {
/// The application's version text.
std::string CurrentGameVersion();
/// Whether the device reports any way to reach the internet.
bool InternetStatus();

inline constexpr const char* ParentMessagePersistentKey = "parent_message_shown";
inline constexpr const char* ParentMessageTitle = "ParentMessageTitle";
inline constexpr const char* ParentMessageText = "ParentMessageText";
inline constexpr const char* ParentMessageButtonContinueText = "ParentMessageButtonContinueText";
inline constexpr const char* ParentMessageButtonViewText = "ParentMessageButtonViewText";
inline constexpr const char* ParentMessageQuestion = "ParentGate/ParentMessageQuestion";
inline constexpr const char* ParentMessageAdOff = "ParentMessageAdOff";
inline constexpr const char* ParentMessageAdOn = "ParentMessageAdOn";
inline constexpr const char* VIPInvalidCode = "VIPInvalidCode";
inline constexpr const char* VIPNoInternet = "VIPNoInternet";
inline constexpr const char* VIPBadCode = "VIPBadCode";
inline constexpr const char* VIPCodeError = "VIPCodeError";
inline constexpr const char* VIPCodeHelpText = "VIPCodeHelpText";
inline constexpr const char* VIPCodeHelpTextAndroid = "VIPCodeHelpTextAndroid";
inline constexpr const char* TermsAndConditionsText = "TermsAndConditionsText";
inline constexpr const char* PrivacyPolicyText = "PrivacyPolicyText";
inline constexpr const char* ContactingStore = "IAP/ContactingStore";
inline constexpr const char* GenericLoading = "GenericLoading";
inline constexpr const char* YouHaveNotPlayedThisGameYet = "YouHaveNotPlayedThisGameYet";
inline constexpr const char* GlimmieDashPromotion_P1 = "PromoteGame_GlimmieDash_P1";
inline constexpr const char* GlimmieDashPromotion_P2 = "PromoteGame_GlimmieDash_P2";
inline constexpr const char* VideoForKnicket = "Video for knicket";
inline constexpr const char* VideoForCoins = "Video for coins";

/// The maker's site, without a trailing slash; a setting of the build.
std::string SiteAddress();
/// The pages behind the terms and privacy links.
std::string ParentMessageTermsURL();
std::string ParentMessagePrivacyURL();
/// The children's-privacy seal's page.
std::string SealURL();
}  // namespace General

namespace Scenes {
inline constexpr const char* Pipwick = "Pipwick";
}

namespace UI::Colour {
/// Six hexadecimal digits, red, green, blue, as an opaque colour; black for anything else.
engine::Color ParseColor(const std::string& hex);
}  // namespace UI::Colour

namespace Parse::CloudCode {
inline constexpr const char* ValidateUnlockCode = "validateUnlockCode";
inline constexpr const char* ValidateUnlockSupportCode = "validateUnlockSupportCode";
inline constexpr const char* CheckGameAlerts = "checkGameAlerts";
inline constexpr const char* CheckGameUpdates = "checkGameUpdates";
inline constexpr const char* CheckForceUpdate = "checkForceUpdate";
inline const std::string CheckAnnouncements = "checkAnnouncements";
inline const std::string CheckEventStoreUnlocks = "checkEventStoreUnlocks";
inline const std::string CheckEvents = "checkEvents";
inline const std::string CheckSpecials = "checkSpecials";
}  // namespace Parse::CloudCode

/// Typed as a player name, the first wipes every saved value and the second turns the debug buttons
/// on or off; the other three are kept for later. Their texts are settings of the build.
namespace Cheats {
std::string ClearAllData();
std::string ToggleDebugMode();
std::string Reserved1();
std::string Reserved2();
std::string Reserved3();
}  // namespace Cheats

}  // namespace knickets::Constants
