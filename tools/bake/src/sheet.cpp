#include "sheet.hpp"

#include <fstream>
#include <sstream>

#include "bake_error.hpp"

namespace bake {

namespace {
// Cuts at every tab and trims spaces from both ends of each cell. Empty cells are kept so that
// positions match the header: "a<TAB><TAB>b" gives three cells, and a trailing tab adds an empty
// last one.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        std::string cell = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\r')) cell.pop_back();
        while (!cell.empty() && cell.front() == ' ') cell.erase(cell.begin());
        cells.push_back(std::move(cell));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

// Gives the row lookup something lasting to refer to when there is no cell to return.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

// An unknown column reads as empty just like a missing cell, so a misspelt name here goes
// unnoticed unless the column was among the required ones.
const std::string& SheetRow::operator[](const std::string& column) const {
    const int index = layout_->ColumnOf(column);
    if (index < 0 || index >= static_cast<int>(cells_.size())) return Empty();
    const std::string& cell = cells_[static_cast<size_t>(index)];
    return cell == "-" ? Empty() : cell;
}

void SheetRow::Fail(const std::string& what) const {
    // The qualified name is needed, since the member function would otherwise hide the free one.
    bake::Fail(layout_->file, line_, what);
}

// Returns the first match, so the left one wins if a header repeats a name, and -1 if there is
// none.
int SheetLayout::ColumnOf(const std::string& column) const {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == column) return static_cast<int>(i);
    return -1;
}

std::string Sheet::Setting(const std::string& key) const {
    const auto found = settings_.find(key);
    return found == settings_.end() ? std::string() : found->second;
}

Sheet Sheet::Read(const std::filesystem::path& file, const std::vector<std::string>& requiredColumns) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file.string(), 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), requiredColumns);
}

Sheet Sheet::Parse(const std::string& text, const std::string& fileName,
                   const std::vector<std::string>& requiredColumns) {
    Sheet sheet;
    auto layout = std::make_shared<SheetLayout>();
    layout->file = fileName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::vector<std::pair<int, std::vector<std::string>>> data;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // This runs before the header is looked for, so comments and blank lines may stand above
        // it. A line holding nothing but tabs counts as blank.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        std::vector<std::string> cells = SplitTabs(line);
        // Settings are accepted above or below the header and are never taken for it. A repeated
        // key keeps its last value.
        if (line[0] == '@') {
            if (cells.size() != 2) Fail(fileName, number, "a setting is \"@key<TAB>value\"");
            sheet.settings_[cells[0].substr(1)] = cells[1];
        } else if (layout->header.empty()) {
            layout->header = std::move(cells);
            for (const std::string& column : requiredColumns)
                if (layout->ColumnOf(column) < 0)
                    Fail(fileName, number, "the header lacks the column \"" + column + "\"");
        } else {
            // Short rows are fine, because the lookup gives empty for the cells they lack.
            if (cells.size() > layout->header.size())
                Fail(fileName, number,
                     "the row has " + std::to_string(cells.size()) + " cells but the header has " +
                         std::to_string(layout->header.size()));
            data.emplace_back(number, std::move(cells));
        }
    }
    if (layout->header.empty()) Fail(fileName, 0, "has no header row");
    sheet.layout_ = layout;
    sheet.rows_.reserve(data.size());
    // Each row holds its own share of the layout, so a copied row can still look up columns after
    // the sheet is gone.
    for (auto& [row, cells] : data) sheet.rows_.emplace_back(layout, row, std::move(cells));
    return sheet;
}

}  // namespace bake
