// A level reached just before the game was closed is paid at the next start, without its panel:
// the level, the surplus experience, and its coins, gems and keys all reach the save.
#include <gtest/gtest.h>

#include "driver.hpp"

TEST(LevelUp, ALevelReachedBeforeClosingIsPaidAtTheNextStart) {
    drive::Driver driver(drive::Launch{.skipTutorial = true});
    // Level 3 asks 10 experience; level 4 pays 40 coins, 7 gems and 2 keys (content/levels).
    driver.SetPref("Player_CurrentLevel", "int", "3");
    driver.SetPref("Player_Experience", "int", "15");
    driver.Start();
    driver.Wait(1);
    EXPECT_EQ(driver.Pref("Player_CurrentLevel"), "4");
    EXPECT_EQ(driver.Pref("Player_Experience"), "5");
    EXPECT_EQ(driver.Pref("total_coins"), "40");
    EXPECT_EQ(driver.Pref("PlayerCurrency_Gems"), "7");
    EXPECT_EQ(driver.Pref("PlayerCurrency_Keys"), "2");
    EXPECT_EQ(driver.LookNow().faults, 0);
    driver.Quit();
}
