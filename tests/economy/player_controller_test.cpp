/*
 * Drives the player profile through load, change, save and reload, then the coin meter that turns
 * coins into blind boxes. Loading is more than reading: it also counts a session and, on a new
 * store, records the first play time. AddServices has to run first, because Profile() dereferences
 * the controller's instance.
 */
#include "economy_fixture.hpp"

using namespace knickets;

TEST_F(EconomyTest, NewPlayerStartsAtTheFirstBoxWithAFreshSession) {
    AddServices();
    Profile().LoadPreferences();
    EXPECT_EQ(Profile().PlayerBlindBoxUnlockCount(), 1);
    EXPECT_EQ(Profile().CurrentSession(), 1);
    EXPECT_EQ(Profile().PlayerName(), "");
    EXPECT_EQ(Profile().TotalCoins(), 0);
    EXPECT_TRUE(Profile().PlayedGames().empty());
    // The empty name counts as unlocked although nothing has been unlocked yet.
    EXPECT_TRUE(Profile().HasUnlockedBackground(""));
    EXPECT_EQ(Profile().PlayerAgeDays(), 0);
    EXPECT_TRUE(QFPlayerPrefs::HasKey(PlayerController::playerFirstPlayTimePrefs));
}

TEST_F(EconomyTest, ProfileIsSavedUnderItsOwnKeys) {
    AddServices();
    PlayerController& p = Profile();
    p.LoadPreferences();
    p.SetPlayerBlindBoxUnlockCount(4);
    p.SetTotalCoins(37);
    p.SetTotalGems(3);
    p.SetTotalRounds(12);
    p.SetTotalRoundsBonus(45);
    p.SetPlayerName("Ada");
    p.SetProgress(0.37f);
    p.SetGameUnlockFasionBoutique(true);
    p.SetGamePromotedCookaroo(true);
    // Marks and unlocks may be repeated: playing the same place twice is one flag, and the second
    // "beach" below is not added to the list again.
    p.MarkGamesAsPlayed(Scenes::CandyShop);
    p.MarkGamesAsPlayed(Scenes::CandyShop);
    p.MarkGameAsVisited(Scenes::MiniGolf);
    p.UnlockBackground("beach");
    p.UnlockBackground("space");
    p.UnlockBackground("beach");
    p.SavePreferences();
    Reopen();

    EXPECT_EQ(QFPlayerPrefs::GetInt("current_level"), 4);
    EXPECT_EQ(QFPlayerPrefs::GetInt("current_session"), 1);
    EXPECT_EQ(QFPlayerPrefs::GetInt("total_coins"), 37);
    EXPECT_EQ(QFPlayerPrefs::GetInt("total_gems"), 3);
    EXPECT_EQ(QFPlayerPrefs::GetInt("total_rounds"), 12);
    EXPECT_EQ(QFPlayerPrefs::GetInt("total_rounds_bonus"), 45);
    EXPECT_EQ(QFPlayerPrefs::GetString("player_name"), "Ada");
    EXPECT_FLOAT_EQ(QFPlayerPrefs::GetFloat("progress"), 0.37f);
    // The default of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(QFPlayerPrefs::GetInt("game_unlock_fasion_boutique", -1), 1);
    EXPECT_EQ(QFPlayerPrefs::GetInt("game_unlock_item_hunt", -1), 0);
    EXPECT_EQ(QFPlayerPrefs::GetInt("game_promoted_glimmie_dash", -1), 0);
    EXPECT_EQ(QFPlayerPrefs::GetInt("game_promoted_cookaroo", -1), 1);
    EXPECT_EQ(QFPlayerPrefs::GetInt("PLAYED_CandyShop", -1), 1);
    EXPECT_EQ(QFPlayerPrefs::GetInt("VISITED_CandyShop", -1), 0);
    EXPECT_EQ(QFPlayerPrefs::GetInt("VISITED_MiniGolf", -1), 1);
    EXPECT_EQ(QFPlayerPrefs::GetInt("PLAYED_HushletsStreet", -1), 0);  // every place has both flags
    EXPECT_EQ(QFPlayerPrefs::GetString("unlocked_backgrounds"), "beach,space,");

    p.LoadPreferences();
    // The first load made this session 1 and the save stored it, so the second load makes it 2.
    EXPECT_EQ(p.CurrentSession(), 2);
    EXPECT_EQ(p.TotalRoundsBonus(), 45);
    // Rounds and bonus rounds are added together: 12 + 45 = 57.
    EXPECT_EQ(p.RoundProgress(), 57);
    EXPECT_TRUE(p.GameUnlockFasionBoutique());
    EXPECT_TRUE(p.HasGameBeenPlayed(Scenes::CandyShop));
    EXPECT_TRUE(p.HasGameBeenVisited(Scenes::MiniGolf));
    // The stored list ends in a comma, which must not come back as a third, empty name.
    EXPECT_EQ(p.UnlockedBackgrounds(), (std::vector<std::string>{"beach", "space"}));
}

