/*
 * Keeps, for each font family, the spans of code points it can draw, and answers whether a
 * language's text can show a character. Load fills the spans from each family's ranges.json
 * through AddFamily; Covers then tries the language's families in turn.
 */
#include "font_coverage.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "bake_error.hpp"

namespace bake {

namespace {
// A family named here must also be in Load's list, or FamilyHas finds no spans for it and answers
// false.
const std::map<std::string, std::vector<std::string>>& FamiliesOfLanguage() {
    static const std::map<std::string, std::vector<std::string>> families = {
        {"English", {"Fredoka"}},
        {"Spanish", {"Fredoka"}},
        {"Japanese", {"Fredoka", "MPlusRounded"}},
        // Our Chinese face lacks a few characters that the Japanese one has, and the text falls back to it.
        {"Chinese", {"Fredoka", "ZcoolKuaiLe", "MPlusRounded"}},
    };
    return families;
}

// std::stoul throws when there are no hex digits; during Load that ends up as the "damaged"
// message.
char32_t Hex(const std::string& text) {
    return char32_t(std::stoul(text, nullptr, 16));
}
}  // namespace

FontCoverage FontCoverage::Load(const std::filesystem::path& fontsFolder) {
    FontCoverage coverage;
    for (const std::string family : {"Fredoka", "MPlusRounded", "ZcoolKuaiLe"}) {
        const std::filesystem::path file = fontsFolder / family / "ranges.json";
        std::ifstream in(file);
        if (!in) Fail(file.string(), 0, "the font family is missing, so the terms cannot be checked");
        try {
            const nlohmann::json json = nlohmann::json::parse(in);
            // The key is a font file's name and plays no part: the ranges of all files in the
            // family are pooled.
            for (const auto& [name, ranges] : json.items()) coverage.AddFamily(family, ranges.get<std::string>());
        } catch (const std::exception& e) {
            Fail(file.string(), 0, std::string("damaged: ") + e.what());
        }
    }
    return coverage;
}

// Adds to what the family already has. "U+0000-00FF, U+0131" gives the spans 0 to FF and 131 to
// 131, in hex.
void FontCoverage::AddFamily(const std::string& family, const std::string& ranges) {
    auto& spans = families_[family];
    size_t at = 0;
    while (at < ranges.size()) {
        size_t end = ranges.find(',', at);
        if (end == std::string::npos) end = ranges.size();
        std::string range = ranges.substr(at, end - at);
        // After the last piece this lies beyond the end of the text, which ends the loop.
        at = end + 1;
        while (!range.empty() && range.front() == ' ') range.erase(0, 1);
        // Pieces that do not start with "U+", empty ones included, are passed over without an
        // error.
        if (range.rfind("U+", 0) != 0) continue;
        range.erase(0, 2);
        const size_t dash = range.find('-');
        if (dash == std::string::npos)
            spans.emplace_back(Hex(range), Hex(range));
        else
            spans.emplace_back(Hex(range.substr(0, dash)), Hex(range.substr(dash + 1)));
    }
}

bool FontCoverage::FamilyHas(const std::string& family, char32_t c) const {
    const auto found = families_.find(family);
    if (found == families_.end()) return false;
    for (const auto& [first, last] : found->second)
        if (c >= first && c <= last) return true;
    return false;
}

bool FontCoverage::Covers(const std::string& language, char32_t c) const {
    const auto found = FamiliesOfLanguage().find(language);
    // A language missing from the table counts as covering nothing, rather than falling back to
    // the main family.
    if (found == FamiliesOfLanguage().end()) return false;
    for (const std::string& family : found->second)
        if (FamilyHas(family, c)) return true;
    return false;
}

}  // namespace bake
