/*
 * Checks the shop table against a hand-written town plan, then the rules that work on it: coins
 * for a score, buying with keys, opening for an event, repairing paid shops and telling games from
 * streets. Each test that uses Stores() calls AddServices() before it; the hand-built score tables
 * and the static number checks need no services. Unlocks are looked at from two sides, through
 * Stores() and through the stored preference keys, so a change to either the logic or the key
 * names shows up here.
 */
#include <map>

#include "economy_fixture.hpp"

using namespace knickets;

namespace {

// Which shop stands on which street: the town's plan.
const std::map<Scenes, Scenes> TOWN = {
    {Scenes::CandyShop, Scenes::MainStreet},          {Scenes::Glazelle, Scenes::MainStreet},
    {Scenes::StationeryShop, Scenes::MainStreet},     {Scenes::VendingMachine, Scenes::MainStreet},
    {Scenes::Homewares, Scenes::MainStreet},          {Scenes::Groverly, Scenes::MainStreet},
    {Scenes::Cookaroo, Scenes::FoodStreet},           {Scenes::CakeDrop, Scenes::FoodStreet},
    {Scenes::Batterly, Scenes::FoodStreet},           {Scenes::Dorezur, Scenes::FoodStreet},
    {Scenes::TrolleyStack, Scenes::FoodStreet},       {Scenes::MatchThree, Scenes::FashionStreet},
    {Scenes::MemoryMatch, Scenes::FashionStreet},     {Scenes::ShelfRunner, Scenes::FashionStreet},
    {Scenes::FashionBoutique, Scenes::FashionStreet}, {Scenes::DanceParty, Scenes::PartyStreet},
    {Scenes::Bowling, Scenes::PartyStreet},           {Scenes::BumperCars, Scenes::PartyStreet},
    {Scenes::InvitationMatch, Scenes::PartyStreet},   {Scenes::ItemHunt, Scenes::PartyStreet},
    {Scenes::SledGame, Scenes::VacationStreet},       {Scenes::Surfing, Scenes::VacationStreet},
    {Scenes::JetGame, Scenes::VacationStreet},        {Scenes::LuggageStack, Scenes::VacationStreet},
    {Scenes::BoneToss, Scenes::HushletsStreet},       {Scenes::KnicketsSling, Scenes::HushletsStreet},
    {Scenes::TrickOrTreat, Scenes::EventStreet},      {Scenes::GiftRun, Scenes::EventStreet},
    {Scenes::MiniGolf, Scenes::EventStreet},
};

}  // namespace

TEST_F(EconomyTest, EveryShopOfTheTownHasItsRecord) {
    AddServices();
    // Together with the lookup of each TOWN entry below, equal counts prove a match both ways: no
    // planned shop lacks a record, and no record exists outside the plan. A shop added to the game
    // must therefore be added to TOWN too.
    EXPECT_EQ(Stores().StoreCount(), static_cast<int>(TOWN.size()));
    for (const auto& [game, street] : TOWN) {
        const StoreSettings* store = Stores().GetStoreSettings(game);
        ASSERT_NE(store, nullptr) << EnumText(game);
        EXPECT_EQ(Stores().GetStreetStoreIsOn(game), street) << EnumText(game);
        // Compared as two booleans, so it fails both for an event shop without the flag and for an
        // ordinary shop that carries it.
        EXPECT_EQ(store->IsEventStore(), street == Scenes::EventStreet) << EnumText(game);
        EXPECT_GE(store->Difficulty(), 0.f);
        EXPECT_LE(store->Difficulty(), 1.f);
        // Main Street's rounds earn collector coins above 7 coins, so they need the thresholds for it.
        if (street == Scenes::MainStreet) {
            // A round earns 1 coin plus one for each threshold reached, so seven thresholds allow
            // 8 coins; with six the top would be 7.
            EXPECT_GE(store->CoinScores().size(), 7u) << EnumText(game);
        }
        // Counting stops at the first threshold not reached, so in an unsorted list a high early
        // value would hide the lower ones after it.
        EXPECT_TRUE(std::ranges::is_sorted(store->CoinScores())) << EnumText(game);
    }
    EXPECT_EQ(Stores().GetStoreCost(Scenes::CandyShop), 0);
    EXPECT_EQ(Stores().GetStoreCost(Scenes::VendingMachine), 0);
    EXPECT_EQ(Stores().GetStoreCost(Scenes::StationeryShop), 0);
    // The purchase test adds cost - 1 keys, which makes sense only while this shop costs at least
    // 1.
    EXPECT_GE(Stores().GetStoreCost(Scenes::Glazelle), 1);
    EXPECT_LE(Stores().GetStoreCost(Scenes::Glazelle), 10);
    // CupcakeShop is a scene without a shop record. The lookup answers null, the unlock query
    // answers false, and the miss is logged as an error.
    EXPECT_EQ(Stores().GetStoreSettings(Scenes::CupcakeShop), nullptr);
    EXPECT_FALSE(Stores().IsStoreUnlocked(Scenes::CupcakeShop));
    EXPECT_TRUE(
        Logged("[StoreSettingsController] Store settings for (CupcakeShop) not found", engine::LogLevel::Error));
}

