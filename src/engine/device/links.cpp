#include "engine/device/links.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/device/launcher.hpp"

namespace engine {

namespace {
// What a link in a children's game may open; no scheme that runs something or names a program.
constexpr std::array<std::string_view, 3> WEB_SCHEMES{"http://", "https://", "mailto:"};
constexpr std::string_view FILE_SCHEME = "file://";

// A file address opens only a page shipped with the game, never any other file on the machine.
bool IsShippedPage(const std::string& url) {
    const std::string path = url.substr(FILE_SCHEME.size());
    std::error_code ec;
    const auto root = std::filesystem::weakly_canonical(Assets::Root(), ec);
    const auto page = std::filesystem::weakly_canonical(path, ec);
    if (ec || path.empty() || path.front() != '/') return false;
    const auto [rootEnd, pageAt] = std::mismatch(root.begin(), root.end(), page.begin(), page.end());
    return rootEnd == root.end() && pageAt != page.end();
}
}  // namespace

bool Links::IsOpenable(const std::string& url) {
    const bool controls = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (controls) return false;
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.starts_with(FILE_SCHEME)) return IsShippedPage(url);
    return std::any_of(WEB_SCHEMES.begin(), WEB_SCHEMES.end(), [&](std::string_view scheme) {
        return lower.starts_with(scheme) && url.size() > scheme.size();
    });
}

bool Links::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        std::string shown = url.substr(0, 200);
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20) c = '?';  // one log line, whatever the text holds
        Log::Warning(fmt::format("Not opening '{}': only web and mail addresses and the game's own pages open", shown));
        return false;
    }
    // The address is one argument of its own; it starts with its scheme, so it cannot pass for an option.
    if (!Launcher::Start({"xdg-open", url})) {
        Log::Warning(fmt::format("Could not start the browser for {}", url));
        return false;
    }
    return true;
}

}  // namespace engine
