/*
 * Reads tab-separated term sheets into rows, checks them and prints rows as the game's table.
 * ReadTermSheets hands each file to ReadTermSheet, which checks a row's key and its text in each
 * language before keeping it. CatalogueTerms makes rows of the same shape from figures, without
 * those checks. CheckTeamTerms and CheckUniqueKeys compare rows with one another, so they only see
 * clashes within the list they are given.
 */
#include "term_sheet.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "bake_error.hpp"
#include "font_coverage.hpp"
#include "sheet.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {
constexpr int MAX_CATEGORY_LEVELS = 5;
// What the game does when a term has no text in the current language; the sheets never leave one out,
// so this only matters for a table edited by hand.
constexpr const char* MISSING_TRANSLATION = "Fallback";

// The next code point of UTF-8 text, or none when the bytes are not UTF-8.
bool NextCodePoint(const std::string& text, size_t& at, char32_t& c) {
    // char may be signed, and then the shifts and comparisons below would go wrong for bytes from
    // 0x80 up.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte's high bits tell how many bytes follow: 110 one, 1110 two, 11110 three.
    // Anything else, such as a stray continuation byte, gives -1.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || at + extra >= text.size()) return false;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three more bytes.
    // For "é" (C3 A9) that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
    c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return false;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // `at` moves only on success, so after a failure it still points at the bad character.
    at += extra + 1;
    return true;
}

std::string CodePointName(char32_t c) {
    return fmt::format("U+{:04X}", uint32_t(c));
}

void CheckKey(const SheetRow& row, const std::string& key) {
    if (key.empty()) row.Fail("the key is empty");
    int parts = 1;
    for (size_t i = 0; i < key.size(); ++i) {
        if (key[i] != '/') continue;
        // Catches a slash at the start, at the end or doubled. The test for the last position
        // comes before key[i + 1] is read.
        if (i == 0 || i + 1 == key.size() || key[i + 1] == '/') row.Fail(fmt::format("'{}' has an empty part", key));
        ++parts;
    }
    // The last part is the term's own name, so "a/b/c/d/e/f" has five categories and passes; one
    // more level stops.
    if (parts - 1 > MAX_CATEGORY_LEVELS)
        row.Fail(fmt::format("'{}' is nested deeper than {} categories", key, MAX_CATEGORY_LEVELS));
}

void CheckText(const SheetRow& row, const std::string& language, const std::string& text, const FontCoverage* fonts) {
    if (text.empty()) row.Fail(fmt::format("no {} text (write --- for a text left empty on purpose)", language));
    size_t at = 0;
    // The loop relies on row.Fail not returning, since a failed NextCodePoint does not advance
    // `at`. Without `fonts` the text is still checked for UTF-8.
    while (at < text.size()) {
        char32_t c = 0;
        if (!NextCodePoint(text, at, c)) row.Fail(fmt::format("the {} text is not UTF-8", language));
        if (fonts && !fonts->Covers(language, c))
            row.Fail(fmt::format("the {} text has {}, which the game's fonts cannot draw", language, CodePointName(c)));
    }
}
}  // namespace

std::vector<TermRow> ReadTermSheet(const std::string& text, const std::string& fileName, const FontCoverage* fonts) {
    std::vector<std::string> columns = {"key"};
    columns.insert(columns.end(), TERM_LANGUAGES.begin(), TERM_LANGUAGES.end());
    const Sheet sheet = Sheet::Parse(text, fileName, columns);
    std::vector<TermRow> terms;
    for (const SheetRow& row : sheet.Rows()) {
        // The file and line travel with the row, so that later checks over many sheets can still
        // name the place.
        TermRow term{row["key"], {}, fileName, row.Line()};
        CheckKey(row, term.key);
        for (size_t i = 0; i < TERM_LANGUAGES.size(); ++i) {
            term.text[i] = row[TERM_LANGUAGES[i]];
            CheckText(row, TERM_LANGUAGES[i], term.text[i], fonts);
        }
        terms.push_back(std::move(term));
    }
    return terms;
}

std::vector<TermRow> ReadTermSheets(const fs::path& folder, const FontCoverage* fonts) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    // A directory is listed in no particular order; sorting keeps the table, and which of two
    // equal keys counts as the second, the same on every machine.
    std::sort(files.begin(), files.end());
    std::vector<TermRow> terms;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        for (TermRow& term : ReadTermSheet(text, file.string(), fonts)) terms.push_back(std::move(term));
    }
    return terms;
}

std::vector<TermRow> CatalogueTerms(const std::vector<FigureRow>& figures) {
    std::vector<TermRow> terms;
    // One copy of the name for each entry of TERM_LANGUAGES; with a fifth language, a copy left
    // out here would be an empty text. File and line are the figure's own.
    for (const FigureRow& desc : figures)
        terms.push_back(
            {"MyCollectionsKnickets/" + desc.id, {desc.name, desc.name, desc.name, desc.name}, desc.file, desc.line});
    return terms;
}

void CheckTeamTerms(const std::vector<TermRow>& terms, const std::vector<FigureRow>& figures,
                    const std::string& teamSheet) {
    const std::string prefix = "Team/";
    std::set<std::string> named;
    for (const TermRow& term : terms)
        if (term.key.starts_with(prefix)) named.insert(term.key.substr(prefix.size()));
    std::set<std::string> teams;
    for (const FigureRow& desc : figures) {
        // The insert comes first, so `teams` ends up complete for the loop below whether or not
        // the team has a term. A team seen before is skipped, so a missing name is reported at its
        // first figure.
        if (!teams.insert(desc.team).second || named.contains(desc.team)) continue;
        Fail(desc.file, desc.line,
             fmt::format("the team '{}' has no name in the game's languages: add the term '{}{}' to {}", desc.team,
                         prefix, desc.team, teamSheet));
    }
    // The other direction, which needs every team collected first.
    for (const TermRow& term : terms)
        if (term.key.starts_with(prefix) && !teams.contains(term.key.substr(prefix.size())))
            Fail(term.file, term.line,
                 fmt::format("'{}' names no team of the figure sheets (their @team lines)", term.key));
}

void CheckUniqueKeys(const std::vector<TermRow>& terms) {
    std::map<std::string, const TermRow*> seen;
    for (const TermRow& term : terms) {
        // The first row with a key stays in the map, so the error stands at the later one and
        // points back to it.
        const auto [at, fresh] = seen.emplace(term.key, &term);
        if (!fresh)
            Fail(term.file, term.line,
                 fmt::format("the key '{}' is already at {}:{}", term.key, at->second->file, at->second->line));
    }
}

std::string TermTableText(const std::vector<TermRow>& terms) {
    std::string text = "languages";
    for (const std::string& language : TERM_LANGUAGES) text += "\t" + language;
    text += fmt::format("\nmissing\t{}\n", MISSING_TRANSLATION);
    for (const TermRow& term : terms) {
        text += term.key;
        // Texts go out as the row holds them, so "---" reaches the table unchanged.
        for (const std::string& translation : term.text) text += "\t" + translation;
        text += "\n";
    }
    return text;
}

}  // namespace bake
