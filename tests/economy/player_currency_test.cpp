/*
 * Follows the player's currencies from earning to spending and reporting. An add changes the
 * balance, stores it at once and fires the earned callback; a spend takes a record of the price
 * and the item, fills in the balance left and sends the same facts to analytics. The mini counter
 * stands apart and works from the number in its own label.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "economy/profile/mini_currency_panel.hpp"
#include "economy_fixture.hpp"
#include "engine/device/analytics_sink.hpp"
#include "framework/analytics/knickets_analytics.hpp"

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
    // Six adds, six calls: the add of 0 fires the callback as well.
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
    // The record goes in with price and item and comes back with the balance after the spend: 25 -
    // 10 = 15.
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
    // A cast to a reference throws if the entry holds another type, so a wrong match fails the
    // test here. The name is the class and the field joined by a dot.
    auto& keys = dynamic_cast<Observable<int>&>(ObservableRegistry::Lookup(&name));
    EXPECT_EQ(keys.Value(), 7);
}

TEST_F(EconomyTest, ASpendIsReportedWithWhatItBought) {
    engine::AnalyticsSink::SetService(std::make_unique<engine::JsonLinesAnalytics>(folder));
    QFAnalytics::Init();
    AddServices();
    Currency().AddGems(25);
    GemsSpentData spend(10, "skip_quest");
    Currency().SpendGems(spend);
    std::ifstream in(folder + "/" + engine::JsonLinesAnalytics::FILE_NAME);
    nlohmann::ordered_json reported;
    for (std::string text; std::getline(in, text);) {
        const auto line = nlohmann::ordered_json::parse(text);
        // The event is picked by channel as well as by name, and the last match is kept.
        if (line["event"] == "consumable_spent" && line["channel"] == engine::AnalyticsSink::SDK)
            reported = line["details"];
    }
    // The service is removed before the assertions, since a failed ASSERT leaves the test at once
    // and would keep it in place for later tests.
    engine::AnalyticsSink::SetService(nullptr);
    ASSERT_FALSE(reported.is_null());
    EXPECT_EQ(reported["consumable_name"], "Gems");
    // Amounts are reported as text, not as numbers.
    EXPECT_EQ(reported["consumable_amount"], "10");
    EXPECT_EQ(reported["consumable_balance"], "15");
    EXPECT_EQ(reported["item_purchased"], "skip_quest");
}

TEST_F(EconomyTest, AMiniCounterKeepsItsOwnNumber) {
    engine::Object& counter = Root("Counter");
    MiniCurrencyPanel& panel = counter.Add<MiniCurrencyPanel>();
    panel.currencyLabel = counter.Add<engine::Text>();
    panel.currencyLabel->SetText("12");
    panel.AddCurrency(5);
    EXPECT_EQ(panel.currencyLabel->text, "17");
    // The number may fall below zero: 17 - 25 = -8.
    panel.SpendCurrency(25);
    EXPECT_EQ(panel.currencyLabel->text, "-8");
}
