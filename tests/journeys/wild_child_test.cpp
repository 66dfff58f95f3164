// A child who taps, drags, pinches and presses back everywhere, fast, for a while: nothing may break,
// nothing may be logged as an error, and the town must stay within reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advanced_save.hpp"
#include "driver.hpp"
#include "engine/core/log.hpp"
#include "error_watch.hpp"
#include "way_home.hpp"

namespace {

void ExpectNone(const drive::ErrorWatch& errors) {
    for (const auto& line : errors.Errors()) ADD_FAILURE() << line;
}

void RunWild(drive::Driver& driver, float seconds) {
    driver.Monkey(seconds);
    EXPECT_EQ(driver.Faults(), 0);
    std::string where;
    EXPECT_TRUE(drive::WalkHome(driver, 90, &where)) << where;
}

}  // namespace

TEST(WildChild, TapsDragsAndBackKeysBreakNothing) {
    drive::ErrorWatch errors;
    drive::Launch launch;
    launch.seed = 2024;
    drive::Driver driver(launch);
    driver.Start();
    driver.Monkey(30);
    EXPECT_EQ(driver.Faults(), 0);
    ExpectNone(errors);
    driver.Quit();
}

TEST(WildChild, OnAnAdvancedSaveEveryPlaceSurvivesIt) {
    drive::ErrorWatch errors;
    drive::Launch launch;
    launch.seed = 77;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    drive::MakeAdvancedSave(driver);
    for (const char* place : {"MainStreet", "Cafe", "MyCollection", "DanceParty"}) {
        SCOPED_TRACE(place);
        driver.Goto(place);
        RunWild(driver, 15);
    }
    ExpectNone(errors);
    driver.Quit();
}

// A game's first how-to is a speech bubble; the back key under it opens the pause menu beneath the bubble,
// which a child taps on through.
TEST(WildChild, TheWayHomeGoesOnThroughAFirstHowTo) {
    drive::Driver driver{drive::Launch{.seed = 3, .skipTutorial = true}};
    driver.Start();
    driver.Goto("BoneToss");
    driver.Until("SpeechBubblePanel");
    driver.Key("Escape");
    driver.Wait(1);
    std::string where;
    EXPECT_TRUE(drive::WalkHome(driver, 60, &where)) << where;
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

// The trick-or-treat doors name the script they chose at error level on purpose: that is no fault, while any
// other error line still counts.
TEST(WildChild, TheDoorsNamingTheirScriptIsNoErrorButARealOneIs) {
    drive::ErrorWatch errors;
    drive::Driver driver{drive::Launch{.seed = 5, .skipTutorial = true}};
    driver.Start();
    driver.Goto("TrickOrTreat");
    driver.Wait(2);
    EXPECT_TRUE(errors.Errors().empty()) << errors.Errors().front();
    engine::Log::Error("the street lost its sky");
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_NE(errors.Errors().front().find("the street lost its sky"), std::string::npos);
    driver.Quit();
}

TEST(WildChild, BackFromTheBookTheTownMissesNoStreet) {
    drive::ErrorWatch errors;
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("Pipwick");
    driver.Wait(3);  // the town's arrival holds taps back for a moment
    driver.Tap("BookButton");
    driver.Until("Knickets_MyCollection");
    driver.Until("Back");
    // At once: a tap while the book still arrives is ignored, never a book closed over a load dropped.
    driver.Tap("Back");
    driver.Wait(2);
    if (driver.LookNow().scene != "Pipwick") driver.Tap("Back");
    driver.Until("Pipwick");
    driver.Wait(1);
    ExpectNone(errors);
    driver.Quit();
}

// A pan freezes the interface until the camera arrives. Leaving for the book mid-pan (as the wild child
// does) must not carry that freeze into the book, which keeps the panels as they were.
TEST(WildChild, TheBookLeftForMidPanStillTakesTouches) {
    const struct {
        const char* from;
        const char* tap;
        float panning;  // seconds after the tap, the camera still on its way
        const char* scene;
    } cases[] = {{"Pipwick", "FoodStreet", 0.1f, "Pipwick"}, {"MainStreet", "Glazelle", 0.45f, "Knickets_MainStreet"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        drive::Launch launch;
        launch.skipTutorial = true;
        drive::Driver driver(launch);
        driver.Start();
        driver.Goto(c.from);
        driver.Wait(1);
        driver.Tap(c.tap);
        driver.Wait(c.panning);
        driver.Goto("MyCollection");
        driver.Until("Back");
        driver.Wait(1);
        driver.Tap("Back");
        driver.Wait(4);
        EXPECT_EQ(driver.LookNow().scene, c.scene) << "the book's back button answers";
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();
    }
}
