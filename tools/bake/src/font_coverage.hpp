#pragma once
// Which characters the game's font families can draw, read from the ranges.json beside each family's
// files ({"file.woff": "U+0000-00FF,U+0131,..."}), so a term no font can show stops the bake.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bake {

class FontCoverage {
public:
    /// Reads the families under `fontsFolder`; a family that is missing stops the bake.
    static FontCoverage Load(const std::filesystem::path& fontsFolder);
    /// A family by hand, from its "U+..." ranges (tests).
    void AddFamily(const std::string& family, const std::string& ranges);

    bool FamilyHas(const std::string& family, char32_t c) const;
    /// Whether some family the language is drawn with holds the character. Latin letters come from the
    /// main family; Japanese and Chinese texts fall back to their own families, as the game's text does.
    bool Covers(const std::string& language, char32_t c) const;

private:
    std::map<std::string, std::vector<std::pair<char32_t, char32_t>>> families_;
};

}  // namespace bake
