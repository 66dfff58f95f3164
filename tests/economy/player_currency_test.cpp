#include "economy_fixture.hpp"

using namespace knickets;

TEST_F(EconomyTest, CurrenciesAreStoredTheMomentTheyChange) {
    AddServices();
    int earned = 0;
    Currency().onCurrencyEarned = [&] { ++earned; };
    Currency().AddGems(25);
    Currency().AddKeys(3);
    Currency().AddCollectorsCoinsBronze(2);
    Currency().AddCollectorsCoinsSilver(1);
    Currency().AddCollectorsCoinsGold(4);
    Currency().AddGems(0);  // counts as earned, writes nothing new
    EXPECT_EQ(earned, 6);
    Reopen();  // only what reached the disk survives
    EXPECT_EQ(QFPlayerPrefs::GetInt("PlayerCurrency_Gems"), 25);
    EXPECT_EQ(QFPlayerPrefs::GetInt("PlayerCurrency_Keys"), 3);
    EXPECT_EQ(QFPlayerPrefs::GetInt("PlayerCurrency_CollectorsCoinsBronze"), 2);
    EXPECT_EQ(QFPlayerPrefs::GetInt("PlayerCurrency_CollectorsCoinsSilver"), 1);
    EXPECT_EQ(QFPlayerPrefs::GetInt("PlayerCurrency_CollectorsCoinsGold"), 4);
}

TEST_F(EconomyTest, ASpendRecordsTheBalanceLeft) {
    AddServices();
    Currency().AddGems(25);
    Currency().AddCollectorsCoinsSilver(5);
    GemsSpentData gems(10, "Quest skip");
    Currency().SpendGems(gems);
    CollectorsCoinsSilverSpentData silver(2, "Mini pack");
    Currency().SpendCollectorsCoinsSilver(silver);
    EXPECT_EQ(Currency().Gems.Value(), 15);
    EXPECT_EQ(gems.RemainingBalance(), 15);
    EXPECT_EQ(gems.CurrencyName(), "Gems");
    EXPECT_EQ(gems.ItemBought(), "Quest skip");
    EXPECT_EQ(silver.RemainingBalance(), 3);
    EXPECT_EQ(silver.CurrencyName(), "CollectorsCoinsSilver");
    // A record's own currency name wins over one set on it.
    silver.SetCurrencyName("Gems");
    EXPECT_EQ(static_cast<const CurrencySpentData&>(silver).CurrencyName(), "CollectorsCoinsSilver");
}

TEST_F(EconomyTest, CurrencyCountersFindTheirValuesByName) {
    AddServices();
    Currency().AddKeys(7);
    const std::string name = "PlayerCurrency.Keys";
    auto& keys = dynamic_cast<Observable<int>&>(ObservableRegistry::Lookup(&name));
    EXPECT_EQ(keys.Value(), 7);
}
