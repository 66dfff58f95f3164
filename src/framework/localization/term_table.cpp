#include "framework/localization/term_table.hpp"

#include <fmt/format.h>

namespace knickets {

namespace {
// Keeps empty cells, so columns stay aligned: "a", tab, tab, "b" gives three cells. An empty line
// gives one empty cell, which Parse uses to skip it.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t at = 0;
    for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
        cells.push_back(line.substr(at, tab - at));
    cells.push_back(line.substr(at));
    return cells;
}

// The sheets write a line break as "\n" and a backslash as "\\".
std::string Unescape(const std::string& cell) {
    // One pass from the left, so an escaped backslash followed by "n" stays a backslash and an
    // "n". Other backslashes are kept as they are.
    std::string text;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && (cell[i + 1] == 'n' || cell[i + 1] == '\\')) {
            text += cell[++i] == 'n' ? '\n' : '\\';
        } else {
            text += cell[i];
        }
    }
    return text;
}

std::optional<MissingTranslation> MissingNamed(const std::string& name) {
    if (name == "Empty") return MissingTranslation::Empty;
    if (name == "Fallback") return MissingTranslation::Fallback;
    if (name == "Warning") return MissingTranslation::Warning;
    if (name == "Key") return MissingTranslation::Key;
    return std::nullopt;
}
}  // namespace

std::optional<TermTable> TermTable::Parse(const std::string& text, std::string* error) {
    TermTable table;
    const auto fail = [&](int line, const std::string& what) -> std::optional<TermTable> {
        if (error) *error = fmt::format("line {}: {}", line, what);
        return std::nullopt;
    };
    int lineNumber = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::vector<std::string> cells = SplitTabs(text.substr(at, end - at));
        at = end + 1;
        // Counted before blank lines are skipped, so errors name the real line and the first two
        // lines cannot be blank.
        ++lineNumber;
        if (cells.size() == 1 && cells[0].empty()) continue;
        if (lineNumber == 1) {
            if (cells[0] != "languages" || cells.size() < 2) return fail(lineNumber, "no languages line");
            table.languages_.assign(cells.begin() + 1, cells.end());
        } else if (lineNumber == 2) {
            const auto missing = cells.size() == 2 ? MissingNamed(cells[1]) : std::nullopt;
            if (cells[0] != "missing" || !missing) return fail(lineNumber, "no missing-translation line");
            table.missing_ = *missing;
        } else {
            // The key takes one cell: with two languages a row needs three, even when a text is
            // empty.
            if (cells.size() != table.languages_.size() + 1)
                return fail(lineNumber, fmt::format("'{}' has {} cells", cells[0], cells.size()));
            std::vector<std::string> texts;
            for (size_t i = 1; i < cells.size(); ++i) texts.push_back(Unescape(cells[i]));
            // A repeated key replaces the earlier row.
            table.terms_[cells[0]] = std::move(texts);
        }
    }
    // Reached without languages when the text is empty or holds nothing but blank lines.
    if (table.languages_.empty()) return fail(0, "empty");
    return table;
}

const std::vector<std::string>* TermTable::Find(const std::string& key) const {
    const auto found = terms_.find(key);
    return found == terms_.end() ? nullptr : &found->second;
}

void TermTable::Add(const std::string& key, std::vector<std::string> texts) {
    // Pads short lists with "" and drops extra texts, so set the languages before adding terms.
    texts.resize(languages_.size());
    terms_[key] = std::move(texts);
}

std::vector<std::string> TermTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(terms_.size());
    for (const auto& [key, texts] : terms_) keys.push_back(key);
    return keys;
}

}  // namespace knickets
