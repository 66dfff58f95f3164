/*
 * Splits tab-separated text into rows keyed by column name and converts cells to numbers on
 * demand. ReadSheetRows takes the first usable line as the column names and matches later lines to
 * them by position. The number readers fetch their text through Cell, so a missing column and an
 * empty cell are the same to them.
 */
#include "progression/quests/sheet_rows.hpp"

#include <charconv>
#include <sstream>

namespace knickets {

namespace {

// Empty cells are kept, since position decides the column: two tabs in a row yield an empty string
// between them, and a line with n tabs gives n + 1 cells.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}

}  // namespace

std::vector<SheetRow> ReadSheetRows(const std::string& text) {
    std::vector<SheetRow> rows;
    std::vector<std::string> columns;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Otherwise a file with Windows line ends would carry the '\r' into the last column's name
        // and cells.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> cells = SplitTabs(line);
        if (columns.empty()) {
            columns = std::move(cells);
            continue;
        }
        SheetRow row;
        for (size_t i = 0; i < cells.size() && i < columns.size(); ++i) row[columns[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::string& Cell(const SheetRow& row, const std::string& column) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string empty;
    const auto found = row.find(column);
    return found == row.end() ? empty : found->second;
}

int CellInt(const SheetRow& row, const std::string& column, int fallback) {
    const std::string& text = Cell(row, column);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole cell: "12" gives 12, while "12a", "1.5" and " 12" give the
    // fallback.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

std::vector<int> CellInts(const SheetRow& row, const std::string& column) {
    std::vector<int> values;
    const std::string& text = Cell(row, column);
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',') {
            ++i;
            continue;
        }
        int value = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        if (error == std::errc()) values.push_back(value);
        // After a failure, jumps to the next separator, so "10 x5 20" gives 10 and 20. With none
        // left, npos exceeds the size and ends the loop.
        i = error == std::errc() ? static_cast<size_t>(end - text.data()) : text.find_first_of(" ,", i + 1);
    }
    return values;
}

}  // namespace knickets
