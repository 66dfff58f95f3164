// The quests by touch: the quest screen from the HUD with its three quests and its trophies, a quest
// claimed and another skipped; a giver in Main Street whose pop-up leads into its game; a marker on
// the town map.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "driver.hpp"

namespace {

// Names need not be unique: each quest card can have its own Play button, and every exact match
// counts.
int Count(const drive::Look& look, const std::string& name) {
    return static_cast<int>(std::count_if(look.targets.begin(), look.targets.end(),
                                          [&](const drive::Target& t) { return t.name == name; }));
}

// Gives back a copy of the first match, so the result outlives the look it came from; the street
// search below passes in a temporary one. Nullopt means that no target has the name.
std::optional<drive::Target> Find(const drive::Look& look, const std::string& name) {
    for (const drive::Target& t : look.targets)
        if (t.name == name) return t;
    return std::nullopt;
}

// Reads through stof because saved values may be floats, and the cast drops the fraction: "12.9"
// gives 12. A key that was never saved counts as 0.
int Number(drive::Driver& driver, const std::string& key) {
    return static_cast<int>(std::stof(driver.Pref(key).value_or("0")));
}

class Quests : public ::testing::Test {
protected:
    // mkdtemp writes the real name over the XXXXXX, so the pattern has to be a writable array.
    // Each test gets a fresh folder and so starts without earlier saves.
    void SetUp() override {
        char pattern[] = "/tmp/knickets-quests-XXXXXX";
        folder = mkdtemp(pattern);
        launch.dataFolder = folder;
        launch.skipTutorial = true;
    }
    // The drivers are locals of the test bodies, so they are gone before their folder is deleted.
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder;
    // Two drivers started one after the other from this launch share the data folder, so the
    // second finds what the first one saved.
    drive::Launch launch;
};

}  // namespace

