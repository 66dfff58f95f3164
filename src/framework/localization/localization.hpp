#pragma once
// The game's words: the term table and the language it is read in. The first language of a new
// player is the system's when the table has it, else English; a choice is saved under "language".
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "framework/localization/term_table.hpp"

namespace knickets {

class Localization {
public:
    static constexpr const char* LANGUAGE_KEY = "language";
    static constexpr const char* TABLE_PATH = "Terms/terms.tsv";
    static constexpr const char* EMPTY_TEXT = "---";  // a translation that stands for an empty text

    /// Reads the shipped table and picks the language; false (logged) when the table is missing or damaged.
    static bool Load();
    /// Uses this table instead (tests, tools) and picks the language again.
    static void Use(TermTable table);
    static const TermTable& Table();
    /// Takes in the terms of a sheet fetched at run time, matching its languages to ours by name, then
    /// raises SheetUpdated. The current language stays.
    static void AddTerms(const TermTable& sheet);
    static engine::Signal<>& SheetUpdated();

    /// The term in the current language; none when the table has no such key (counted, see AbsentTerms).
    /// None of the game's languages runs right to left, so the right-to-left arguments change nothing.
    static std::optional<std::string> Get(const std::string& term, std::optional<bool> fixForRTL = {},
                                          int maxLineLengthForRTL = 0, bool ignoreNumbers = false);

    static const std::string& CurrentLanguage();
    /// Switches, saves the choice and raises LanguageChanged; false for a language the table lacks.
    static bool SetCurrentLanguage(const std::string& language);
    /// The table's languages, in order.
    static const std::vector<std::string>& EnabledLanguages();
    static bool IsRight2Left() { return false; }
    static engine::Signal<>& LanguageChanged();

    /// The system's language among ours ("Japanese" for "ja_JP.UTF-8"), or "" when it is none of them.
    static std::string SystemLanguage();

    /// Keys looked up while absent from the table, each once, in the order met. A run that met one has
    /// a screen asking for a term nobody wrote.
    static const std::vector<std::string>& AbsentTerms();
    static size_t AbsentLookups();
    static void ClearAbsentTerms();
};

}  // namespace knickets
