/*
 * Keeps one state for the whole process: the term table, the language in use, two signals and a
 * record of absent terms. Load parses the table and hands it to Use, which picks the starting
 * language; Get then finds a term's row and reads the column of that language. Use and
 * SetCurrentLanguage store a new language before raising the change signal, so listeners that ask
 * for it already get the new one.
 */
#include "framework/localization/localization.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/preferences.hpp"

namespace knickets {

namespace {
constexpr const char* DEFAULT_LANGUAGE = "English";

struct State {
    TermTable table;
    std::string language;
    engine::Signal<> changed;
    engine::Signal<> sheetUpdated;
    std::vector<std::string> absent;
    std::set<std::string> absentSeen;
    size_t absentLookups = 0;
};

// Built on the first call, so static objects elsewhere can use it during start-up whatever their
// order.
State& S() {
    static State state;
    return state;
}

// An empty name never matches, so a system language that could not be named falls through to the
// next candidate.
bool Has(const std::vector<std::string>& languages, const std::string& language) {
    return !language.empty() && std::find(languages.begin(), languages.end(), language) != languages.end();
}

// The saved choice, else the system's language, else English, else whatever the table starts with.
std::string FirstLanguage(const std::vector<std::string>& languages) {
    for (const std::string& candidate : {engine::Preferences::GetString(Localization::LANGUAGE_KEY),
                                         Localization::SystemLanguage(), std::string(DEFAULT_LANGUAGE)})
        if (Has(languages, candidate)) return candidate;
    return languages.empty() ? std::string(DEFAULT_LANGUAGE) : languages.front();
}

// A cell holding EMPTY_TEXT is shown as blank, whereas an empty cell counts as a missing
// translation in Get.
std::string Shown(const std::string& text) {
    return text == Localization::EMPTY_TEXT ? std::string() : text;
}
}  // namespace

bool Localization::Load() {
    const auto text = engine::Assets::Text(TABLE_PATH);
    if (!text) {
        engine::Log::Error(fmt::format("{} is missing: every term will read as absent", TABLE_PATH));
        return false;
    }
    std::string error;
    auto table = TermTable::Parse(*text, &error);
    // Both failures return before Use, so the table and language already in place stay as they
    // were.
    if (!table) {
        engine::Log::Error(fmt::format("{} is damaged: {}", TABLE_PATH, error));
        return false;
    }
    Use(std::move(*table));
    return true;
}

void Localization::Use(TermTable table) {
    S().table = std::move(table);
    const std::string language = FirstLanguage(S().table.Languages());
    if (language != S().language) {
        S().language = language;
        S().changed.Raise();
    }
}

void Localization::AddTerms(const TermTable& sheet) {
    const std::vector<std::string>& ours = S().table.Languages();
    const std::vector<std::string>& theirs = sheet.Languages();
    for (const std::string& key : sheet.Keys()) {
        const std::vector<std::string>* texts = sheet.Find(key);
        // Columns are matched by name, not position: a sheet with Spanish before English is
        // reordered if ours has English first. A language the sheet lacks leaves an empty cell,
        // and one that only the sheet has is dropped.
        std::vector<std::string> row(ours.size());
        for (size_t i = 0; i < ours.size(); ++i)
            for (size_t j = 0; j < theirs.size() && j < texts->size(); ++j)
                if (theirs[j] == ours[i]) row[i] = (*texts)[j];
        S().table.Add(key, std::move(row));
    }
    S().sheetUpdated.Raise();
}

engine::Signal<>& Localization::SheetUpdated() {
    return S().sheetUpdated;
}

const TermTable& Localization::Table() {
    return S().table;
}

std::optional<std::string> Localization::Get(const std::string& term, std::optional<bool>, int, bool) {
    State& s = S();
    if (term.empty()) return std::nullopt;  // how a text is cleared, never a term that is missing
    const std::vector<std::string>* texts = s.table.Find(term);
    if (!texts) {
        ++s.absentLookups;
        // The set limits the warning and the list to one entry per term, while the counter takes
        // in repeats: three lookups of one absent term give 1 entry and a count of 3.
        if (s.absentSeen.insert(term).second) {
            s.absent.push_back(term);
            engine::Log::Warning(fmt::format("No term '{}'", term));
        }
        return std::nullopt;
    }
    const auto& languages = s.table.Languages();
    // The index can lie past the row, when the row is short or the language is not in the table,
    // so it is checked before use.
    const size_t index = std::find(languages.begin(), languages.end(), s.language) - languages.begin();
    if (index < texts->size() && !(*texts)[index].empty()) return Shown((*texts)[index]);
    switch (s.table.Missing()) {
        case MissingTranslation::Empty:
            return std::string();
        case MissingTranslation::Fallback:
            return texts->empty() ? std::string() : Shown(texts->front());
        case MissingTranslation::Warning:
            return fmt::format("<!-Missing Translation [{}]-!>", term);
        case MissingTranslation::Key:
            return term;
    }
    return std::string();
}

const std::string& Localization::CurrentLanguage() {
    // Asked before a language is chosen, this settles on English without raising the signal; if
    // Use then picks English too, it sees no change.
    if (S().language.empty()) S().language = DEFAULT_LANGUAGE;
    return S().language;
}

bool Localization::SetCurrentLanguage(const std::string& language) {
    if (!Has(S().table.Languages(), language)) {
        engine::Log::Warning(fmt::format("No language '{}' in the term table", language));
        return false;
    }
    // Saved before the comparison, so choosing the language already in use still records it as the
    // user's choice, even if it first came from the system.
    engine::Preferences::SetString(LANGUAGE_KEY, language);
    if (language == S().language) return true;
    S().language = language;
    S().changed.Raise();
    return true;
}

const std::vector<std::string>& Localization::EnabledLanguages() {
    return S().table.Languages();
}

engine::Signal<>& Localization::LanguageChanged() {
    return S().changed;
}

std::string Localization::SystemLanguage() {
    // The first of these that is set names the user's language, "ja_JP.UTF-8" or "es:en" style.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // Two letters are enough: "ja_JP.UTF-8" gives "ja" and "es:en" gives "es".
        const std::string code = std::string(value).substr(0, 2);
        if (code == "en") return "English";
        if (code == "es") return "Spanish";
        if (code == "ja") return "Japanese";
        if (code == "zh") return "Chinese";
        // A set variable ends the search even when its code is not listed: "fr" in LANGUAGE with
        // "en_US" in LANG gives an empty name, not English.
        return "";
    }
    return "";
}

const std::vector<std::string>& Localization::AbsentTerms() {
    return S().absent;
}
size_t Localization::AbsentLookups() {
    return S().absentLookups;
}

// The set is emptied with the list, so a term that is still absent is warned about and listed
// again.
void Localization::ClearAbsentTerms() {
    S().absent.clear();
    S().absentSeen.clear();
    S().absentLookups = 0;
}

}  // namespace knickets
