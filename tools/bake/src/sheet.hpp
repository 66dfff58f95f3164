#pragma once
// A tab-separated sheet: "# " comments, blank lines, "@key<TAB>value" settings, then a header row and data rows.
// Every row remembers its file and line, so a fault in it is reported where an editor can find it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bake {

/// What rows share with their sheet: where it came from and its column names.
struct SheetLayout {
    std::string file;
    std::vector<std::string> header;
    int ColumnOf(const std::string& column) const;
};

class SheetRow {
public:
    SheetRow(std::shared_ptr<const SheetLayout> layout, int line, std::vector<std::string> cells)
        : layout_(std::move(layout)), line_(line), cells_(std::move(cells)) {}

    /// The cell under that header; "-" and a missing cell read as empty.
    const std::string& operator[](const std::string& column) const;
    int Line() const { return line_; }
    /// "file:line: what" for this row.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    std::shared_ptr<const SheetLayout> layout_;
    int line_;
    std::vector<std::string> cells_;
};

class Sheet {
public:
    /// Reads the file; a missing file or a row with more cells than the header stops the bake.
    static Sheet Read(const std::filesystem::path& file, const std::vector<std::string>& requiredColumns);
    static Sheet Parse(const std::string& text, const std::string& fileName,
                       const std::vector<std::string>& requiredColumns);

    const std::string& File() const { return layout_->file; }
    const std::vector<SheetRow>& Rows() const { return rows_; }
    /// A setting from an "@key" line; empty when absent.
    std::string Setting(const std::string& key) const;

private:
    std::shared_ptr<const SheetLayout> layout_;
    std::map<std::string, std::string> settings_;
    std::vector<SheetRow> rows_;
};

}  // namespace bake
