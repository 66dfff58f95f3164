/*
 * Covers what the unlock manager keeps between sessions: where the three lockets lie and which are
 * found, the number of VIP codes, and the starter pack's state. Each test writes preferences or
 * owned figures first and calls Initialise() afterwards, because that is where the stored values
 * are read and corrected. The café slot rule stands apart as a pure count of stages reached.
 */
#include <limits>

#include "economy_fixture.hpp"

using namespace knickets;

TEST_F(EconomyTest, LocketsLieApartAndAreFoundByPlace) {
    UseCatalogue("Bun,2-074,Bakery Bunch,Rare,2,\n");
    // Places side by side are drawn again; 0 and 11 are the two ends, far apart.
    QFPlayerPrefs::SetInt("Hushlets_Locket_One_LocationID", 3);
    // Next to locket one's 3, so these two can't both stay; the 9 conflicts with neither.
    QFPlayerPrefs::SetInt("Hushlets_Locket_Two_LocationID", 4);
    QFPlayerPrefs::SetInt("Hushlets_Locket_Three_LocationID", 9);
    draws.Initialise();
    // Lockets are numbered from 1 to 3, unlike places, which start at 0.
    const int a = draws.LocketLocation(1), b = draws.LocketLocation(2), c = draws.LocketLocation(3);
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, c}, std::pair{a, c}}) {
        EXPECT_NE(x, y);
        EXPECT_NE(std::abs(x - y), 1);
    }
    EXPECT_EQ(QFPlayerPrefs::GetInt("Hushlets_Locket_One_LocationID"), a);  // a new place is stored

    // Finds a free place by trial. It ends by 1 at the latest, since places 0 and 1 are neighbours
    // and can't both be taken.
    int empty = 0;
    while (draws.IsLocketLocationUsed(empty)) ++empty;
    draws.UnlockLocket(empty);
    // Unlocking a place that holds no locket changes nothing, and asking about it answers false.
    EXPECT_FALSE(draws.IsLocketUnlockedAtLocation(empty));
    draws.UnlockLocket(b);
    EXPECT_TRUE(draws.IsLocketUnlocked(2));
    EXPECT_TRUE(draws.IsLocketUnlockedAtLocation(b));
    EXPECT_FALSE(draws.IsLocketUnlocked(1));
    // 0 and 4 lie just outside the locket numbers and are answered with false.
    EXPECT_FALSE(draws.IsLocketUnlocked(0));
    EXPECT_FALSE(draws.IsLocketUnlocked(4));
    EXPECT_TRUE(QFPlayerPrefs::GetBool("Hushlets_Locket_Two"));

    // Places already apart are kept as stored.
    QFPlayerPrefs::SetInt("Hushlets_Locket_One_LocationID", 0);
    QFPlayerPrefs::SetInt("Hushlets_Locket_Two_LocationID", 5);
    QFPlayerPrefs::SetInt("Hushlets_Locket_Three_LocationID", 11);
    // A second manager over the same figures and settings, so its places can come only from the
    // preferences.
    UnlockManager again(figures, settings);
    again.Initialise();
    EXPECT_EQ(again.LocketLocation(1), 0);
    EXPECT_EQ(again.LocketLocation(2), 5);
    EXPECT_EQ(again.LocketLocation(3), 11);

    // A place off the street, as a damaged save may hold, is drawn again: a locket there could never be found.
    for (const int spoilt : {-1, std::numeric_limits<int>::min(), 12}) {
        QFPlayerPrefs::SetInt("Hushlets_Locket_Two_LocationID", spoilt);
        UnlockManager damaged(figures, settings);
        damaged.Initialise();
        for (const int locket : {1, 2, 3}) {
            EXPECT_GE(damaged.LocketLocation(locket), 0) << spoilt;
            EXPECT_LT(damaged.LocketLocation(locket), UnlockManager::LOCKET_PLACES) << spoilt;
        }
    }
}

TEST_F(EconomyTest, CafeSlotsOpenByStage) {
    // A slot opens when the count reaches its stage, inclusive: 49 figures give 1 slot and 50 give
    // 2. Inside this test the name figures means the list of stages and hides the fixture's
    // member.
    const std::vector<int> dolls = {1, 4, 7, 10, 13}, figures = {1, 50, 100, 200, 400};
    const std::pair<int, int> dollCases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {13, 5}};
    const std::pair<int, int> figureCases[] = {{0, 0}, {1, 1}, {49, 1}, {50, 2}, {400, 5}};
    for (const auto& [count, slots] : dollCases) EXPECT_EQ(UnlockManager::AvailableSlots(dolls, count), slots);
    for (const auto& [count, slots] : figureCases) EXPECT_EQ(UnlockManager::AvailableSlots(figures, count), slots);
}

TEST_F(EconomyTest, VipCodesStartFromOwnedDollExclusives) {
    UseCatalogue("Gem Comb,1-100,Glimmies Exclusive,Glimmie Exclusive,1,Posy\n");
    // The stored form is id:count, so this is one figure owned five times. It must be loaded
    // before Initialise(), which derives the starting codes from what is owned.
    QFPlayerPrefs::SetString(KnicketManager::UNLOCK_COUNT_CSV, "1-100:5");
    figures.LoadOwnedKnickets();
    draws.Initialise();
    EXPECT_EQ(draws.VipCodes().Value(), 2);
    EXPECT_EQ(draws.AvailableGlimmieSlots(), 1);
    EXPECT_EQ(draws.AvailableKnicketSlots(), 1);
    int told = 0;
    draws.OnAddVipCode = [&] { ++told; };
    draws.AddCode();
    EXPECT_EQ(told, 1);
    Reopen();
    // The starting 2 plus the one just added, read from the preference to prove that it was
    // stored.
    EXPECT_EQ(QFPlayerPrefs::GetInt("PlayerCurrency_VipCodes_Count"), 3);
}

TEST_F(EconomyTest, StarterPackWaitsForTheTutorial) {
    UseCatalogue("Bun,2-074,Bakery Bunch,Rare,2,\n");
    draws.Initialise();
    draws.ActivateStarterPack();
    EXPECT_TRUE(draws.IsStarterPackOfferLocked());
    EXPECT_FALSE(draws.IsStarterOfferInPeriod());
    // The minimum date stands for no date set: activating the offer while it is locked starts no
    // period.
    EXPECT_EQ(draws.StarterPackLockDate(), engine::DateTime::Min());
    // Whether the offer was shown is kept apart from whether it is locked, so it can be stored
    // already.
    draws.SetStarterPackOfferShown(true);
    Reopen();
    EXPECT_TRUE(QFPlayerPrefs::GetBool("Starter_Pack_Shown"));
}
