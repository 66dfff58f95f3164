// Starting the game where it cannot start says why, and loses nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/game.hpp"

using knickets::Game;
using knickets::Options;

namespace {
Options In(const std::string& folder) {
    Options o;
    o.dataFolder = folder;
    return o;
}
}  // namespace

TEST(Boot, ASecondCopyOnTheSameSaveIsRefused) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    char pattern[] = "/tmp/knickets-boot-XXXXXX";  // its own folder, so parallel runs never share the save
    const std::filesystem::path folder = mkdtemp(pattern);
    Game first(In(folder.string()));
    std::string error;
    ASSERT_TRUE(first.Boot(error)) << error;
    Game second(In(folder.string()));
    EXPECT_FALSE(second.Boot(error));
    EXPECT_NE(error.find("already"), std::string::npos) << error;
    first.Close();
    std::filesystem::remove_all(folder);
}

TEST(Boot, AFolderThatCannotBeWrittenIsAClearError) {
    Game game(In("/dev/null/knickets"));
    std::string error;
    EXPECT_FALSE(game.Boot(error));
    EXPECT_NE(error.find("/dev/null/knickets"), std::string::npos) << error;
}
