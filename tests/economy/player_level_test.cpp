/*
 * Follows a level-up from experience to payout. The controller gathers experience, the panel opens
 * some frames later and holds the rewards, and the level, the surplus and the payment move when
 * they are claimed by tap, back key or closing the game. Tests therefore run frames between adding
 * experience and looking at the panel. A level already earned at start is paid without the panel.
 */
#include <filesystem>

#include "economy/profile/level_up_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/panels/panel_fixture.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

using namespace knickets;

namespace {

// Row N: what leaving level N takes and what reaching it pays (level, xp, gems, furniture, coins, keys).
std::vector<LevellingData> Sheet() {
    // Leaving level 1 takes 100 experience, and reaching level 2 pays 5 gems, 30 coins and 2 keys.
    return {{0, 10, 0, 0, 0, 0}, {1, 100, 0, 0, 0, 0}, {2, 100, 5, 0, 30, 2}, {3, 120, 7, 3, 35, 3}};
}

}  // namespace

// Builds on the panel fixture, so it opens a preference store of its own in a scratch folder,
// before the services are added, and fills by hand the labels and groups the panel writes to.
class LevelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // mkdtemp writes the folder's real name over the X's, so the pattern has to be a writable
        // array and not a string literal.
        char pattern[] = "/tmp/knickets-levels-XXXXXX";
        folder = mkdtemp(pattern);
        ASSERT_TRUE(engine::Preferences::Open(folder));
        QFPlayerPrefs::Init();
        engine::Object& services = Root("Services");
        services.Add<PlayerController>();
        services.Add<PlayerCurrency>();
        levels = &Root("Levels").Add<PlayerLevelController>();
        levels->UseLevels(Sheet());
        panel = &MakePanel<LevelUpPanel>("LevelUpPanel", PanelShowType::Modal);
        for (int g = 0; g < LevelUpPanel::GroupCount; ++g) {
            engine::Object& group = panel->Host().AddChild("Group" + std::to_string(g));
            panel->rewardGroups[g] = group;
            panel->rewardTexts[g] = group.Add<engine::Text>();
        }
        panel->levelText = panel->Host().Add<engine::Text>();
        Reload();
        RunFrames(1);  // the controller starts, with nothing to catch up on
    }
    // The base fixture is torn down while the store is still open, and the folder is deleted after
    // the store has closed.
    void TearDown() override {
        PanelTest::TearDown();
        engine::Preferences::Close();
        std::filesystem::remove_all(folder);
    }
    void Claim() {
        panel->ClaimRewards();
        RunFrames(3);
    }
    int Gems() { return PlayerCurrency::Instance()->Gems.Value(); }
    int Keys() { return PlayerCurrency::Instance()->Keys.Value(); }

    std::string folder;
    PlayerLevelController* levels = nullptr;
    LevelUpPanel* panel = nullptr;
};

TEST_F(LevelTest, SurplusExperienceCarriesIntoTheNextLevel) {
    int heard = 0;
    levels->OnPlayerExperience.Add([&] { ++heard; });
    // 95 is short of the 100 that level 1 takes; 10 more makes 105, and the 5 left over count
    // towards level 3.
    levels->AddExperience(95);
    EXPECT_FALSE(panel->LeveledUp());
    levels->AddExperience(10);
    EXPECT_EQ(heard, 2);
    RunFrames(2);
    ASSERT_TRUE(panel->Host().ActiveSelf());
    EXPECT_EQ(panel->levelText->text, "2");
    EXPECT_EQ(panel->rewardTexts[LevelUpPanel::GemGroup]->text, "+5");
    EXPECT_FALSE(panel->rewardGroups[LevelUpPanel::FurnitureGroup]->ActiveSelf());
    EXPECT_EQ(levels->CurrentLevel(), 1) << "the level waits for the claim";

    Claim();
    Claim();  // a second tap while the panel hides pays nothing more
    EXPECT_EQ(levels->CurrentLevel(), 2);
    EXPECT_EQ(levels->CurrentExperience(), 5);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Keys(), 2);
    EXPECT_FALSE(panel->Host().ActiveSelf());
    EXPECT_EQ(QFPlayerPrefs::GetInt("Player_CurrentLevel"), 2);
    EXPECT_EQ(QFPlayerPrefs::GetInt("Player_Experience"), 5);
}

