// A new player is led through the whole first-run tutorial by doing only what Pippa and the hand ask:
// listening, tapping the marker, the shop, the quest button, the claim and the close, playing what
// opens. The child also closes the game once at every step and starts it again, and still gets to
// the end, with the tutorial's quests paid.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tutorial_follower.hpp"

using namespace tutorial_follower;

TEST(WholeTutorial, ANewPlayerFollowsThePointerToTheEndThoughTheGameIsClosedAtEveryStep) {
    constexpr int MOST_ACTIONS = 400;
    constexpr int MOST_IDLE_SECONDS = 30;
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
        if (const drive::Look look = driver->LookNow(); look.HasPanel("QuestPanel") && step < 24) {
            // The tutorial's quest has the screen to itself: the daily quests wait until it is done.
            EXPECT_FALSE(look.CanTap("Play") && look.CanTap("Claim")) << "at step " << step;
            EXPECT_FALSE(look.CanTap("MoreNow")) << "at step " << step;
        }
        if (DoWhatIsAsked(*driver)) {
            idle = 0;
        } else {
            driver->Wait(1);
            if (++idle >= MOST_IDLE_SECONDS) {
                const drive::Look stuck = driver->LookNow();
                std::string seen;
                for (const std::string& panel : stuck.panels) seen += panel + " ";
                for (const drive::Target& target : stuck.targets) seen += "[" + target.name + "] ";
                FAIL() << "stranded at step " << step << " in " << stuck.scene << ": " << seen;
            }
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