TEST_F(EconomyTest, CoinScoreCountsOnlyLeadingThresholds) {
    // Thresholds are inclusive: against 100, 200, 400 a score of 99 earns 1 coin, 100 earns 2, 399
    // earns 3, and everything from 400 up earns 4.
    const StoreSettings rising(Scenes::CandyShop, Scenes::MainStreet, 0, 0, {100, 200, 400}, false);
    const StoreSettings falling(Scenes::CandyShop, Scenes::MainStreet, 0, 0, {100, 50}, false);
    const StoreSettings none(Scenes::CandyShop, Scenes::MainStreet, 0, 0, {}, false);
    const std::pair<int, int> risingCases[] = {{0, 1}, {99, 1}, {100, 2}, {399, 3}, {400, 4}, {9000, 4}};
    for (const auto& [score, coins] : risingCases) EXPECT_EQ(rising.CoinsForScore(score), coins) << score;
    // 75 is over the second threshold, 50, but under the first, 100. The count ends there, leaving
    // 1 coin rather than 2.
    EXPECT_EQ(falling.CoinsForScore(75), 1);
    // Without thresholds the base coin is still paid, whatever the score.
    EXPECT_EQ(none.CoinsForScore(500), 1);

    AddServices();
    EXPECT_EQ(Stores().GetCoinsForScoreInGame(Scenes::CandyShop, 0), 1);
    EXPECT_GE(Stores().GetCoinsForScoreInGame(Scenes::CandyShop, 1000), 8);
}

TEST_F(EconomyTest, AShopIsBoughtWithKeysOnceOnly) {
    AddServices();
    const int cost = Stores().GetStoreCost(Scenes::Glazelle);
    EXPECT_FALSE(Stores().IsStoreUnlocked(Scenes::Glazelle));
    // The player starts with no keys, as the check of cost - 1 below confirms, so this leaves
    // exactly one too few.
    Currency().AddKeys(cost - 1);
    Stores().PurchaseStore(Scenes::Glazelle);  // too few keys: nothing happens
    EXPECT_FALSE(Stores().IsStoreUnlocked(Scenes::Glazelle));
    EXPECT_EQ(Currency().Keys.Value(), cost - 1);

    // The balance becomes (cost - 1) + (cost + 1) = 2 * cost. One purchase leaves cost; had the
    // second call been charged as well, nothing would be left.
    Currency().AddKeys(cost + 1);  // enough for two
    Stores().PurchaseStore(Scenes::Glazelle);
    Stores().PurchaseStore(Scenes::Glazelle);  // the second tap of a double tap
    EXPECT_TRUE(Stores().IsStoreUnlocked(Scenes::Glazelle));
    EXPECT_EQ(Currency().Keys.Value(), cost);
    EXPECT_EQ(Stores().PaidStoresUnlockCount(), 1);
    Reopen();
    // Reads the preference itself instead of asking Stores(), so it proves the purchase was
    // stored. The key ends in the scene's name, so renaming a scene would lose the unlock.
    EXPECT_TRUE(QFPlayerPrefs::GetBool("StoreUnlockController_Unlocked_Glazelle"));
}