TEST_F(LevelTest, ALevelUpWaitingIsNotReplacedAndTheBackKeyClaimsIt) {
    levels->AddExperience(100);
    RunFrames(2);
    // The waiting panel ignores this call and keeps its 5 gems, so the first reward is not lost.
    panel->InitialiseShow(9, 1, 1, 1, 0);  // a second level-up while one waits
    EXPECT_EQ(panel->Gems(), 5);
    PressBack();
    RunFrames(3);
    EXPECT_EQ(levels->CurrentLevel(), 2);
    EXPECT_EQ(levels->CurrentExperience(), 0);
    EXPECT_EQ(Gems(), 5);
    EXPECT_FALSE(panel->LeveledUp());
}

TEST_F(LevelTest, PastTheSheetTheLastRowPaysAndExperienceStops) {
    // The sheet ends at row 3, so level 7 pays that row: 7 gems, and its furniture figure of 3
    // still shows as one piece.
    levels->SetLevel(7);  // support: straight to level 7 on the claim
    RunFrames(2);
    EXPECT_EQ(panel->levelText->text, "7");
    EXPECT_EQ(panel->Gems(), 7);
    EXPECT_EQ(panel->rewardTexts[LevelUpPanel::FurnitureGroup]->text, "+1");  // one piece, whatever the sheet says
    Claim();
    EXPECT_EQ(levels->CurrentLevel(), 7);
    EXPECT_EQ(levels->CurrentExperience(), 0);
    int heard = 0;
    levels->OnPlayerExperience.Add([&] { ++heard; });
    // Beyond the last row there is no next level to fill, so the gain is dropped and listeners are
    // not called.
    levels->AddExperience(50);
    EXPECT_EQ(levels->CurrentExperience(), 0);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(levels->DidPlayerLevelUp());
    EXPECT_FLOAT_EQ(levels->NormalizedExperience(), 0.f);
}

TEST_F(LevelTest, ClosingTheGameOnALevelUpStillPaysIt) {
    PlayerController::Instance()->LoadPreferences();
    levels->AddExperience(100);
    RunFrames(2);
    // No frames run after this call: the claim, the coins and the save have to be done by the time
    // it returns.
    panel->OnAppQuit();
    EXPECT_EQ(levels->CurrentLevel(), 2);
    EXPECT_EQ(PlayerController::Instance()->TotalCoins(), 30);
    EXPECT_EQ(QFPlayerPrefs::GetInt("total_coins"), 30);
    EXPECT_EQ(Gems(), 5);
}

TEST_F(LevelTest, ALevelReachedWhileClosedIsPaidAtTheNextStart) {
    PlayerController::Instance()->LoadPreferences();
    QFPlayerPrefs::SetInt("Player_CurrentLevel", 2);
    // Level 2 takes 100 to leave, so 130 gives level 3 with 30 over, and row 3 pays 35 coins, 7
    // gems and 3 keys.
    QFPlayerPrefs::SetInt("Player_Experience", 130);
    engine::Object& later = Root("Later");
    // A fresh controller reads the stored level, as the next run's would.
    engine::Destroy(levels->Host());
    RunFrames(1);
    PlayerLevelController& next = later.Add<PlayerLevelController>();
    // The sheet has to be in place before the next frame, because Start does the catching up.
    next.UseLevels(Sheet());
    RunFrames(1);  // Start
    EXPECT_EQ(next.CurrentLevel(), 3);
    EXPECT_EQ(next.CurrentExperience(), 30);
    EXPECT_EQ(PlayerController::Instance()->TotalCoins(), 35);  // no meter yet: straight into the profile
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(Keys(), 3);
    EXPECT_FALSE(panel->Host().ActiveSelf()) << "no panel at start";
}