TEST_F(EconomyTest, ReloadOnlyAddsToThePlacesPlayed) {
    AddServices();
    QFPlayerPrefs::SetString("player_name", "My Knickets");  // what older saves wrote for no name
    QFPlayerPrefs::SetBool("PLAYED_Glazelle", true);
    Profile().LoadPreferences();
    EXPECT_EQ(Profile().PlayerName(), "");
    // With its key gone, Glazelle stays in the list from the first load, and Cookaroo is added
    // after it.
    QFPlayerPrefs::DeleteKey("PLAYED_Glazelle");
    QFPlayerPrefs::SetBool("PLAYED_Cookaroo", true);
    Profile().LoadPreferences();
    EXPECT_EQ(Profile().PlayedGames(), (std::vector<Scenes>{Scenes::Glazelle, Scenes::Cookaroo}));
}

TEST_F(EconomyTest, MeterTakesWholeBoxesAndLeavesTheRest) {
    AddServices();
    PlayerController& p = Profile();
    struct Case {
        int coins, gained;
        bool autoUnlock;
        bool unlocked;
        int left, countAfter;
        float previous, updated;
    };
    // A box takes 100 coins. In the second row 240 + 10 = 250 pays for two boxes and leaves 50,
    // yet the unlock count rises by one. Without auto unlock the 120 coins stay and the meter
    // reads 1.2, so progress is not capped at 1.
    const Case cases[] = {
        {95, 10, true, true, 5, 2, 0.95f, 0.05f},
        {240, 10, true, true, 50, 2, 2.4f, 0.5f},  // two boxes, one more count
        {110, 10, false, false, 120, 1, 1.1f, 1.2f},
        {10, 89, true, false, 99, 1, 0.1f, 0.99f},
    };
    // One controller serves all rows, so the unlocked flag has to be cleared by a check that
    // unlocks nothing: the third row follows one that set it.
    for (const Case& c : cases) {
        p.SetPlayerBlindBoxUnlockCount(1);
        p.SetTotalCoins(c.coins);
        // Taken after the starting coins are set and before the gain; later, it would already
        // include the gained coins.
        p.SetPreviousProgress();
        p.IncreaseTotalCoins(c.gained);
        EXPECT_EQ(p.CheckBlindBoxProgress(c.autoUnlock), c.unlocked) << c.coins;
        EXPECT_EQ(p.HasUnlockedBlindBox(), c.unlocked) << c.coins;
        EXPECT_EQ(p.UnlockAvailable(), c.unlocked) << c.coins;
        EXPECT_EQ(p.TotalCoins(), c.left) << c.coins;
        EXPECT_EQ(p.PlayerBlindBoxUnlockCount(), c.countAfter) << c.coins;
        EXPECT_FLOAT_EQ(p.PreviousProgress(), c.previous) << c.coins;
        EXPECT_FLOAT_EQ(p.UpdatedProgress(), c.updated) << c.coins;
    }
}
