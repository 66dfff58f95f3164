/*
 * Turns dotted version text into numbers and back; text of the wrong shape gives an empty result
 * and no exception.
 */
#include "framework/prefs/version.hpp"

#include <charconv>
#include <vector>

namespace knickets {

namespace {
constexpr size_t MIN_PARTS = 2;
constexpr size_t MAX_PARTS = 4;
}  // namespace

std::optional<Version> Version::Parse(const std::string& text) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        // Without a further dot the length is npos, which takes the rest of the text.
        const std::string_view piece =
            std::string_view(text).substr(start, dot == std::string::npos ? dot : dot - start);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Refuses "1..2", "1.", "1.2b" and numbers too big for int. Negative parts go too, so a
        // parsed part cannot be mistaken for ABSENT.
        if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size() || value < 0) return {};
        parts.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < MIN_PARTS || parts.size() > MAX_PARTS) return {};
    Version v{parts[0], parts[1]};
    if (parts.size() > 2) v.build = parts[2];
    if (parts.size() > 3) v.revision = parts[3];
    return v;
}

std::string Version::ToString() const {
    std::string text = std::to_string(major) + "." + std::to_string(minor);
    if (build != ABSENT) text += "." + std::to_string(build);
    // A revision without a build is left out, since "1.2.5" would read back with 5 as the build.
    if (build != ABSENT && revision != ABSENT) text += "." + std::to_string(revision);
    return text;
}

}  // namespace knickets
