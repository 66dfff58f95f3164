#pragma once
// The term sheets (content/terms/*.tsv, one per feature): a key and its text in each of the game's
// four languages, checked row by row, plus the terms made from the figure catalogue.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "figure_row.hpp"

namespace bake {

/// The languages in the order of the sheets' columns; the first is the fallback.
inline const std::array<std::string, 4> TERM_LANGUAGES = {"English", "Spanish", "Japanese", "Chinese"};

struct TermRow {
    std::string key;
    std::array<std::string, 4> text;  // "---" stands for a deliberately empty text; "\n" for a line break
    std::string file;
    int line = 0;
};

class FontCoverage;

/// Reads one sheet. A missing translation, a character the language's fonts lack (when `fonts` is given)
/// or a malformed key stops with "file:line: what is wrong".
std::vector<TermRow> ReadTermSheet(const std::string& text, const std::string& fileName, const FontCoverage* fonts);
/// Every sheet in the folder, in file-name order.
std::vector<TermRow> ReadTermSheets(const std::filesystem::path& folder, const FontCoverage* fonts);
/// "MyCollectionsKnickets/<id>" for the catalogue; the figures' names stay as they are in every language.
std::vector<TermRow> CatalogueTerms(const std::vector<FigureRow>& figures);
/// The game shows each team as the term "Team/<team>", so every team of the catalogue needs one, and a
/// "Team/" term for no team is a misspelt key. A team without one stops at its figure sheet's line, naming
/// `teamSheet`, where the teams' names are written.
void CheckTeamTerms(const std::vector<TermRow>& terms, const std::vector<FigureRow>& figures,
                    const std::string& teamSheet);
/// A key given twice stops with both places.
void CheckUniqueKeys(const std::vector<TermRow>& terms);

/// The shipped table: a "languages" line, a "missing" line, then one tab-separated line per term.
std::string TermTableText(const std::vector<TermRow>& terms);

}  // namespace bake
