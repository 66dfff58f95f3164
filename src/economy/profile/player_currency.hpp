#pragma once
// Gems, keys and the three collector coins, each an observable stored under its own key, so every
// change is saved at once. Spends go through a record that names what was bought.
#include <functional>

#include "economy/profile/currency_spent_data.hpp"
#include "framework/observable/observable_pref.hpp"
#include "framework/singleton/persistent_singleton.hpp"

namespace knickets {

class PlayerCurrency : public PersistentSingleton<PlayerCurrency> {
public:
    /// Raised after every add.
    std::function<void()> onCurrencyEarned;

    ObservablePrefInt Gems;
    ObservablePrefInt Keys;
    ObservablePrefInt CollectorsCoinsBronze;
    ObservablePrefInt CollectorsCoinsSilver;
    ObservablePrefInt CollectorsCoinsGold;

    void AddGems(int gems);
    void AddKeys(int keys);
    /// Each adds to its tier, shows the collector-coin panel and raises the currency-earned event.
    void AddCollectorsCoinsBronze(int coins);
    void AddCollectorsCoinsSilver(int coins);
    void AddCollectorsCoinsGold(int coins);

    /// Each takes the amount without checking the balance (callers check first), fills in the balance
    /// left and reports the spend.
    void SpendGems(GemsSpentData& spend);
    void SpendKeys(KeySpentData& spend);
    void SpendCollectorsCoinsBronze(CollectorsCoinsBronzeSpentData& spend);
    void SpendCollectorsCoinsSilver(CollectorsCoinsSilverSpentData& spend);
    void SpendCollectorsCoinsGold(CollectorsCoinsGoldSpentData& spend);

protected:
    void Initialize() override;

private:
    void AddCollectorsCoins(ObservablePrefInt& tier, CollectorsCoinType type, int coins);
    void Spend(ObservablePrefInt& currency, CurrencySpentData& spend);
};

}  // namespace knickets
