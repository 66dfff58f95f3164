// Dotted versions: reading, printing and ordering, where a missing part is lower than 0.
#include "framework/prefs/version.hpp"

#include <gtest/gtest.h>

using knickets::Version;

// Round-trips dotted texts through Version::Parse and ToString, expects no value from malformed
// ones, and orders parsed versions part by part from the left.
TEST(Version, ReadsAndPrintsTwoToFourParts) {
    for (const char* text : {"1.0", "1.2.0", "10.20.30.40", "0.0"})
        EXPECT_EQ(Version::Parse(text).value().ToString(), text);
    for (const char* text : {"", "1", "1.", ".1", "1.2.3.4.5", "1.-2", "1.a", "1..2"})
        EXPECT_FALSE(Version::Parse(text)) << text;
}

TEST(Version, PartsCompareInOrder) {
    const auto v = [](const char* text) { return Version::Parse(text).value(); };
    EXPECT_LT(v("1.0"), v("1.0.0"));
    EXPECT_LT(v("1.0.0"), v("1.0.0.0"));
    EXPECT_LT(v("1.9.9"), v("1.10"));
    EXPECT_LT(v("1.2.0"), v("2.0"));
    EXPECT_EQ(v("1.2.0"), (Version{1, 2, 0}));
    // The third part decides, 1 over 0, before the missing fourth is compared with 9.
    EXPECT_GT(v("1.2.1"), v("1.2.0.9"));
}
