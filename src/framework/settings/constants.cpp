/*
 * Supplies the values that cannot be fixed in the header: those set by the build, the version and
 * backend state read at run time, and colours parsed from text. The functions keep no state, so
 * they can be called in any order.
 */
#include "framework/settings/constants.hpp"

#include <cctype>

#include "backend/net_settings.hpp"
#include "engine/device/device_facts.hpp"

// The build sets these (src/CMakeLists.txt); a build without them still has working values.
#ifndef KNICKETS_SITE_ADDRESS
#define KNICKETS_SITE_ADDRESS "https://www.knickets.example"
#endif
#ifndef KNICKETS_SEAL_ADDRESS
// A value given by the build must be a quoted string literal, as these defaults are, because the
// functions below turn it straight into a std::string.
#define KNICKETS_SEAL_ADDRESS "https://www.knickets.example/kids-privacy"
#endif
#ifndef KNICKETS_CODE_CLEAR_DATA
#define KNICKETS_CODE_CLEAR_DATA "Pl9mbo7tWIPE"
#endif
#ifndef KNICKETS_CODE_DEBUG
#define KNICKETS_CODE_DEBUG "Pl9mbo7tTRACE"
#endif
#ifndef KNICKETS_CODE_RESERVED_1
#define KNICKETS_CODE_RESERVED_1 "Spare1Nutmeg8"
#endif
#ifndef KNICKETS_CODE_RESERVED_2
#define KNICKETS_CODE_RESERVED_2 "Spare2Waffle5"
#endif
#ifndef KNICKETS_CODE_RESERVED_3
#define KNICKETS_CODE_RESERVED_3 "Spare3Pebble6"
#endif

namespace knickets::Constants {

std::string General::CurrentGameVersion() {
    return engine::DeviceFacts::Get().appVersion;
}

bool General::InternetStatus() {
    // A desktop has no carrier to ask: the game counts as online when it has a backend to talk to.
    const Quillfen::Networking::QFNetSettings* settings = Quillfen::Networking::QFNetSettings::Instance();
    // Sends nothing: it only tests that settings exist and name a server, so true does not mean
    // that the server answers.
    return settings && !settings->Server().empty();
}

std::string General::SiteAddress() {
    return KNICKETS_SITE_ADDRESS;
}

std::string General::ParentMessageTermsURL() {
    return std::string(KNICKETS_SITE_ADDRESS) + "/about/terms-of-use";
}

std::string General::ParentMessagePrivacyURL() {
    return std::string(KNICKETS_SITE_ADDRESS) + "/privacy-policy";
}

std::string General::SealURL() {
    return KNICKETS_SEAL_ADDRESS;
}

// Each pair of digits becomes one channel from 0 to 1, in either letter case. "FF8000" gives 255,
// 128 and 0, so about 1, 0.502 and 0.
engine::Color UI::Colour::ParseColor(const std::string& hex) {
    auto nibble = [](char c) -> int {
        // The cast is needed because isdigit and tolower are undefined for negative values, which
        // a plain char can hold.
        if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    };
    // The length must be exact, so a leading hash sign, which makes seven characters, gives black.
    if (hex.size() != 6) return {0, 0, 0, 1};
    float parts[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
        // One bad digit rejects the whole colour, so no half-read mixture is returned.
        if (hi < 0 || lo < 0) return {0, 0, 0, 1};
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return {parts[0], parts[1], parts[2], 1};
}

std::string Cheats::ClearAllData() {
    return KNICKETS_CODE_CLEAR_DATA;
}
std::string Cheats::ToggleDebugMode() {
    return KNICKETS_CODE_DEBUG;
}
std::string Cheats::Reserved1() {
    return KNICKETS_CODE_RESERVED_1;
}
std::string Cheats::Reserved2() {
    return KNICKETS_CODE_RESERVED_2;
}
std::string Cheats::Reserved3() {
    return KNICKETS_CODE_RESERVED_3;
}

}  // namespace knickets::Constants
