/*
 * Feeds argument lists to ParseOptions and checks the fields it fills or, for a bad list, that it
 * returns nothing and explains why in the error text.
 */
#include <gtest/gtest.h>

#include "app/options.hpp"

using knickets::ParseOptions;

TEST(Options, ReadsEveryOption) {
    std::string error;
    auto o = ParseOptions({"--data", "/tmp/k", "--size", "1920x1080", "--fullscreen", "--backend", "http://x"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataFolder, "/tmp/k");
    EXPECT_EQ(o->width, 1920);
    EXPECT_EQ(o->height, 1080);
    EXPECT_TRUE(o->fullscreen);
    EXPECT_EQ(o->backendUrl, "http://x");
}

TEST(Options, BadOnesSayWhy) {
    // Each case pairs arguments with a part of the expected error. 10x10 has the right form and is
    // still refused, and --fullscreen after --data counts as a missing value, not as a folder
    // name.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"--size", "big"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "--size wants WIDTHxHEIGHT"},
        {{"--data"}, "option --data needs a value"},
        {{"--data", "--fullscreen"}, "option --data needs a value"},
    };
    for (const auto& [args, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ParseOptions(args, error));
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}
