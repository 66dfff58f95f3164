/*
 * Turns the text of the quest sheet into QuestsData rows. Load fetches the text and hands it to
 * Parse, which resolves the enum names of a row first and reads its numbers only if they all
 * parse. ValidateData is a separate pass over the rows that were kept; it logs and changes
 * nothing.
 */
#include "progression/quests/quests.hpp"

#include <fmt/format.h>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "progression/quests/sheet_rows.hpp"

namespace knickets {

namespace {

// False means a name that did not parse. An empty optional cell succeeds and leaves out untouched,
// so the default in QuestsData stands.
template <class E>
bool ReadName(const SheetRow& row, const std::string& column, E& out, bool required) {
    const std::string& text = Cell(row, column);
    if (text.empty() && !required) return true;
    if (auto value = ParseEnum<E>(text)) {
        out = *value;
        return true;
    }
    return false;
}

}  // namespace

std::string QuestsData::ID() const {
    // Scene and type go in by name but the reset type by number, so renaming the former or
    // renumbering the latter changes the IDs. Rows that differ only in category, condition or
    // tiers share one.
    return fmt::format("{}-{}-{}", NameOf(scenes), NameOf(objectiveType), EnumNumber(objectiveResetType));
}

void Quests::ValidateData() const {
    for (size_t i = 0; i < dataArray.size(); ++i) {
        const QuestsData& row = dataArray[i];
        if (row.description.empty()) engine::Log::Error(fmt::format("Quest Description null at {}", i));
        if (row.objectiveType == ObjectiveType::None) engine::Log::Error(fmt::format("Quest ID null at {}", i));
        if (row.tiers.empty()) engine::Log::Error(fmt::format("Quest Tiers null at {}", i));
    }
    engine::Log::Info("Data validation complete");
}

Quests Quests::Load() {
    const auto text = engine::Assets::Text(PATH);
    if (!text) {
        engine::Log::Error(fmt::format("No quest sheet at {}", PATH));
        return {};
    }
    return Parse(*text);
}

Quests Quests::Parse(const std::string& text) {
    Quests sheet;
    int index = 0;
    for (const SheetRow& row : ReadSheetRows(text)) {
        QuestsData data;
        data.description = Cell(row, "description");
        // The chain stops at the first bad name, so a row gives one error however many of its
        // names are wrong.
        const bool ok = ReadName(row, "objectiveType", data.objectiveType, true) &&
                        ReadName(row, "scenes", data.scenes, true) &&
                        ReadName(row, "objectiveCategory", data.objectiveCategory, true) &&
                        ReadName(row, "objectiveResetType", data.objectiveResetType, true) &&
                        ReadName(row, "objectiveCardinality", data.objectiveCardinality, false) &&
                        ReadName(row, "objectiveCondition", data.objectiveCondition, false);
        if (!ok) {
            engine::Log::Error(fmt::format("Quest row {} names something the game does not know", index));
        } else {
            data.tiers = CellInts(row, "tiers");
            data.gemReward = CellInt(row, "gemReward");
            sheet.dataArray.push_back(std::move(data));
        }
        // Counts skipped rows too, so the logged number is the row's place in the sheet, from 0,
        // without the header, notes and blank lines.
        ++index;
    }
    return sheet;
}

}  // namespace knickets
