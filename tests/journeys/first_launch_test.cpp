// The very start of the game, as a child meets it: the window shows the little street and the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "driver.hpp"

namespace {}  // namespace

TEST(FirstLaunch, ShowsTheTitleOverTheStreet) {
    drive::Driver driver(drive::Launch{});
    driver.Start();
    driver.Wait(1);
    const drive::Look look = driver.LookNow();
    EXPECT_TRUE(look.HasText("Knickets")) << "the title is on the screen";
    EXPECT_EQ(look.faults, 0);
    const auto shot = std::filesystem::temp_directory_path() / "first-launch.png";
    driver.Shot(shot.string());
    EXPECT_GT(std::filesystem::file_size(shot), 100000u) << "a full, drawn screen";
    std::filesystem::remove(shot);
    driver.Quit();
}
