// Quests as a player meets them: progress from the games, claims that pay once, and days that pass.
#include "progression/quests/quest_controller.hpp"

#include "engine/scene/object.hpp"
#include "framework/localization/localization.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/trophies/trophies.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "progression_fixture.hpp"

using namespace knickets;

namespace {

// One persistent quest and three dailies, so an expired daily always has another row to take.
constexpr const char* SHEET =
    "description\tobjectiveType\tscenes\tobjectiveCategory\tobjectiveResetType\tobjectiveCardinality\t"
    "objectiveCondition\ttiers\tgemReward\n"
    "play\tCommon_PlayGame\tNone\tPersistent\tCumulative\tPlural\tNone\t3 5\t5\n"
    "candy\tCandyStore_RequestedCandy\tCandyShop\tDaily\tSingleRun\tPlural\tNone\t10 20\t3\n"
    "coins\tCommon_Coin\tCandyShop\tDaily\tCumulative\tPlural\tNone\t20 40\t3\n"
    "gift\tCommon_OpenGift\tNone\tDaily\tCumulative\tPlural\tNone\t1 2\t2\n";

class QuestTest : public ProgressionTest {
protected:
    QuestController& Start(const std::string& sheet = SHEET) {
        Economy();
        engine::Object& root = Root("Services");
        auto& quests = root.Add<QuestController>();
        quests.UseSheet(Quests::Parse(sheet));
        RunFrames(2);
        return quests;
    }
    void Restart() {
        engine::Engine::Shutdown();
        Reopen();
        engine::SceneManager::Load("Test");
    }

