/*
 * Builds the trophy rows from their sheet and sets the gem reward of each tier. Load reads the
 * text and Parse turns each row into a TrophiesData, dropping rows with an unknown name or no
 * trophyID. Sheet order is kept; TrophyController does the grouping into trophies.
 */
#include "progression/trophies/trophies.hpp"

#include <fmt/format.h>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "progression/quests/sheet_rows.hpp"

namespace knickets {

namespace {

// Rewards hang on the tier alone, so changing one here changes it for each trophy of that tier.
constexpr int BRONZE_GEMS = 5;
constexpr int SILVER_GEMS = 10;
constexpr int GOLD_GEMS = 20;
constexpr int ULTIMATE_GEMS = 30;

// Fails only on text that does not parse. An empty trophyTierType therefore passes and makes the
// row Bronze.
template <class E>
bool ReadName(const SheetRow& row, const std::string& column, E& out) {
    const std::string& text = Cell(row, column);
    if (text.empty()) return true;  // the default stands
    const auto value = ParseEnum<E>(text);
    if (value) out = *value;
    return value.has_value();
}

}  // namespace

int TrophiesData::GemReward() const {
    switch (trophyTierType) {
        case TrophyTierType::Silver:
            return SILVER_GEMS;
        case TrophyTierType::Gold:
            return GOLD_GEMS;
        case TrophyTierType::Ultimate:
            return ULTIMATE_GEMS;
        default:
            return BRONZE_GEMS;
    }
}

Trophies Trophies::Load() {
    const auto text = engine::Assets::Text(PATH);
    if (!text) {
        engine::Log::Error(fmt::format("No trophy sheet at {}", PATH));
        return {};
    }
    return Parse(*text);
}

Trophies Trophies::Parse(const std::string& text) {
    Trophies sheet;
    int index = 0;
    for (const SheetRow& row : ReadSheetRows(text)) {
        TrophiesData data;
        data.trophyID = Cell(row, "trophyID");
        data.description = Cell(row, "description");
        const bool ok = ReadName(row, "objectiveType", data.objectiveType) && ReadName(row, "scenes", data.scenes) &&
                        ReadName(row, "trophyTierType", data.trophyTierType) &&
                        ReadName(row, "objectiveResetType", data.objectiveResetType) &&
                        ReadName(row, "objectiveCardinality", data.objectiveCardinality);
        // The ID is what ties the tiers of a trophy together, so a row without one is dropped,
        // under the same message as a bad name.
        if (!ok || data.trophyID.empty()) {
            engine::Log::Error(fmt::format("Trophy row {} names something the game does not know", index));
        } else {
            data.requirement = CellInt(row, "requirement");
            // These two spellings are matched exactly; other text, "true" included, leaves the
            // trophy plain.
            data.isMystery = Cell(row, "isMystery") == "yes" || Cell(row, "isMystery") == "TRUE";
            sheet.dataArray.push_back(std::move(data));
        }
        ++index;
    }
    return sheet;
}

}  // namespace knickets
