/*
 * Converts the levelling sheet into rows ordered by level. The shipped file and text passed in
 * directly go through the same conversion, so both follow the same rules: a row is kept only if
 * all six cells are whole numbers and its requirement is above 0.
 */
#include "economy/profile/levelling_data.hpp"

#include <algorithm>
#include <charconv>

#include "economy/data/content_sheet.hpp"
#include "framework/core/qf_log.hpp"

namespace knickets {

namespace {
// Parsing must consume the whole cell: "12" gives 12, while "12a", " 12", "+12", an empty cell or
// a number too big for an int gives nothing.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::vector<LevellingData> LevellingData::LoadSheet() {
    const std::optional<ContentSheet> sheet = ContentSheet::Load(SHEET_PATH);
    return sheet ? FromSheet(*sheet) : std::vector<LevellingData>{};
}

std::vector<LevellingData> LevellingData::FromText(const std::string& text) {
    return FromSheet(ContentSheet::Parse(text));
}

std::vector<LevellingData> LevellingData::FromSheet(const ContentSheet& sheet) {
    std::vector<LevellingData> rows;
    for (const ContentSheet::Row& row : sheet.Rows()) {
        LevellingData data;
        bool readable = true;
        const auto read = [&](const char* column, int& field) {
            const std::optional<int> value = Number(sheet.Cell(row, column));
            // One bad cell marks the row for good; the 0 stored in its place goes no further,
            // because the row is skipped below.
            readable = readable && value.has_value();
            field = value.value_or(0);
        };
        read("level", data.level);
        read("experienceRequired", data.experienceRequired);
        read("gemsReward", data.gemsReward);
        read("furnitureReward", data.furnitureReward);
        read("coinReward", data.coinReward);
        read("keyReward", data.keyReward);
        // A requirement of 0 or less would level up for ever; such a row is a mistake in the sheet.
        if (!readable || data.experienceRequired <= 0) {
            QFLog::LogError(std::string(SHEET_PATH) + ":" + std::to_string(row.line) + ": a row that does not read");
            continue;
        }
        rows.push_back(data);
    }
    // Rows with the same level keep their order from the sheet.
    std::ranges::stable_sort(rows, {}, &LevellingData::level);
    return rows;
}

}  // namespace knickets
