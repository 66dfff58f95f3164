/*
 * Keeps the products, the owned items and the purchase in flight in static state, with one
 * component instance as the store's listener. Init loads the products, restores saved ownership
 * and starts the store, whose receipts then add to what is owned. A delivery goes through
 * ProcessPurchase to Grant, or waits in pendingPurchases_ until ReadyAndProcessPendingPurchases
 * runs. Grant records ownership, tells the listeners and then the buyer's callback, and writes to
 * disk last.
 */
#include "framework/purchases/qf_iap_manager.hpp"

#include <algorithm>

#include "engine/scene/scene_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

namespace knickets {

namespace {

// Null and repeated registrations are ignored, so a listener hears each event once.
template <typename T>
void AddOnce(std::vector<T*>& list, T* listener) {
    if (listener && std::ranges::find(list, listener) == list.end()) list.push_back(listener);
}

template <typename T>
void Remove(std::vector<T*>& list, T* listener) {
    std::erase(list, listener);
}

}  // namespace

void QFIAPManager::Init() {
    if (instance_) return;
    QFPlayerPrefs::Init();
    // A torn-down engine (between tests) starts over.
    ready_ = false;
    // These entries point into iapItems_, so they must go before that vector is loaded again
    // below.
    purchasedItems_.clear();
    pendingPurchases_.clear();
    oneOffItem_.clear();
    onSuccessOneOff_ = nullptr;
    onFailureOneOff_ = nullptr;
    restoringPurchases_ = false;
    restoredPurchaseCount_ = 0;

    engine::Object& host = engine::SceneManager::Active().CreateRoot("QFIAPManager");
    instance_ = &host.Add<QFIAPManager>();
    engine::SceneManager::KeepAcrossLoads(host);
    QFLog::Log("QFIAPManager created", "green");

    // GetItem and purchasedItems_ hand out pointers into this vector; adding or removing elements
    // after this point would leave them dangling.
    iapItems_ = IAPItem::LoadAll();
    const std::vector<std::string> owned = QFPlayerPrefs::GetStringArray(PURCHASED_ITEMS_KEY, ",");
    std::vector<engine::StoreProduct> products;
    for (const IAPItem& item : iapItems_) {
        // A skipped item is not offered to the store but stays in iapItems_, so GetItem can still
        // find it by name.
        if (item.friendlyID.empty() || item.GetStoreID(false).empty()) {
            QFLog::LogError("IAP Item not configured properly: " + item.assetName);
            continue;
        }
        if (!item.AppleAppStore && !item.GooglePlay && !item.AmazonApps) {
            QFLog::LogError("IAP Items has not supported stores: " + item.assetName);
            continue;
        }
        // The store knows a product by the game's name; its own id is the store's business.
        products.push_back({item.friendlyID, item.productType, item.price});
        // A discounted item is registered as a second product: "gems" also becomes
        // "gems_discount", with the same type and price text.
        if (!item.GetStoreID(true).empty()) {
            products.push_back({item.friendlyID + DISCOUNT_SUFFIX, item.productType, item.price});
        }
        // The product list is already complete here, so a bundle can mark sub-items that come
        // later in the loop.
        if (std::ranges::find(owned, item.friendlyID) != owned.end()) SetItemPurchased(item.friendlyID);
    }
    // Saved ownership is in place before the store gets its listener, so OnInitialized adds to a
    // filled table.
    engine::Store::Service().Initialize(std::move(products), instance_.Get());
}

// Returns null for an unknown name, and the first match if two products share a friendly id.
const IAPItem* QFIAPManager::GetItem(const std::string& itemName) {
    const auto it = std::ranges::find(iapItems_, itemName, &IAPItem::friendlyID);
    return it == iapItems_.end() ? nullptr : &*it;
}

// Maps both products of an item to one name: "gems_discount" and "gems" both give "gems". The
// suffix is removed wherever it occurs, so a friendly id must not contain it.
std::string QFIAPManager::ItemNameOf(const std::string& productId) {
    std::string name = productId;
    const std::string suffix = DISCOUNT_SUFFIX;
    for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix)) name.erase(at, suffix.size());
    return name;
}

// Consumables are never recorded, which is what lets them be bought again. For other items the
// entry is written before the sub-items are visited: if A holds B and B holds A, the second visit
// to A finds it owned and returns.
void QFIAPManager::SetItemPurchased(const std::string& itemName) {
    const IAPItem* item = GetItem(itemName);
    if (!item || item->productType == engine::ProductType::Consumable) return;
    if (purchasedItems_.contains(itemName)) return;  // bundles that hold each other end here
    purchasedItems_[itemName] = item;
    for (const std::string& sub : item->subPurchases) SetItemPurchased(sub);
}

