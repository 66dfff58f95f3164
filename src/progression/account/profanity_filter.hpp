#pragma once
// Keeps rude words out of the names children give their book. The blocked words are baked from the
// pinned word package into "Words/blocked.txt" (each with its digit-for-letter spellings); a few real
// first names that happen to hold one of them are let through when typed alone.
#include <string>
#include <vector>

namespace knickets {

class ProfanityFilter {
public:
    static constexpr const char* BLOCKED_PATH = "Words/blocked.txt";

    /// True when the text may be used: it holds no blocked word, or it is exactly an accepted name.
    /// Letter case is ignored; the empty text passes.
    static bool Check(const std::string& text);

    /// Both lists, read once on first use.
    static const std::vector<std::string>& BlockedList();
    static const std::vector<std::string>& AcceptedList();

    /// ASCII letters lowered, everything else kept: the lists are plain English.
    static std::string Lower(std::string text);
};

}  // namespace knickets