    static QuestSlot* SlotHolding(QuestController& quests, const std::string& id) {
        for (int i = 0; i < QuestController::SLOT_COUNT; ++i)
            if (QuestSlot* slot = quests.GetQuestSlot(i); slot && slot->QuestID() == id) return slot;
        return nullptr;
    }
};

TEST_F(QuestTest, SlotsFillFromTheSheetAndAskTheFirstStepOfTheirTier) {
    QuestController& quests = Start();
    QuestSlot* persistent = quests.GetQuestSlot(0);
    ASSERT_NE(persistent->Quest(), nullptr);
    EXPECT_EQ(persistent->QuestID(), "None-Common_PlayGame-0");
    EXPECT_EQ(persistent->Requirement(), 3);
    EXPECT_NE(quests.GetQuestSlot(1)->Quest(), nullptr);
    EXPECT_NE(quests.GetQuestSlot(2)->Quest(), nullptr);
    EXPECT_NE(quests.GetQuestSlot(1)->QuestID(), quests.GetQuestSlot(2)->QuestID());
    EXPECT_NE(quests.GetQuestSlot(1)->QuestGiver(), quests.GetQuestSlot(2)->QuestGiver());
    EXPECT_EQ(quests.GetQuestSlot(3)->Quest(), nullptr) << "no event runs, so the event slot stays shut";
}

TEST_F(QuestTest, APlayInAGameCountsForTheGameItsStreetAndTheTown) {
    QuestController& quests = Start();
    std::vector<Scenes> credited;
    quests.OnAddProgress.Add([&](ObjectiveType, Scenes scene, float) { credited.push_back(scene); });
    quests.AddProgress(ObjectiveType::Common_PlayGame, Scenes::CandyShop, 1);
    EXPECT_EQ(credited, (std::vector<Scenes>{Scenes::CandyShop, Scenes::MainStreet, Scenes::None}));
    EXPECT_FLOAT_EQ(quests.GetQuestSlot(0)->Progress(), 1);

    credited.clear();
    quests.AddProgress(ObjectiveType::Common_PlayGame, 1);
    EXPECT_EQ(credited, std::vector<Scenes>{Scenes::None}) << "a town-wide report counts once";
    EXPECT_FLOAT_EQ(quests.GetQuestSlot(0)->Progress(), 2);
}

TEST_F(QuestTest, ReportsThatNameNoObjectiveOrNoGameAreRefused) {
    QuestController& quests = Start();
    EXPECT_THROW(quests.AddProgress(ObjectiveType::None, 1), std::invalid_argument);
    EXPECT_THROW(quests.AddProgress(ObjectiveType::CandyStore_RequestedCandy, 1), std::invalid_argument);
    EXPECT_THROW(quests.ResetProgress(ObjectiveResetType::Cumulative), std::invalid_argument);
}

TEST_F(QuestTest, ReportsBeforeTheSlotsExistAreDroppedWithAnError) {
    engine::Object& root = Root("Services");
    auto& quests = root.Add<QuestController>();  // awake, but its first frame has not come
    quests.AddProgress(ObjectiveType::Common_PlayGame, 1);
    EXPECT_TRUE(Logged("Quest slots are not loaded yet", engine::LogLevel::Error));
}

TEST_F(QuestTest, ACompleteQuestIsClaimedOnceAndItsSlotRefills) {
    QuestController& quests = Start();
    QuestSlot& slot = *quests.GetQuestSlot(0);
    quests.ClaimSlot(slot);
    EXPECT_NE(slot.Status(), QuestStatus::Claimed) << "an unfinished quest cannot be claimed";

    quests.AddProgress(ObjectiveType::Common_PlayGame, 3);
    EXPECT_TRUE(slot.IsComplete());
    EXPECT_EQ(quests.NotificationCount.Value(), 3) << "the finished quest and two unseen dailies";
    int reloads = 0;
    quests.OnReloadSlots.Add([&] { ++reloads; });
    quests.ClaimSlot(slot);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(slot.Status(), QuestStatus::Claimed);
    EXPECT_TRUE(slot.IsEmpty()) << "its only row was just claimed, so it waits for another";
    EXPECT_EQ(quests.NotificationCount.Value(), 2);

    quests.ClaimSlot(slot);  // the second tap on a button that is going away
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(quests.NotificationCount.Value(), 2);
}

TEST_F(QuestTest, ADailyQuestRunsOutAtFourTheNextMorningUnlessItIsDone) {
    SetClock(2026, 3, 10, 23, 59);
    QuestController& quests = Start();
    QuestSlot& daily = *quests.GetQuestSlot(1);
    const std::string first = daily.QuestID();
    const engine::DateTime started = daily.StartDate();

    SetClock(2026, 3, 11, 3, 59);
    RunFrames(1);
    EXPECT_EQ(daily.StartDate(), started);

    SetClock(2026, 3, 11, 4, 1);
    RunFrames(1);
    EXPECT_NE(daily.StartDate(), started) << "a fresh quest took the slot";
    EXPECT_NE(daily.QuestID(), first);
    EXPECT_EQ(daily.Status(), QuestStatus::None);

    // A finished one waits for its claim, however late it gets.
    QuestSlot& other = *quests.GetQuestSlot(2);
    const std::string kept = other.QuestID();
    other.SetProgress(static_cast<float>(other.Requirement()));
    SetClock(2026, 3, 13, 9, 0);
    RunFrames(1);
    EXPECT_EQ(other.QuestID(), kept);
    EXPECT_TRUE(other.IsComplete());
}

TEST_F(QuestTest, SlotsAndProgressOutliveARestart) {
    {
        QuestController& quests = Start();
        quests.AddProgress(ObjectiveType::Common_PlayGame, 2);
    }
    Restart();
    QuestController& quests = Start();
    EXPECT_EQ(quests.GetQuestSlot(0)->QuestID(), "None-Common_PlayGame-0");
    EXPECT_FLOAT_EQ(quests.GetQuestSlot(0)->Progress(), 2);
    EXPECT_EQ(quests.GetQuestSlot(0)->Requirement(), 3);
}

TEST_F(QuestTest, OpeningTheGameOnTheNextDayCountsTheStreak) {
    QuestController& quests = Start();
    RunFrames(70);  // the streak check waits a second
    EXPECT_TRUE(QFPlayerPrefs::HasKey("LastDateOpened")) << "the first day is stored, or no streak could count";

    Restart();
    SetClock(2026, 3, 11, 9, 0);
    QuestController& next = Start();
    int newDays = 0;
    next.OnAddProgress.Add([&](ObjectiveType type, Scenes, float) { newDays += type == ObjectiveType::Common_NewDay; });
    RunFrames(70);
    EXPECT_EQ(newDays, 1);

    Restart();
    QuestController& again = Start();  // the same day once more: no second streak day
    int repeats = 0;
    again.OnAddProgress.Add(
        [&](ObjectiveType type, Scenes, float) { repeats += type == ObjectiveType::Common_NewDay; });
    RunFrames(70);
    EXPECT_EQ(repeats, 0);
    (void)quests;
}

TEST_F(QuestTest, ASingleRunResetClearsOnlyUnfinishedSingleRunQuests) {
    QuestController& quests = Start();
    QuestSlot* candy = SlotHolding(quests, "CandyShop-CandyStore_RequestedCandy-1");
    ASSERT_NE(candy, nullptr) << "the seeded draw gives the candy quest a daily slot";
    QuestSlot* persistent = quests.GetQuestSlot(0);
    quests.AddProgress(ObjectiveType::Common_PlayGame, 1);
    quests.AddProgress(ObjectiveType::CandyStore_RequestedCandy, Scenes::CandyShop, 4);
    EXPECT_FLOAT_EQ(candy->Progress(), 4);
    quests.ResetProgress(ObjectiveResetType::SingleRun);
    EXPECT_FLOAT_EQ(persistent->Progress(), 1);
    EXPECT_FLOAT_EQ(candy->Progress(), 0);
}

TEST_F(QuestTest, DuringTheTutorialItsQuestsComeOneAtATimeInTheFirstSlot) {
    Economy();
    engine::Object& root = Root("Services");
    auto& tutorial = root.Add<TutorialManager>();  // a new player: the tutorial is still to come
    auto& quests = root.Add<QuestController>();
    quests.UseSheet(Quests::Parse(std::string(SHEET) +
                                  "t1\tCommon_PlayGame\tCandyShop\tTutorial\tCumulative\tSingular\tNone\t1 1\t5\n"
                                  "t2\tCommon_UnlockShop\tNone\tTutorial\tCumulative\tSingular\tNone\t1 1\t5\n"));
    RunFrames(2);
    ASSERT_TRUE(tutorial.IsTutorialActive());
    QuestSlot& first = *quests.GetQuestSlot(0);
    EXPECT_EQ(first.QuestID(), "CandyShop-Common_PlayGame-0");
    EXPECT_EQ(quests.GetQuestSlot(1)->Quest(), nullptr) << "no daily quests to distract a new player";

    quests.AddProgress(ObjectiveType::Common_PlayGame, Scenes::CandyShop, 1);
    quests.ClaimSlot(first);
    RunFrames(1);
    EXPECT_EQ(tutorial.TutorialQuestIndex(), 1);
    EXPECT_EQ(first.QuestID(), "None-Common_UnlockShop-0") << "the next of the tutorial's quests";
}

TEST(QuestNumbers, RequirementsStepThroughTheirTierAndRoundToTwoFigures) {
    struct Case {
        std::vector<int> tiers;
        int levelTier;
        int counter;
        int requirement;
        int counterAfter;
    };
    const std::vector<Case> cases{
        {{10, 20, 30, 50}, 0, 0, 10, 1},
        {{10, 20, 30, 50}, 0, 1, 15, 2},
        {{10, 20, 30, 50}, 0, 2, 20, 3},
        {{10, 20, 30, 50}, 0, 9, 20, 3},  // a counter from a higher tier is held to this one
        {{10, 20, 30, 50}, 1, 0, 30, 4},  // a new tier starts at its low value
        {{10, 20, 30, 50}, 1, 7, 50, 6},
        {{10, 20}, 3, 0, 10, 10},       // one pair serves every tier
        {{}, 0, 0, 0, 1},               // no pair: done at once
        {{1200, 1300}, 0, 1, 1200, 2},  // 1250 rounds to even
    };
    for (const Case& c : cases) {
        int counter = c.counter;
        EXPECT_EQ(QuestController::NextRequirement(c.tiers, c.levelTier, counter), c.requirement);
        EXPECT_EQ(counter, c.counterAfter);
    }
    for (auto [raw, pretty] :
         std::vector<std::pair<float, int>>{{0, 0}, {99, 99}, {105, 100}, {115, 120}, {1350, 1400}})
        EXPECT_EQ(QuestController::PrettyRound(raw), pretty) << raw;
    for (auto [level, tier] : std::vector<std::pair<int, int>>{{1, 0}, {10, 0}, {11, 1}, {70, 4}, {71, 5}, {200, 5}})
        EXPECT_EQ(QuestController::LevelTierIndex(level), tier) << level;
    EXPECT_EQ(QuestController::GetProgressString(ObjectiveResetType::Cumulative, 1500, 12.7f), "12/1,500");
    EXPECT_EQ(
        QuestController::GetRequirementTerm(ObjectiveType::Common_PlayGame, Scenes::CakeDrop,
                                            ObjectiveResetType::Cumulative, ObjectiveCardinality::Plural, "/Short"),
        "Objectives/CakeDrop/Common_PlayGame/Cumulative/Plural/Short");
}

}  // namespace