TEST_F(EconomyTest, EventOpensAShopUntilItEnds) {
    AddServices();
    // Taken as a baseline, so the test does not depend on how many shops of the street are already
    // open.
    const int openBefore = Stores().StoresUnlockedOnStreetCount(Scenes::EventStreet);
    Stores().SetUnlockedForEvent(true, Scenes::MiniGolf);
    EXPECT_TRUE(Stores().IsStoreUnlocked(Scenes::MiniGolf));
    EXPECT_EQ(Stores().StoresUnlockedOnStreetCount(Scenes::EventStreet), openBefore + 1);
    // An event's unlock is not a purchase: withdrawing it locks the shop again.
    Stores().SetUnlockedForEvent(false, Scenes::MiniGolf);
    EXPECT_FALSE(Stores().IsStoreUnlocked(Scenes::MiniGolf));
    Stores().SetUnlockedForEvent(true, Scenes::CupcakeShop);  // no shop: ignored
    EXPECT_FALSE(QFPlayerPrefs::HasKey("StoreUnlockController_Unlocked_CupcakeShop"));
}

TEST_F(EconomyTest, PaidShopsAreRepairedOnceAndListenersHear) {
    AddServices();
    struct Icon : StoreSettingsController::StoreUnlockListener {
        int told = 0;
        void UpdateLockedStatus() override { ++told; }
    } icon;
    // Registering the same listener twice must not make it hear twice; the count of 1 below covers
    // that.
    StoreSettingsController::RegisterListener(&icon);
    StoreSettingsController::RegisterListener(&icon);
    // Sets only the profile's mark for ItemHunt. ValidateUnlockedStores turns that mark into an
    // open shop and leaves FashionBoutique, which has no mark, locked.
    Profile().SetGameUnlockItemHunt(true);
    Stores().ValidateUnlockedStores();
    EXPECT_TRUE(Stores().IsStoreUnlocked(Scenes::ItemHunt));
    EXPECT_FALSE(Stores().IsStoreUnlocked(Scenes::FashionBoutique));
    // The product id of the purchase decides which shop opens; a successful purchase also marks
    // the player as a spender.
    Stores().OnPurchaseSuccess("mystery_store");
    EXPECT_TRUE(Stores().IsStoreUnlocked(Scenes::FashionBoutique));
    EXPECT_TRUE(QFPlayerPrefs::GetBool(StoreSettingsController::IAP_SPENDER_KEY));
    EXPECT_EQ(icon.told, 1);
    // The listener is a local whose address was handed to a static function, so it must be taken
    // out before it goes out of scope. One call undoes both registrations, as the unchanged count
    // shows.
    StoreSettingsController::UnregisterListener(&icon);
    Stores().UpdateLockStatus();
    EXPECT_EQ(icon.told, 1);
}

TEST_F(EconomyTest, GamesAndStreetsAreToldApartByNumber) {
    EXPECT_FALSE(StoreSettingsController::IsGame(Scenes::None));
    EXPECT_TRUE(StoreSettingsController::IsGame(Scenes::MiniGolf));
    EXPECT_TRUE(StoreSettingsController::IsGame(Scenes::VendingMachine));
    // Cafe counts as a street although no shop of TOWN stands on it, so the two groups are not
    // derived from the shop records.
    EXPECT_FALSE(StoreSettingsController::IsGame(Scenes::Cafe));
    EXPECT_TRUE(StoreSettingsController::IsStreet(Scenes::Cafe));
    EXPECT_TRUE(StoreSettingsController::IsStreet(Scenes::MyCollection));
    EXPECT_FALSE(StoreSettingsController::IsStreet(Scenes::Dorezur));
}
