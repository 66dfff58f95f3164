// A new player's first moments in the town: Pippa's welcome, one line per tap, over the real master
// scene; and after closing the game half way, the welcome again on the next launch.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "driver.hpp"
#include "framework/core/scenes.hpp"

namespace {

constexpr const char* WELCOME = "Hello! I'm Pippa. Welcome to Pipwick!";
constexpr const char* GO_ON = "Let's go to Main Street. Tap it!";

}  // namespace

TEST(TutorialWelcome, PippaSpeaksOneLineAtATimeAndSpeaksAgainAfterARestart) {
    char pattern[] = "/tmp/knickets-welcome-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    {
        drive::Launch launch;
        launch.dataFolder = folder;
        drive::Driver driver(launch);
        driver.Start();
        driver.Until("Continue", 5);
        driver.Wait(3);  // the terms hold their button back a moment
        driver.Tap("Continue");
        driver.Until(knickets::SceneName(knickets::Scenes::Pipwick), 5);
        driver.Wait(1);
        drive::Look look = driver.LookNow();
        EXPECT_TRUE(look.HasText(WELCOME)) << "the first line";
        EXPECT_TRUE(look.HasText("Pippa")) << "with her name";
        const auto shot = std::filesystem::temp_directory_path() / "tutorial-welcome.png";
        driver.Shot(shot.string());
        EXPECT_GT(std::filesystem::file_size(shot), 20000u) << "a drawn screen, not an empty one";
        std::filesystem::remove(shot);

        driver.Tap(640, 600);  // anywhere on the bubble
        driver.Wait(1);
        look = driver.LookNow();
        EXPECT_FALSE(look.HasText(WELCOME));
        EXPECT_TRUE(look.HasText(GO_ON));
        EXPECT_EQ(driver.Pref("TutorialStateVersioned"), "1");
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();  // the child closes the game in the middle of the welcome
    }
    {
        drive::Launch launch;
        launch.dataFolder = folder;
        drive::Driver driver(launch);
        driver.Start();
        driver.Until(knickets::SceneName(knickets::Scenes::Pipwick), 5);
        driver.Wait(1);
        EXPECT_TRUE(driver.LookNow().HasText(WELCOME)) << "the welcome again, from the start";
        driver.Tap(640, 600);
        driver.Wait(1);
        driver.Tap(640, 600);
        driver.Wait(1);
        const drive::Look after = driver.LookNow();
        EXPECT_FALSE(after.HasText(GO_ON)) << "the bubble has gone";
        // The town pans to Main Street's marker and leaves only it to tap: the tutorial waits for the street.
        EXPECT_EQ(driver.Pref("TutorialStateVersioned"), "4") << "on the walk to Main Street";
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}
