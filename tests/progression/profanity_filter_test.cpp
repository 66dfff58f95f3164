// The word filter over the baked list: blocked words anywhere in a name, in any case and with digits
// for letters, are refused; our accepted names pass alone and fail with more added. No blocked word is
// written here: they are taken from the list itself.
#include <gtest/gtest.h>

#include <cctype>

#include "progression/account/profanity_filter.hpp"

using knickets::ProfanityFilter;

namespace {
std::string Upper(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

TEST(ProfanityFilter, RefusesEveryBakedWordInAnyCaseAndInsideLongerText) {
    const auto& blocked = ProfanityFilter::BlockedList();
    ASSERT_GT(blocked.size(), 1000u);
    size_t withDigits = 0;
    for (const std::string& word : blocked) {
        withDigits += std::any_of(word.begin(), word.end(), [](char c) { return std::isdigit(c); });
        ASSERT_GE(word.size(), 3u) << "short entries would catch ordinary names";
        EXPECT_FALSE(ProfanityFilter::Check(word)) << word;
        EXPECT_FALSE(ProfanityFilter::Check(Upper(word))) << word;
        EXPECT_FALSE(ProfanityFilter::Check("xq " + word + "zz")) << word;
    }
    EXPECT_GT(withDigits, blocked.size() / 3) << "each word comes with its digit spellings";
}

TEST(ProfanityFilter, AcceptedNamesPassAloneAndOrdinaryNamesPass) {
    for (const std::string& name : ProfanityFilter::AcceptedList()) {
        EXPECT_TRUE(ProfanityFilter::Check(name)) << name;
        EXPECT_TRUE(ProfanityFilter::Check(Upper(name))) << name;
        EXPECT_FALSE(ProfanityFilter::Check(name + " smith")) << name << " with more added holds its word";
    }
    for (const char* name : {"", "LILY", "Oskar", "Mei", "Sofia", "Hana", "Tomas", "Pip"})
        EXPECT_TRUE(ProfanityFilter::Check(name)) << name;
}
