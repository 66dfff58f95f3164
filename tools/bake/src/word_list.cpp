/*
 * Makes the list of words barred from player names out of a JSON array. BlockedWordsText parses
 * the file and keeps its strings, BlockedWords cleans and widens them, and the result is joined
 * one word a line.
 */
#include "word_list.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "bake_error.hpp"
#include "bake_jobs.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {
constexpr size_t SHORTEST = 3;  // shorter entries would catch half of all names

// The digits children (and the rest of the internet) put for letters.
constexpr std::pair<char, char> DIGIT_FOR_LETTER[] = {{'a', '4'}, {'e', '3'}, {'i', '1'},
                                                      {'o', '0'}, {'s', '5'}, {'t', '7'}};

char DigitFor(char letter) {
    for (const auto& [from, to] : DIGIT_FOR_LETTER)
        if (from == letter) return to;
    // This is the zero byte, not the digit '0', so callers can test the result as a truth value
    // even for "o".
    return 0;
}

std::string Lower(std::string text) {
    // Only ASCII letters are lowered; the bytes of UTF-8 characters pass through unchanged.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c < 0x80 ? char(std::tolower(c)) : char(c); });
    return text;
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

fs::path WordPackageFile(const fs::path& packages) {
    return packages / "naughty-words/en.json";
}

std::vector<std::string> BlockedWords(const std::vector<std::string>& words) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    auto add = [&](const std::string& word) {
        // The set spots repeats while the vector keeps the order of first appearance.
        if (seen.insert(word).second) out.push_back(word);
    };
    for (const std::string& raw : words) {
        const std::string word = Lower(Trim(raw));
        // Length is counted in bytes after trimming. A line break inside an entry would split it
        // in two in the one-word-a-line text.
        if (word.size() < SHORTEST || word.find('\n') != std::string::npos) continue;
        add(word);
        // Each letter alone in digits, then every such letter at once.
        std::string all = word;
        // "test" gives 7est, t3st, te5t and tes7 here, and 7357 after the loop; mixtures such as
        // 73st are not made.
        for (size_t i = 0; i < word.size(); ++i) {
            const char digit = DigitFor(word[i]);
            if (!digit) continue;
            std::string one = word;
            one[i] = digit;
            add(one);
            all[i] = digit;
        }
        // With one such letter or none this repeats a spelling already added, and the set drops
        // it.
        add(all);
    }
    return out;
}

std::string BlockedWordsText(const fs::path& packages) {
    const fs::path file = WordPackageFile(packages);
    // The `false` turns off exceptions: text that is not JSON gives a discarded value, which is no
    // array and so ends in the error below.
    const nlohmann::json list = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (!list.is_array())
        throw BakeError(fmt::format("{}: not a list of words (is the package installed?)", file.string()));
    std::vector<std::string> words;
    for (const nlohmann::json& entry : list)
        if (entry.is_string()) words.push_back(entry.get<std::string>());
    std::string text;
    for (const std::string& word : BlockedWords(words)) text += word + "\n";
    return text;
}

}  // namespace bake
