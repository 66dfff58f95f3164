#pragma once
// Gems, keys and the three collector coins, each an observable stored under its own key.
#include "framework/observable/observable_pref.hpp"
#include "framework/singleton/persistent_singleton.hpp"

namespace knickets {

class PlayerCurrency : public PersistentSingleton<PlayerCurrency> {
public:
    ObservablePrefInt Gems;
    ObservablePrefInt Keys;
    ObservablePrefInt CollectorsCoinsBronze;
    ObservablePrefInt CollectorsCoinsSilver;
    ObservablePrefInt CollectorsCoinsGold;

    /// Each adds to its tier, shows the collector-coin panel and raises the currency-earned event.
    void AddCollectorsCoinsBronze(int coins);
    void AddCollectorsCoinsSilver(int coins);
    void AddCollectorsCoinsGold(int coins);

protected:
    void Initialize() override;
};

}  // namespace knickets
