/*
 * Converts versions between dotted text and a packed integer. Both parsers cut the text with Split
 * and read the pieces with ToInt, but one replaces a bad piece by 0 while the other gives up on
 * the whole.
 */
#include "backend/shared/version_utils.hpp"

#include <charconv>
#include <vector>

#include <fmt/format.h>

namespace Quillfen::Networking {

namespace {
constexpr int PART_WEIGHT = 100;

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty pieces are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty
    // piece.
    for (size_t dot; (dot = text.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(text.substr(start, dot - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool ToInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}
}  // namespace

std::string VersionUtils::GetSafeVersionString(const std::string& version) {
    const auto parts = Split(version);
    int numbers[3] = {0, 0, 0};
    if (parts.size() >= 2 && parts.size() <= 4) {
        for (size_t i = 0; i < 3 && i < parts.size(); ++i) {
            // The reset matters because ToInt can store a leading number before refusing the rest:
            // "2b" leaves 2 behind.
            if (!ToInt(parts[i], numbers[i]) || numbers[i] < 0) numbers[i] = 0;
        }
    }
    return fmt::format("{}.{}.{}", numbers[0], numbers[1], numbers[2]);
}

int VersionUtils::GetVersionInteger(const std::string& version) {
    int total = 0;
    int weight = 1;
    const auto parts = Split(version);
    // Goes from the last part to the first, so the last always weighs 1: "1.2" gives 2 + 100 =
    // 102.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it, weight *= PART_WEIGHT) {
        int n = 0;
        if (!ToInt(*it, n)) return 0;
        total += n * weight;
    }
    return total;
}

std::string VersionUtils::GetVersionString(int n) {
    if (n < PART_WEIGHT) return fmt::format("0.0.{}", n);
    if (n < PART_WEIGHT * PART_WEIGHT) return fmt::format("0.{}.{}", n / PART_WEIGHT, n % PART_WEIGHT);
    // For 10203 this gives 1, then 203 / 100 = 2, then 3. Packing and printing match for three
    // parts of 0 to 99; "1.2" comes back as "0.1.2".
    return fmt::format("{}.{}.{}", n / 10000, n % 10000 / PART_WEIGHT, n % PART_WEIGHT);
}

}  // namespace Quillfen::Networking
