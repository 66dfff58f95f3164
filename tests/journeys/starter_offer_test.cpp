// The starter pack's offer: a new player who is still learning sees none; once the tutorial is done,
// the game's start opens it for two days, and the town shows the store for it once.
#include <gtest/gtest.h>

#include <algorithm>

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

TEST(StarterOffer, TheTownOpensTheStoreForItOnceASecondAfterArriving) {
    drive::Driver driver(drive::Launch{.now = "2026-03-02T15:00:00", .skipTutorial = true});
    driver.SetPref("Starter_Pack_Shown", "int", "0");  // a player who has not seen it yet
    driver.Start();
    driver.Until("Pipwick", 30);
    driver.Wait(2);
    const drive::Look first = driver.LookNow();
    EXPECT_TRUE(std::ranges::find(first.panels, "IAPPanel") != first.panels.end());
    EXPECT_EQ(driver.Pref("Starter_Pack_Shown"), "1");
    driver.Tap("Close");
    driver.Wait(1);
    driver.Goto("MainStreet");
    driver.Goto("Pipwick");
    driver.Wait(2);
    const drive::Look again = driver.LookNow();
    EXPECT_TRUE(std::ranges::find(again.panels, "IAPPanel") == again.panels.end()) << "only once";
    EXPECT_TRUE(std::ranges::any_of(again.targets, [](const drive::Target& t) {
        return t.name == "StarterPackButton";
    })) << "the HUD's button stays for the rest of the offer";
    driver.Quit();
}