TEST_F(Quests, TheQuestScreenShowsThreeQuestsAndTheTrophiesAndPaysAndSkipsByTouch) {
    int requirement = 0;
    {
        // A first run only to let the game hand out its quests and to read how much the first one
        // asks. The block ends this driver before the second starts on the same saves.
        drive::Driver driver(launch);
        driver.Start();
        driver.Until("Pipwick", 10);
        driver.Wait(2);
        requirement = Number(driver, "Q_QuestSlot_Requirement_0");
        driver.Quit();
    }
    ASSERT_GT(requirement, 0) << "the long quest was given on the first visit";
    drive::Driver driver(launch);
    // Set before Start, so the game loads the quest as already finished: progress equal to the
    // requirement read in the first run.
    driver.SetPref("Q_QuestSlot_Progress_0", "float", std::to_string(requirement));  // as if it had been played
    driver.SetPref("PlayerCurrency_Gems", "int", "30");
    driver.Start();
    driver.Until("Pipwick", 10);
    driver.Wait(2);
    driver.Tap("QuestsButton");
    driver.Wait(2);
    drive::Look look = driver.LookNow();
    ASSERT_TRUE(look.HasPanel("QuestPanel"));
    // A card shows one of these three buttons, so their sum counts the cards whatever state each
    // quest is in.
    EXPECT_EQ(Count(look, "Play") + Count(look, "Claim") + Count(look, "MoreNow"), 3) << "one card per quest";
    EXPECT_EQ(Count(look, "Claim"), 1) << "the finished quest offers its gems";

    // Both values are taken before the tap, because the claim changes the slot's quest and the
    // gems.
    const std::string firstQuest = driver.Pref("Q_QuestSlot_ID_0").value_or("");
    const int gems = Number(driver, "PlayerCurrency_Gems");
    driver.Tap("Claim");
    driver.Wait(3);
    EXPECT_GT(Number(driver, "PlayerCurrency_Gems"), gems) << "the claim pays its gems";
    EXPECT_NE(driver.Pref("Q_QuestSlot_ID_0").value_or(""), firstQuest) << "and a new quest takes its place";
    // The claim can also raise the level, and that panel's button is called Claim too. It has to
    // be out of the way before Skip is tapped.
    if (driver.LookNow().HasPanel("LevelUpPanel")) {
        driver.Tap("Claim");
        driver.Wait(2);
    }

    // Read afresh: the claim put another quest in the slot, and the claim and a level-up may have
    // changed the gems. With 45 gems here, the skip must leave 35.
    const std::string nextQuest = driver.Pref("Q_QuestSlot_ID_0").value_or("");
    const int before = Number(driver, "PlayerCurrency_Gems");
    // The checks look at slot 0, so this tap has to land on the first card's Skip.
    driver.Tap("Skip");
    driver.Wait(2);
    EXPECT_EQ(Number(driver, "PlayerCurrency_Gems"), before - 10) << "a skip costs ten gems";
    EXPECT_NE(driver.Pref("Q_QuestSlot_ID_0").value_or(""), nextQuest) << "and brings another quest";
    driver.Shot((std::filesystem::temp_directory_path() / "quest-panel.png").string());

    driver.Tap("TrophiesTab");
    driver.Wait(1);
    look = driver.LookNow();
    EXPECT_EQ(Count(look, "Play"), 0) << "the quests make way for the trophies";
    // Only the words are looked for, so the count beside them may be anything.
    EXPECT_TRUE(std::any_of(look.texts.begin(), look.texts.end(), [](const std::string& t) {
        return t.find("candy rounds") != std::string::npos;
    })) << "the candy shop's trophy shows its count";
    driver.Tap("Close");
    driver.Wait(2);
    EXPECT_FALSE(driver.LookNow().HasPanel("QuestPanel"));
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

TEST_F(Quests, AGiverInMainStreetOpensItsQuestAndItsPlayButtonGoesToTheGame) {
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("Pipwick", 10);
    driver.Tap("MainStreet");
    driver.Until("Knickets_MainStreet", 10);
    driver.Wait(2);
    // The giver strolls somewhere along the street: look along it, left then right.
    constexpr int MOST_DRAGS = 20;
    constexpr int DRAGS_RIGHT = 8;
    std::optional<drive::Target> giver;
    // Looks before each drag, since both the giver and the view move, and stops once the giver is
    // between x 200 and 1080. The first eight drags go one way and up to twelve come back, so the
    // search can pass the place where it began.
    for (int drag = 0; drag < MOST_DRAGS; ++drag) {
        giver = Find(driver.LookNow(), "QuestGiver");
        if (giver && giver->x > 200 && giver->x < 1080) break;
        const int from = drag < DRAGS_RIGHT ? 900 : 400;
        const int to = drag < DRAGS_RIGHT ? 400 : 900;
        // A frame between the touches, as a finger takes its time.
        constexpr float FRAME = 1 / 60.f;
        driver.Down(0, from, 400);
        driver.Wait(FRAME);
        // The finger passes two points a third of the way apart: from 900 to 400 it goes by 733
        // and 566, and on the way back by 566 and 733.
        driver.Move(0, (from * 2 + to) / 3, 400);
        driver.Wait(FRAME);
        driver.Move(0, (from + to * 2) / 3, 400);
        driver.Wait(FRAME);
        driver.Up(0, to, 400);
        driver.Wait(2);
    }
    ASSERT_TRUE(giver) << "a giver stands in Main Street for its quest";
    driver.Tap("QuestGiver");
    driver.Wait(3);
    const drive::Look popup = driver.LookNow();
    ASSERT_TRUE(popup.HasPanel("QuestPopupPanel"));
    driver.Tap("Play");
    // The giver that was found must be the one with the candy shop's quest; another game would not
    // satisfy this wait.
    driver.Until("Knickets_CandyShop", 10);
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

TEST_F(Quests, AMarkerOnTheTownMapShowsItsQuest) {
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("Pipwick", 10);
    driver.Wait(2);
    // Kept from before the tap, so that words already on show in the town can be told from those
    // the pop-up brings.
    const drive::Look town = driver.LookNow();
    driver.Tap("QuestMarker");
    driver.Wait(3);
    drive::Look look = driver.LookNow();
    ASSERT_TRUE(look.HasPanel("QuestPopupPanel"));
    std::vector<std::string> popupWords;
    for (const std::string& text : look.texts)
        if (!town.HasText(text)) popupWords.push_back(text);
    driver.Tap("Close");
    driver.Wait(2);
    EXPECT_FALSE(driver.LookNow().HasPanel("QuestPopupPanel"));

    // The same quest as on the quest screen: its giver, what it asks, how far along and what it pays.
    driver.Tap("QuestsButton");
    driver.Wait(2);
    const drive::Look panel = driver.LookNow();
    // At least four, not all of them, because the pop-up may have words of its own that the quest
    // screen lacks.
    const auto shared = std::count_if(popupWords.begin(), popupWords.end(),
                                      [&](const std::string& text) { return panel.HasText(text); });
    EXPECT_GE(shared, 4) << "the marker's quest, up close";
    driver.Tap("Close");
    driver.Wait(2);
    driver.Tap("MainStreet");
    driver.Until("Knickets_MainStreet", 10);
    EXPECT_EQ(driver.Faults(), 0) << "the town's camera is free again afterwards";
    driver.Quit();
}

TEST_F(Quests, AQuestDoneIsClaimedFromItsMarkerAndASecondTapPaysNothingMore) {
    int requirement = 0;
    {
        // As in the quest screen's test, a first run finds out what the quest asks, here for slot
        // 1.
        drive::Driver driver(launch);
        driver.Start();
        driver.Until("Pipwick", 10);
        driver.Wait(2);
        requirement = Number(driver, "Q_QuestSlot_Requirement_1");
        driver.Quit();
    }
    ASSERT_GT(requirement, 0);
    drive::Driver driver(launch);
    driver.SetPref("Q_QuestSlot_Progress_1", "float", std::to_string(requirement));  // the candy quest, done
    driver.Start();
    driver.Until("Pipwick", 10);
    driver.Wait(2);
    const int gems = Number(driver, "PlayerCurrency_Gems");
    driver.Tap("QuestMarker");
    driver.Wait(3);
    const drive::Look popup = driver.LookNow();
    ASSERT_TRUE(popup.HasPanel("QuestPopupPanel"));
    // The reward is the text that begins with this mark; rfind from position 0 matches only at the
    // start. Cutting the mark off "<sprite name=Gem> 5" leaves "5".
    const std::string gemMark = "<sprite name=Gem> ";
    const auto rewardText = std::find_if(popup.texts.begin(), popup.texts.end(),
                                         [&](const std::string& t) { return t.rfind(gemMark, 0) == 0; });
    ASSERT_NE(rewardText, popup.texts.end()) << "the pop-up shows what the quest pays";
    const int reward = std::stoi(rewardText->substr(gemMark.size()));
    driver.Tap("Claim");
    // Either outcome is fine: the button is gone and Tap throws, or the tap still lands and the
    // sum below shows whether it paid again. With a reward of 5, a second payment would make 10
    // and fail.
    try {
        driver.Tap("Claim");  // a quick second tap while the pop-up goes away
    } catch (const drive::DriveError&) {
        // Already gone: nothing more to tap.
    }
    driver.Wait(3);
    const int paid = Number(driver, "PlayerCurrency_Gems") - gems;
    EXPECT_EQ(paid, reward) << "the claim pays what it said, once";
    EXPECT_FALSE(driver.LookNow().HasPanel("QuestPopupPanel"));
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}
