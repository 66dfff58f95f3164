// Trophies climb their four tiers from the same reports as quests, and pay for each tier once.
#include "progression/trophies/trophy_controller.hpp"

#include "engine/scene/object.hpp"
#include "progression/account/code_controller.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/trophies/trophy_slot.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "progression_fixture.hpp"

using namespace knickets;

namespace {

constexpr const char* HEADER =
    "trophyID\tdescription\tobjectiveType\tscenes\ttrophyTierType\tobjectiveResetType\tobjectiveCardinality\t"
    "requirement\tisMystery\n";

std::string Row(const std::string& id, const std::string& type, const std::string& scene, const std::string& tier,
                const std::string& reset, int requirement, bool mystery = false) {
    return id + "\t-\t" + type + "\t" + scene + "\t" + tier + "\t" + reset + "\tPlural\t" +
           std::to_string(requirement) + "\t" + (mystery ? "yes" : "no") + "\n";
}

class TrophyTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        std::string sheet = HEADER;
        for (auto [tier, need] : {std::pair{"Bronze", 10}, {"Silver", 50}, {"Gold", 100}, {"Ultimate", 200}})
            sheet += Row("CandyShop", "Common_PlayGame", "CandyShop", tier, "Ongoing", need);
        for (auto [tier, need] : {std::pair{"Bronze", 5}, {"Silver", 10}, {"Gold", 20}, {"Ultimate", 40}})
            sheet += Row("Coins", "Common_Coin", "None", tier, "Cumulative", need, std::string(tier) == "Bronze");
        // No gold tier: the trophy ends after silver.
        sheet += Row("Broken", "Common_Score", "CandyShop", "Bronze", "Cumulative", 1);
        sheet += Row("Broken", "Common_Score", "CandyShop", "Silver", "Cumulative", 2);
        sheet += Row("Broken", "Common_Score", "CandyShop", "Ultimate", "Cumulative", 3);
        Economy();
        engine::Object& root = Root("Services");
        quests = &root.Add<QuestController>();
        quests->UseSheet({});
        trophies = &root.Add<TrophyController>();
        trophies->BuildTrophies(Trophies::Parse(sheet));
        RunFrames(2);
    }

    QuestController* quests = nullptr;
    TrophyController* trophies = nullptr;
};

TEST_F(TrophyTest, TrophiesAreGroupedByIdInSheetOrderAndABrokenRunEndsItsTrophy) {
    ASSERT_EQ(trophies->TrophyCount(), 3);
    EXPECT_EQ(trophies->GetTrophySlot(0)->TrophyID(), "CandyShop");
    EXPECT_EQ(trophies->GetTrophySlotByID("Coins"), trophies->GetTrophySlot(1));
    EXPECT_EQ(trophies->GetTrophySlotByID("Nothing"), nullptr);
    TrophySlot& broken = *trophies->GetTrophySlotByID("Broken");
    EXPECT_TRUE(Logged("Trophy (Broken) is invalid", engine::LogLevel::Error));
    EXPECT_NE(broken.Tier(1), nullptr);
    EXPECT_EQ(broken.Tier(2), nullptr);
    EXPECT_EQ(broken.Tier(3), nullptr);
}

TEST_F(TrophyTest, AGameReportFillsTheGamesTrophyAndTheTownsButNotAnother) {
    quests->AddProgress(ObjectiveType::Common_Coin, Scenes::CandyShop, 7);
    EXPECT_FLOAT_EQ(trophies->GetTrophySlotByID("Coins")->RawProgress(), 7) << "counted once, for the whole town";
    quests->AddProgress(ObjectiveType::Common_PlayGame, Scenes::Cookaroo, 1);
    EXPECT_FLOAT_EQ(trophies->GetTrophySlotByID("CandyShop")->RawProgress(), 0);
    quests->AddProgress(ObjectiveType::Common_PlayGame, Scenes::CandyShop, 1);
    EXPECT_FLOAT_EQ(trophies->GetTrophySlotByID("CandyShop")->RawProgress(), 1);
}

TEST_F(TrophyTest, AnOngoingTrophyCarriesItsCountUpEveryTierAndStopsAfterTheLast) {
    TrophySlot& candy = *trophies->GetTrophySlotByID("CandyShop");
    quests->AddProgress(ObjectiveType::Common_PlayGame, Scenes::CandyShop, 12);
    EXPECT_TRUE(candy.IsComplete());
    EXPECT_EQ(trophies->NotificationCount.Value(), 1);
    trophies->ClaimSlot(candy);
    EXPECT_EQ(candy.TrophyTierIndex(), 1);
    EXPECT_FLOAT_EQ(candy.RawProgress(), 12) << "the twelve rounds still count toward silver";
    EXPECT_EQ(trophies->NotificationCount.Value(), 0);

    quests->AddProgress(ObjectiveType::Common_PlayGame, Scenes::CandyShop, 500);
    for (int claim = 0; claim < 3; ++claim) trophies->ClaimSlot(candy);
    EXPECT_TRUE(candy.IsEmpty());
    EXPECT_EQ(candy.TrophyTierIndex(), 4);
    trophies->ClaimSlot(candy);  // nothing left to claim
    EXPECT_EQ(candy.TrophyTierIndex(), 4);
}

TEST_F(TrophyTest, AMysteryShowsQuestionMarksUntilItsFirstTierIsDone) {
    TrophySlot& coins = *trophies->GetTrophySlotByID("Coins");
    EXPECT_TRUE(coins.IsHidden());
    EXPECT_EQ(coins.ProgressString(), "<size=30>???");
    quests->AddProgress(ObjectiveType::Common_Coin, 5);
    EXPECT_FALSE(coins.IsHidden());
    trophies->ClaimSlot(coins);
    EXPECT_FLOAT_EQ(coins.RawProgress(), 0) << "a cumulative trophy starts its next tier afresh";
}

TEST_F(TrophyTest, NothingCountsTowardsATrophyWhileTheTutorialRuns) {
    auto& tutorial = Root("Tutorial").Add<TutorialManager>();  // a new player
    RunFrames(1);
    ASSERT_TRUE(tutorial.IsTutorialActive());
    quests->AddProgress(ObjectiveType::Common_PlayGame, Scenes::CandyShop, 3);
    EXPECT_FLOAT_EQ(trophies->GetTrophySlotByID("CandyShop")->RawProgress(), 0);
}

TEST(SupportCodes, OnlyAReadableRecordGivesAnything) {
    const auto vals = CodeController::ReadSupportVals(R"({"gems": 50, "keys": 0, "playerLevel": 0})");
    ASSERT_TRUE(vals.has_value());
    EXPECT_EQ(vals->gems, 50);
    EXPECT_EQ(vals->keys, 0);
    EXPECT_EQ(CodeController::ReadSupportVals(R"({"playerLevel": 7})")->playerLevel, 7);
    EXPECT_EQ(CodeController::ReadSupportVals(R"({"gems": 5})")->keys, 0) << "a missing member is 0";
    for (const char* broken : {"", "not json", "[1, 2]", "{\"gems\": "})
        EXPECT_FALSE(CodeController::ReadSupportVals(broken).has_value()) << broken;
}

}  // namespace
