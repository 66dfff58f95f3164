#pragma once
// One row of the levelling sheet. Rows are used by their place in the sheet: row L holds what it takes
// to leave level L and what reaching level L pays, so row 0 is never a level.
#include <optional>
#include <string>
#include <vector>

namespace knickets {

class ContentSheet;

struct LevellingData {
    static constexpr const char* SHEET_PATH = "Sheets/Levelling.tsv";

    int level = 0;  // sort key
    int experienceRequired = 0;
    int gemsReward = 0;
    int furnitureReward = 0;  // above 0 shows "+1" furniture; nothing is granted for it here
    int coinReward = 0;
    int keyReward = 0;

    int Level() const { return level; }
    int ExperienceRequired() const { return experienceRequired; }
    int GemsReward() const { return gemsReward; }
    int FurnitureReward() const { return furnitureReward; }
    int CoinReward() const { return coinReward; }
    int KeyReward() const { return keyReward; }

    /// The shipped sheet's rows sorted by level (a stable sort); empty (logged) when it is missing.
    static std::vector<LevellingData> LoadSheet();
    static std::vector<LevellingData> FromText(const std::string& text);

private:
    static std::vector<LevellingData> FromSheet(const ContentSheet& sheet);
};

}  // namespace knickets
