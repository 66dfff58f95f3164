// A child who taps, drags, pinches and presses back everywhere, fast, for a while: nothing may break,
// nothing may be logged as an error, and the town must stay within reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advanced_save.hpp"
#include "driver.hpp"
#include "engine/core/log.hpp"
#include "way_home.hpp"

namespace {

/// The error lines of the game's log while it lives.
struct Errors {
    std::vector<std::string> lines;
    Errors() {
        engine::Log::SetListener([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error) lines.push_back(line.where + ": " + line.text);
        });
    }
    ~Errors() { engine::Log::SetListener(nullptr); }
};

void ExpectNone(const Errors& errors) {
    for (const auto& line : errors.lines) ADD_FAILURE() << line;
}

void RunWild(drive::Driver& driver, float seconds) {
    driver.Monkey(seconds);
    EXPECT_EQ(driver.Faults(), 0);
    std::string where;
    EXPECT_TRUE(drive::WalkHome(driver, 90, &where)) << where;
}

}  // namespace

TEST(WildChild, TapsDragsAndBackKeysBreakNothing) {
    Errors errors;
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
    Errors errors;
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

TEST(WildChild, BackFromTheBookTheTownMissesNoStreet) {
    Errors errors;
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