namespace {

TEST(QuestSheet, TheShippedSheetsReadWholeAndEveryRowHasItsWords) {
    // The real sheets, as the game ships them.
    const auto quests = engine::Assets::Text(Quests::PATH);
    ASSERT_TRUE(quests.has_value());
    const Quests sheet = Quests::Parse(*quests);
    EXPECT_GE(sheet.dataArray.size(), 10u);
    ASSERT_TRUE(Localization::Load());
    int tutorialRows = 0;
    for (const QuestsData& row : sheet.dataArray) {
        EXPECT_EQ(row.tiers.size() % 2, 0u) << row.ID();
        EXPECT_NE(QuestController::GetRequirementString(row.objectiveType, row.scenes, row.objectiveResetType,
                                                        row.objectiveCardinality, 3, ""),
                  "")
            << row.ID();
        tutorialRows += row.objectiveCategory == ObjectiveCategory::Tutorial;
    }
    EXPECT_EQ(tutorialRows, 3);
}

}  // namespace

namespace {

TEST(TrophySheet, EveryTrophyHasFourTiersAndItsWords) {
    const auto text = engine::Assets::Text(Trophies::PATH);
    ASSERT_TRUE(text.has_value());
    const Trophies sheet = Trophies::Parse(*text);
    ASSERT_TRUE(Localization::Load());
    std::map<std::string, int> tiers;
    for (const TrophiesData& row : sheet.dataArray) {
        ++tiers[row.trophyID];
        for (const char* postfix : {"", "/Short"})
            EXPECT_NE(QuestController::GetRequirementString(row.objectiveType, row.scenes, row.objectiveResetType,
                                                            row.objectiveCardinality, row.requirement, postfix),
                      "")
                << row.trophyID << postfix;
    }
    for (const char* game : {"CandyShop", "Cookaroo"}) EXPECT_EQ(tiers[game], 4) << game;
}

}  // namespace
