#pragma once
// Where each shop stands, what it costs and how a round's score becomes coins; which shops are open,
// buying one with keys, and the shops that are sold for money or opened by a live event.
#include <memory>
#include <string>
#include <vector>

#include "economy/store/store_settings.hpp"
#include "framework/core/scenes.hpp"
#include "framework/observable/observable_pref.hpp"
#include "framework/purchases/purchase_listeners.hpp"
#include "framework/singleton/persistent_singleton.hpp"

namespace knickets {

class StoreSettingsController : public PersistentSingleton<StoreSettingsController>, public IPurchaseListener {
public:
    /// Anything that shows whether a shop is open, told when that may have changed.
    class StoreUnlockListener {
    public:
        virtual ~StoreUnlockListener() = default;
        virtual void UpdateLockedStatus() = 0;
    };

    static constexpr const char* STORE_SETTINGS_FOLDER = "StoreSettings";
    static constexpr const char* halloweenSpecialLockKey = "Halloween_Special_Lock";
    static constexpr const char* IAP_SPENDER_KEY = "IAPSpender";

    static bool IsGame(Scenes scene) { return knickets::IsGame(scene); }
    static bool IsStreet(Scenes scene) { return EnumNumber(scene) > 9999; }

    /// Loads every shop sheet of the shipped folder and binds each shop's bought flag.
    void InitialiseStoreUnlocks();

    /// Null when the game has no shop.
    StoreSettings* GetStoreSettings(Scenes game) const;
    /// False, logged, for a game without a shop.
    bool IsStoreUnlocked(Scenes game) const;
    bool CanPurchaseStore(Scenes game) const;
    /// Spends the keys and opens the shop; nothing when the keys fall short or it is already bought.
    void PurchaseStore(Scenes game);
    /// Counts the unlock for quests and marks the shop bought.
    void UnlockStore(Scenes game);
    void SetUnlockedForEvent(bool unlocked, Scenes store);
    int GetStoreCost(Scenes game) const;
    float GetDifficulty(Scenes game) const;
    /// The street on which the game's shop stands.
    Scenes GetStreetStoreIsOn(Scenes game) const;
    /// 1 plus the number of the shop's leading coin thresholds that the score reaches.
    int GetCoinsForScoreInGame(Scenes game, int score) const;
    int StoresUnlockedOnStreetCount(Scenes street) const;
    int StoreCount() const { return static_cast<int>(stores_.size()); }
    int StoresUnlockedCount() const;
    /// Open shops that cost keys.
    int PaidStoresUnlockCount() const;
    const std::vector<std::unique_ptr<StoreSettings>>& Stores() const { return stores_; }

    /// Tells every listener, in the order they registered.
    void UpdateLockStatus();
    /// Opens the shops that were paid for with money but read locked, then tells the listeners.
    void ValidateUnlockedStores();
    /// Once per installation: locks the autumn event's shop again and says why.
    void HalloweenSpecialCheck();

    static void RegisterListener(StoreUnlockListener* listener);
    static void UnregisterListener(StoreUnlockListener* listener);

    /// A real-money purchase went through.
    void OnPurchaseSuccess(const std::string& itemName) override;

protected:
    void Initialize() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<StoreUnlockListener*>& Listeners();

    std::vector<std::unique_ptr<StoreSettings>> stores_;
    ObservablePrefBool halloweenSpecialLock_;
};

}  // namespace knickets
