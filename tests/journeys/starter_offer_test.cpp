// The starter pack's offer: a new player who is still learning sees none; once the tutorial is done,
// the game's start opens it for two days.
#include <gtest/gtest.h>

#include "driver.hpp"
#include "engine/core/date_time.hpp"

TEST(StarterOffer, OpensForTwoDaysOnceTheTutorialIsDone) {
    drive::Driver driver(drive::Launch{.now = "2026-03-02T15:00:00", .skipTutorial = true});
    driver.Start();
    driver.Wait(1);
    const auto lock = engine::DateTime::Parse(driver.Pref("Starter_Pack_Lock_Date").value_or(""));
    const auto firstPlay = engine::DateTime::Parse(driver.Pref("PlayerController_FirstPlayTime").value_or(""));
    ASSERT_TRUE(lock && firstPlay);
    EXPECT_DOUBLE_EQ((*lock - *firstPlay).TotalDays(), 2.0);
    driver.Quit();
}

TEST(StarterOffer, WaitsWhileTheTutorialRuns) {
    drive::Driver driver(drive::Launch{.now = "2026-03-02T15:00:00"});
    driver.Start();
    driver.Wait(1);
    EXPECT_FALSE(driver.Pref("Starter_Pack_Lock_Date").has_value());
    driver.Quit();
}
