#pragma once
// The game's side of the store: it registers the shipped products, keeps the table of what the player
// owns, starts purchases and hands the store's results to the listeners. A purchase that arrives before
// the game is ready to grant it is held, and granted once the game says it is ready.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/device/store.hpp"
#include "engine/scene/component.hpp"
#include "framework/purchases/iap_item.hpp"
#include "framework/purchases/purchase_listeners.hpp"

namespace knickets {

class QFIAPManager : public engine::Component, public engine::StoreListener {
public:
    static constexpr const char* PURCHASED_ITEMS_KEY = "QF_PurchaseItems";
    static constexpr const char* DISCOUNT_SUFFIX = "_discount";
    static constexpr const char* UNAVAILABLE = "Unavailable";

    using SuccessCallback = std::function<void(const std::string& itemName)>;
    using FailureCallback = std::function<void(const std::string& itemName, const std::string& reason)>;

    /// Makes the service once, on its own object that outlives every scene, and starts the store.
    static void Init();
    static QFIAPManager* Instance() { return instance_.Get(); }

    static bool ReadyToProcessPurchases() { return ready_; }
    /// The game's listeners are registered: held purchases are granted now, in the order they came.
    static void ReadyAndProcessPendingPurchases();

    static void PurchaseItem(const std::string& itemName, SuccessCallback onSuccess = nullptr,
                             FailureCallback onFailure = nullptr, const std::string& purchaseLocation = "",
                             bool discounted = false);
    static bool CanPurchaseItem(const std::string& itemName);
    static bool HasPurchasedItem(const std::string& itemName) { return purchasedItems_.contains(itemName); }
    static const IAPItem* GetItem(const std::string& itemName);
    static std::string GetPriceForItem(const std::string& itemName, bool discounted = false);
    static bool HasDiscountPrice(const std::string& itemName);
    static bool IsPurchasingAvailable();
    /// Only a phone whose store needs asking restores here; elsewhere the receipts read at start do it.
    static void RestorePurchases();

    static void RegisterListener(IPurchaseListener* listener);
    static void RegisterListener(IPurchaseEventsListener* listener);
    static void UnregisterListener(IPurchaseListener* listener);
    static void UnregisterListener(IPurchaseEventsListener* listener);

    static void SetItemPurchased(const std::string& itemName);
    static void SavePurchases();
    static bool HasRecieptFor(const std::string& itemName);

    // The store's side.
    void OnInitialized() override;
    void OnInitializeFailed(engine::StoreUnavailable reason) override;
    engine::PurchaseAnswer ProcessPurchase(const engine::Purchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, engine::PurchaseFailure reason) override;

private:
    static std::string ItemNameOf(const std::string& productId);
    /// Grants a delivered purchase and saves what the player owns.
    static void Grant(const engine::Purchase& purchase);

    static inline engine::Ref<QFIAPManager> instance_;
    static inline bool ready_ = false;
    static inline std::vector<IAPItem> iapItems_;
    static inline std::map<std::string, const IAPItem*> purchasedItems_;
    static inline std::vector<IPurchaseListener*> purchaseListeners_;
    static inline std::vector<IPurchaseEventsListener*> purchaseEventsListeners_;
    // The purchase in flight: its callbacks answer only for the item they were given with.
    static inline std::string oneOffItem_;
    static inline SuccessCallback onSuccessOneOff_;
    static inline FailureCallback onFailureOneOff_;
    static inline std::vector<engine::Purchase> pendingPurchases_;
    static inline std::string currentPurchaseLocation_ = "N/A";
    static inline bool restoringPurchases_ = false;
    static inline int restoredPurchaseCount_ = 0;
};

}  // namespace knickets
