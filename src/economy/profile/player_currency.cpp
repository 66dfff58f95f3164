/*
 * Holds the player's balances in stored observables and changes them through adds and spends.
 * Initialize ties each balance to its storage key and registers it for binding, so it has to run
 * before a balance is read or changed. Adds write the new total first and then call
 * onCurrencyEarned; the collector coins share one helper, which also shows their panel. Spends
 * share another helper that writes the balance, completes the caller's record and reports it to
 * analytics, without calling onCurrencyEarned.
 */
#include "economy/profile/player_currency.hpp"

#include "economy/profile/collectors_coin_panel.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/observable/observable_registry.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

void PlayerCurrency::Initialize() {
    // These strings are the keys the balances are saved under: after a rename, the amount stored
    // under the old key would no longer be read.
    Gems.Initialize("PlayerCurrency_Gems", 0);
    Keys.Initialize("PlayerCurrency_Keys", 0);
    CollectorsCoinsBronze.Initialize("PlayerCurrency_CollectorsCoinsBronze", 0);
    CollectorsCoinsSilver.Initialize("PlayerCurrency_CollectorsCoinsSilver", 0);
    CollectorsCoinsGold.Initialize("PlayerCurrency_CollectorsCoinsGold", 0);
    // Counters on the screens bind to these by name, e.g. "{PlayerCurrency.Gems}".
    ObservableRegistry::Register<PlayerCurrency>("PlayerCurrency")
        .Instance([] { return PlayerCurrency::Instance(); })
        .Property("Gems", &PlayerCurrency::Gems)
        .Property("Keys", &PlayerCurrency::Keys)
        .Property("CollectorsCoinsBronze", &PlayerCurrency::CollectorsCoinsBronze)
        .Property("CollectorsCoinsSilver", &PlayerCurrency::CollectorsCoinsSilver)
        .Property("CollectorsCoinsGold", &PlayerCurrency::CollectorsCoinsGold);
    QFLog::Log("PlayerCurrency Gems: " + std::to_string(Gems.Value()));
    QFLog::Log("PlayerCurrency Keys: " + std::to_string(Keys.Value()));
}

void PlayerCurrency::AddGems(int gems) {
    Gems = Gems.Value() + gems;
    // An empty std::function throws when called, hence the test. A callback that reads the balance
    // already sees the new total.
    if (onCurrencyEarned) onCurrencyEarned();
}

void PlayerCurrency::AddKeys(int keys) {
    Keys = Keys.Value() + keys;
    if (onCurrencyEarned) onCurrencyEarned();
}

void PlayerCurrency::AddCollectorsCoinsBronze(int coins) {
    AddCollectorsCoins(CollectorsCoinsBronze, CollectorsCoinType::Bronze, coins);
}
void PlayerCurrency::AddCollectorsCoinsSilver(int coins) {
    AddCollectorsCoins(CollectorsCoinsSilver, CollectorsCoinType::Silver, coins);
}
void PlayerCurrency::AddCollectorsCoinsGold(int coins) {
    AddCollectorsCoins(CollectorsCoinsGold, CollectorsCoinType::Gold, coins);
}

void PlayerCurrency::AddCollectorsCoins(ObservablePrefInt& tier, CollectorsCoinType type, int coins) {
    tier = tier.Value() + coins;
    // The coins are already counted here, so a missing panel costs just the display. The old total
    // is worked back from the new one: 3 coins on top of 5 show as a change from 5 to 8.
    if (const PanelManager* panels = PanelManager::Instance())
        if (CollectorsCoinPanel* panel = panels->GetPanel<CollectorsCoinPanel>())
            panel->ShowCoins(tier.Value() - coins, tier.Value(), type);
    if (onCurrencyEarned) onCurrencyEarned();
}

void PlayerCurrency::SpendGems(GemsSpentData& spend) {
    Spend(Gems, spend);
}
void PlayerCurrency::SpendKeys(KeySpentData& spend) {
    Spend(Keys, spend);
}
void PlayerCurrency::SpendCollectorsCoinsBronze(CollectorsCoinsBronzeSpentData& spend) {
    Spend(CollectorsCoinsBronze, spend);
}
void PlayerCurrency::SpendCollectorsCoinsSilver(CollectorsCoinsSilverSpentData& spend) {
    Spend(CollectorsCoinsSilver, spend);
}
void PlayerCurrency::SpendCollectorsCoinsGold(CollectorsCoinsGoldSpentData& spend) {
    Spend(CollectorsCoinsGold, spend);
}

void PlayerCurrency::Spend(ObservablePrefInt& currency, CurrencySpentData& spend) {
    currency = currency.Value() - spend.AmountSpent();
    // Has to come before the report, which reads the balance back from the record: spending 30 of
    // 100 reports 30 spent and 70 left.
    spend.SetRemainingBalance(currency.Value());
    KnicketsAnalytics::ConsumableSpent(spend.CurrencyName(), spend.AmountSpent(), spend.RemainingBalance(),
                                       spend.ItemBought());
}

}  // namespace knickets
