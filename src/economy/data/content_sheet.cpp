/*
 * Turns tab-separated text into named columns and rows. Load fetches the asset's text and hands it
 * to Parse, which fills the sheet in one pass; readers then walk Rows and ask Cell for a value by
 * column name, and Cell looks that name up through Column on each call.
 */
#include "economy/data/content_sheet.hpp"

#include <algorithm>
#include <sstream>

#include "engine/core/assets.hpp"
#include "framework/core/qf_log.hpp"

namespace knickets {

namespace {
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    // A tab at the very end adds no cell, so a row whose last cell is empty comes out one short;
    // Cell reads the missing one as empty.
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    return cells;
}
}  // namespace

std::optional<ContentSheet> ContentSheet::Load(const std::string& assetPath) {
    const std::optional<std::string> text = engine::Assets::Text(assetPath);
    if (!text) {
        QFLog::LogError("Missing sheet " + assetPath);
        return std::nullopt;
    }
    return Parse(*text);
}

ContentSheet ContentSheet::Parse(const std::string& text) {
    ContentSheet sheet;
    std::istringstream lines(text);
    std::string line;
    // Notes and blank lines are counted too, so the number matches the line in the sheet.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without this, a sheet with Windows line ends would carry '\r' in its last column's name,
        // and Column would not find it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.starts_with("#")) continue;
        if (sheet.columns_.empty())
            sheet.columns_ = SplitTabs(line);
        else
            sheet.rows_.push_back({number, SplitTabs(line)});
    }
    return sheet;
}

int ContentSheet::Column(const std::string& name) const {
    const auto found = std::ranges::find(columns_, name);
    return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
}

std::string ContentSheet::Cell(const Row& row, const std::string& column) const {
    const int index = Column(column);
    return index >= 0 && index < static_cast<int>(row.cells.size()) ? row.cells[index] : "";
}

}  // namespace knickets
