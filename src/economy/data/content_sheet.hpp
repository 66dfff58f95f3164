#pragma once
// A shipped sheet of tab-separated rows: lines starting with "#" are notes, the first other line names
// the columns, and every later non-empty line is a row.
#include <optional>
#include <string>
#include <vector>

namespace knickets {

class ContentSheet {
public:
    struct Row {
        int line = 0;  // in the file, for messages
        std::vector<std::string> cells;
    };

    /// None (logged) when the asset is missing.
    static std::optional<ContentSheet> Load(const std::string& assetPath);
    static ContentSheet Parse(const std::string& text);

    /// The column's index, or -1.
    int Column(const std::string& name) const;
    const std::vector<Row>& Rows() const { return rows_; }
    /// The cell of a named column; empty when the row or the sheet lacks it.
    std::string Cell(const Row& row, const std::string& column) const;

private:
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
};

}  // namespace knickets
