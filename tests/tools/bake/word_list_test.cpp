// The blocked-word list the baker makes: trimmed and lowered, too-short entries dropped, and every
// word followed by its digit spellings, each letter alone and then all at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "word_list.hpp"

TEST(WordList, EachWordComesWithItsDigitSpellings) {
    const std::vector<std::string> words = bake::BlockedWords({"  Toast ", "ab", "toast", "Big Owl"});
    const std::vector<std::string> expected = {"toast", "7oast",   "t0ast",   "to4st",   "toa5t",  "toas7",
                                               "70457", "big owl", "b1g owl", "big 0wl", "b1g 0wl"};
    EXPECT_EQ(words, expected);
}

TEST(WordList, ThePinnedPackageGivesAFullList) {
    const std::string text = bake::BlockedWordsText(KNICKETS_BAKE_PACKAGES);
    EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 1000);
    EXPECT_THROW(bake::BlockedWordsText("/nowhere"), std::exception);
}