// Writes the whole table each time, sorted by name because the map is ordered. Grant follows this
// with QFPlayerPrefs::Save.
void QFIAPManager::SavePurchases() {
    std::vector<std::string> ids;
    for (const auto& [name, item] : purchasedItems_) ids.push_back(item->friendlyID);
    QFPlayerPrefs::SetStringArray(PURCHASED_ITEMS_KEY, ids, ",");
}

bool QFIAPManager::HasRecieptFor(const std::string& itemName) {
    const engine::Store& store = engine::Store::Service();
    return store.HasReceipt(itemName) || store.HasReceipt(itemName + DISCOUNT_SUFFIX);
}

bool QFIAPManager::IsPurchasingAvailable() {
    return instance_ && engine::Store::Service().Ready();
}

// Receipts only add ownership: an item known from the saved list stays owned even when the store
// has no receipt for it.
void QFIAPManager::OnInitialized() {
    for (const IAPItem& item : iapItems_) {
        if (HasRecieptFor(item.friendlyID)) SetItemPurchased(item.friendlyID);
    }
    SavePurchases();
    // The loop runs over a copy, so a listener may register or unregister from inside the call.
    // One removed midway is still called in this round and must stay alive until it ends.
    for (auto* listener : std::vector(purchaseEventsListeners_)) listener->OnPurchasesInitialized();
}

void QFIAPManager::OnInitializeFailed(engine::StoreUnavailable reason) {
    QFLog::LogError(engine::StoreUnavailableName(reason));
}

bool QFIAPManager::CanPurchaseItem(const std::string& itemName) {
    if (!GetItem(itemName)) {
        QFLog::Log("Item " + itemName + " does not exists");
        return false;
    }
    // Consumables never enter the owned table, so this stops only repeat purchases of the other
    // kinds.
    if (HasPurchasedItem(itemName)) {
        QFLog::Log("Item " + itemName + " already purchased");
        return false;
    }
    return true;
}

// When the manager is not ready or the item is refused, the call ends with a log line and neither
// callback runs. There is one slot for callbacks, so a later purchase replaces those of an earlier
// one.
void QFIAPManager::PurchaseItem(const std::string& itemName, SuccessCallback onSuccess, FailureCallback onFailure,
                                const std::string& purchaseLocation, bool discounted) {
    if (!ready_) {
        QFLog::LogError(
            "IAP Manager not marked as ready! Call ReadyAndProcessPendingPurchases() before attempting any purchases");
        return;
    }
    if (!CanPurchaseItem(itemName)) return;
    // The slot is filled before listeners or the store are called, because an answer can come
    // within this same call, as it does when purchasing is unavailable.
    oneOffItem_ = itemName;
    onSuccessOneOff_ = std::move(onSuccess);
    onFailureOneOff_ = std::move(onFailure);
    for (auto* listener : std::vector(purchaseEventsListeners_)) listener->OnPurchaseStart(itemName);
    if (IsPurchasingAvailable()) {
        currentPurchaseLocation_ = purchaseLocation;
        engine::Store::Service().Purchase(discounted ? itemName + DISCOUNT_SUFFIX : itemName);
    } else {
        instance_->OnPurchaseFailed("", engine::PurchaseFailure::PurchasingUnavailable);
    }
}

void QFIAPManager::OnPurchaseFailed(const std::string& productId, engine::PurchaseFailure reason) {
    const std::string itemName = ItemNameOf(productId);
    const std::string reasonName = engine::PurchaseFailureName(reason);
    for (auto* listener : std::vector(purchaseEventsListeners_)) listener->OnPurchaseFailure(itemName, reasonName);
    // A failure without a product is the one in flight; any other only answers its own item.
    if (itemName.empty() || itemName == oneOffItem_) {
        // The callback is moved out and the slot cleared before it runs, so it can start another
        // purchase without having the new callbacks wiped afterwards.
        FailureCallback onFailure = std::move(onFailureOneOff_);
        oneOffItem_.clear();
        onSuccessOneOff_ = nullptr;
        onFailureOneOff_ = nullptr;
        if (onFailure) onFailure(itemName, reasonName);
    }
    QFLog::Log("Purchase Failed for " + itemName + " because " + reasonName);
}

