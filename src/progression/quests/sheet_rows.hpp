#pragma once
// The game's data sheets: tab-separated text, '#' lines are notes, the first other line names the columns.
#include <map>
#include <string>
#include <vector>

namespace knickets {

using SheetRow = std::map<std::string, std::string>;

/// One map per row, column name to cell; a short row leaves its missing cells out.
std::vector<SheetRow> ReadSheetRows(const std::string& text);

/// The cell, or "" when the row has none.
const std::string& Cell(const SheetRow& row, const std::string& column);
/// A whole number, or `fallback` when the cell is empty or not a number.
int CellInt(const SheetRow& row, const std::string& column, int fallback = 0);
/// Numbers separated by spaces or commas; anything else is skipped.
std::vector<int> CellInts(const SheetRow& row, const std::string& column);

}  // namespace knickets
