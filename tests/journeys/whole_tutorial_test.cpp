// A new player is led through the whole first-run tutorial by doing only what Pippa and the hand ask:
// listening, tapping the marker, the shop, the quest button, the claim and the close, playing what
// opens. The child also closes the game once at every step and starts it again, and still gets to
// the end, with the tutorial's quests paid.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "driver.hpp"

namespace {

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool CanTap(const drive::Look& look, const std::string& name) {
    return std::any_of(look.targets.begin(), look.targets.end(),
                       [&](const drive::Target& t) { return t.name == name; });
}

bool InAGame(const std::string& scene) {
    return scene.rfind("Knickets_", 0) == 0 && scene.find("Street") == std::string::npos && scene != "Knickets_Cafe" &&
           scene != "Knickets_MyCollection";
}

int StepNow(drive::Driver& driver) {
    return std::stoi(driver.Pref("TutorialStateVersioned").value_or("-1"));
}

/// What the screen asks of the child now, done once; false when it asks nothing yet.
bool DoWhatIsAsked(drive::Driver& driver) {
    const drive::Look look = driver.LookNow();
    const auto tap = [&](const std::string& name) {
        if (!CanTap(look, name)) return false;
        driver.Tap(name);
        driver.Wait(1.5f);
        return true;
    };
    if (Has(look.panels, "SpeechBubblePanel")) return tap("SpeechBubblePanel");
    if (Has(look.panels, "GiftOpenPanel")) return tap("TapArea");
    if (Has(look.panels, "KnicketDetailsPanel")) return tap("Close");
    if (Has(look.panels, "BlindBoxOpenPanel")) return tap("TapArea");
    if (Has(look.panels, "LevelUpPanel")) return tap("Claim");
    if (Has(look.panels, "EndGamePanel")) return tap("BackToTown");
    if (Has(look.panels, "UnlockShopPanel")) return tap("Open");
    if (Has(look.panels, "QuestPanel")) return tap("Claim") || tap("Close");
    if (InAGame(look.scene)) {
        driver.Play(drive::PlayStyle::Good);
        driver.Wait(5);  // the coins count up
        return true;
    }
    // The hand's targets, by the step it belongs to: the town's marker, the shops, the quest button.
    switch (StepNow(driver)) {
        case 4:
            return tap("MainStreet");
        case 8:
            return tap("CandyShop");
        case 11:
        case 17:
        case 22:
            return tap("QuestsButton");
        case 14:
            return tap("Glazelle");
        case 19:
            return tap("CafeButton");
        case 20:
            return tap("GetItemsButton");
        case 21:
            return tap("CustomiseButton");
        case 25:
            return tap("GiftButton");
        default:
            return false;
    }
}

}  // namespace

TEST(WholeTutorial, ANewPlayerFollowsThePointerToTheEndThoughTheGameIsClosedAtEveryStep) {
    constexpr int MOST_ACTIONS = 400;
    char pattern[] = "/tmp/knickets-whole-tutorial-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    drive::Launch launch;
    launch.dataFolder = folder;
    auto driver = std::make_unique<drive::Driver>(launch);
    driver->Start();
    driver->Until("Continue", 10);
    driver->Wait(3);  // the terms hold their button back a moment
    driver->Tap("Continue");
    driver->Until("Pipwick", 10);

    std::set<int> closedAt;
    int restarts = 0;
    int idle = 0;
    for (int action = 0; action < MOST_ACTIONS; ++action) {
        if (driver->Pref("TutorialVersionCompleted").value_or("") == "5") break;
        const int step = StepNow(*driver);
        if (step >= 0 && closedAt.insert(step).second) {
            // The child closes the game here, once, and starts it again.
            EXPECT_EQ(driver->Faults(), 0) << "before closing at step " << step;
            driver->Quit();
            driver = std::make_unique<drive::Driver>(launch);
            driver->Start();
            driver->Until("Pipwick", 10);
            driver->Wait(2);
            ++restarts;
            continue;
        }
        if (DoWhatIsAsked(*driver)) {
            idle = 0;
        } else {
            driver->Wait(1);
            ASSERT_LT(++idle, 30) << "stranded at step " << step << " in " << driver->LookNow().scene;
        }
    }
    EXPECT_EQ(driver->Pref("TutorialVersionCompleted").value_or(""), "5") << "the tutorial has ended";
    // Every step that waits for the child was a place where the game was closed.
    for (const int waits : {1, 4, 6, 8, 9, 11})
        EXPECT_TRUE(closedAt.count(waits)) << "never closed at step " << waits << " (" << restarts << " restarts)";
    EXPECT_GE(std::stoi(driver->Pref("TutorialQuestIndex").value_or("0")), 1) << "its first quest was claimed";
    EXPECT_GE(std::stoi(driver->Pref("Player_CurrentLevel").value_or("0")), 2);
    EXPECT_EQ(driver->Faults(), 0);
    driver->Quit();
    std::filesystem::remove_all(folder);
}