// Pending tells the store that the purchase is not finished yet; Complete is returned only after
// Grant has saved.
engine::PurchaseAnswer QFIAPManager::ProcessPurchase(const engine::Purchase& purchase) {
    if (!ready_) {
        QFLog::Log("Not ready to process purchase " + purchase.productId + ". Marked as pending");
        pendingPurchases_.push_back(purchase);
        return engine::PurchaseAnswer::Pending;
    }
    Grant(purchase);
    return engine::PurchaseAnswer::Complete;
}

void QFIAPManager::Grant(const engine::Purchase& purchase) {
    const std::string itemName = ItemNameOf(purchase.productId);
    SetItemPurchased(itemName);
    SavePurchases();
    // The side that grants goods hears first, so screens told next can already show the result.
    for (auto* listener : std::vector(purchaseListeners_)) listener->OnPurchaseSuccess(itemName);
    for (auto* listener : std::vector(purchaseEventsListeners_)) listener->OnPurchaseSuccess(itemName);
    // A delivery for another item, such as one held since startup, leaves the waiting callbacks in
    // place.
    if (itemName == oneOffItem_) {
        SuccessCallback onSuccess = std::move(onSuccessOneOff_);
        oneOffItem_.clear();
        onSuccessOneOff_ = nullptr;
        onFailureOneOff_ = nullptr;
        if (onSuccess) onSuccess(itemName);
    }
    QFLog::Log("Purchase Complete for " + purchase.productId);
    if (restoringPurchases_) restoredPurchaseCount_ += 1;
    // What was granted is on disk before the store hears that it may forget the purchase, so a game
    // killed at any moment grants it once: either again at the next start, or never again.
    QFPlayerPrefs::Save();
}

// Works once per Init; later calls return at once. Listeners should be registered before it, since
// held purchases are granted during the call.
void QFIAPManager::ReadyAndProcessPendingPurchases() {
    if (ready_) return;
    QFLog::Log("Processing " + std::to_string(pendingPurchases_.size()) + " purchases");
    if (purchaseListeners_.empty() && purchaseEventsListeners_.empty()) {
        QFLog::Log("WARNING! There are no purchase listeners, are you calling ready too early?", "yellow");
    }
    // Set before the loop so that a listener can start a purchase while being told of a held one,
    // and new deliveries are granted directly.
    ready_ = true;
    // Moving the list out keeps the loop independent of the shared one.
    const std::vector<engine::Purchase> held = std::move(pendingPurchases_);
    pendingPurchases_.clear();
    for (const engine::Purchase& purchase : held) {
        // Granting comes before confirming: a stop between the two leaves the purchase with the
        // store, not lost.
        Grant(purchase);
        // Held purchases were answered Pending; left so, the store would deliver them again next time.
        engine::Store::Service().ConfirmPending(purchase.transactionId);
    }
}

std::string QFIAPManager::GetPriceForItem(const std::string& itemName, bool discounted) {
    if (!IsPurchasingAvailable()) {
        QFLog::LogError("STORE NOT INITIALIZED");
        return UNAVAILABLE;
    }
    if (itemName.empty()) return UNAVAILABLE;
    const engine::Store& store = engine::Store::Service();
    if (discounted) {
        // Without a discount product the regular price is returned instead; HasDiscountPrice tells
        // the two cases apart.
        if (auto product = store.Product(itemName + DISCOUNT_SUFFIX)) return product->price;
    }
    if (auto product = store.Product(itemName)) return product->price;
    return UNAVAILABLE;
}

bool QFIAPManager::HasDiscountPrice(const std::string& itemName) {
    if (!IsPurchasingAvailable()) {
        QFLog::LogError("STORE NOT INITIALIZED");
        return false;
    }
    return !itemName.empty() && engine::Store::Service().Product(itemName + DISCOUNT_SUFFIX).has_value();
}

void QFIAPManager::RestorePurchases() {
    // The desktop's store, like the phones' own, hands owned items back as receipts when it starts.
}

// Listeners are held as plain pointers and not owned, so each must unregister before it is
// destroyed.
void QFIAPManager::RegisterListener(IPurchaseListener* listener) {
    AddOnce(purchaseListeners_, listener);
}
void QFIAPManager::RegisterListener(IPurchaseEventsListener* listener) {
    AddOnce(purchaseEventsListeners_, listener);
}
void QFIAPManager::UnregisterListener(IPurchaseListener* listener) {
    Remove(purchaseListeners_, listener);
}
void QFIAPManager::UnregisterListener(IPurchaseEventsListener* listener) {
    Remove(purchaseEventsListeners_, listener);
}

}  // namespace knickets
