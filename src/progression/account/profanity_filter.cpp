/*
 * Decides whether a text may be used by searching it for blocked words at any position, after
 * lowering its ASCII letters. The words come from an asset that is read once and then kept.
 */
#include "progression/account/profanity_filter.hpp"

#include <algorithm>
#include <sstream>

#include "engine/core/assets.hpp"
#include "framework/core/qf_log.hpp"

namespace knickets {

namespace {
std::vector<std::string> ReadBlocked() {
    std::vector<std::string> words;
    const std::optional<std::string> text = engine::Assets::Text(ProfanityFilter::BLOCKED_PATH);
    if (!text) {
        QFLog::LogError(std::string("No blocked words at ") + ProfanityFilter::BLOCKED_PATH);
        return words;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // getline cuts at the newline only. With Windows line ends a carriage return would stay on
        // the word, and it would match no typed name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // An empty word would be found in every text, so blank lines must stay out. Words are
        // lowered because Check searches a lowered text.
        if (!line.empty()) words.push_back(ProfanityFilter::Lower(line));
    }
    return words;
}
}  // namespace

std::string ProfanityFilter::Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}

const std::vector<std::string>& ProfanityFilter::BlockedList() {
    static const std::vector<std::string> blocked = ReadBlocked();
    return blocked;
}

const std::vector<std::string>& ProfanityFilter::AcceptedList() {
    // First names of our players' friends, each holding a blocked word by chance.
    static const std::vector<std::string> accepted = {
        "cassandra", "cassidy", "cassie", "cassius", "cassian", "massimo", "hassan",  "nassim",  "bassam",
        "lasse",     "vassili", "titus",  "tito",    "tita",    "titania", "analise", "dickson", "dickie",
    };
    return accepted;
}

bool ProfanityFilter::Check(const std::string& text) {
    const std::string lowered = Lower(text);
    for (const std::string& word : BlockedList()) {
        if (lowered.find(word) == std::string::npos) continue;
        const auto& accepted = AcceptedList();
        // The first hit decides, since the accepted list is compared with the whole text and not
        // with the word found: "Cassie" passes, "cassie b" does not.
        return std::find(accepted.begin(), accepted.end(), lowered) != accepted.end();
    }
    return true;
}

}  // namespace knickets
