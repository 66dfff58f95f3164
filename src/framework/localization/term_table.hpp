#pragma once
// The shipped term table ("Terms/terms.tsv", written by the baker): the languages, what to show for a
// term without text in a language, and per term its text in each language.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace knickets {

/// What a term that exists but has no text in the current language shows.
enum class MissingTranslation {
    Empty,     // nothing
    Fallback,  // the fallback (first) language's text
    Warning,   // "<!-Missing Translation [key]-!>"
    Key,       // the key itself
};

class TermTable {
public:
    /// Reads the baker's table; none (and why) when it is damaged.
    static std::optional<TermTable> Parse(const std::string& text, std::string* error = nullptr);

    /// In column order; the first is the fallback language.
    const std::vector<std::string>& Languages() const { return languages_; }
    void SetLanguages(std::vector<std::string> languages) { languages_ = std::move(languages); }
    MissingTranslation Missing() const { return missing_; }
    void SetMissing(MissingTranslation missing) { missing_ = missing; }

    /// A term's texts, one per language ("" where it has none, line breaks unescaped); null when absent.
    const std::vector<std::string>* Find(const std::string& key) const;
    void Add(const std::string& key, std::vector<std::string> texts);
    size_t Size() const { return terms_.size(); }
    /// Every key, in no particular order.
    std::vector<std::string> Keys() const;

private:
    std::vector<std::string> languages_;
    MissingTranslation missing_ = MissingTranslation::Fallback;
    std::unordered_map<std::string, std::vector<std::string>> terms_;
};

}  // namespace knickets
