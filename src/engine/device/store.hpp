#pragma once
// In-app purchases as the game's purchase manager sees a store service: a catalogue, receipts, and
// purchases answered through a listener on a later frame. A purchase the listener answers Pending
// stays unconfirmed and is delivered again at the next start, until ConfirmPending.
// The desktop's store is a test store: nothing is charged; its sheet (buy or cancel) is a screen
// that drives it through this interface, and its receipts are a file in the data folder.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/device/store_receipts.hpp"

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string price;  // as shown to the player
};

enum class StoreUnavailable { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
const char* StoreUnavailableName(StoreUnavailable reason);
const char* PurchaseFailureName(PurchaseFailure reason);

struct Purchase {
    std::string productId;
    std::string transactionId;
};

enum class PurchaseAnswer { Complete, Pending };

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreUnavailable reason) = 0;
    virtual PurchaseAnswer ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
};

class Store {
public:
    virtual ~Store() = default;
    /// Registers the catalogue; the listener hears OnInitialized (then every unconfirmed purchase) or
    /// OnInitializeFailed on a later frame. A listener that is also Tracked (a component) is skipped
    /// once it is gone; any other must outlive the store or be detached with null.
    virtual void Initialize(std::vector<StoreProduct> products, StoreListener* listener) = 0;
    virtual bool Ready() const = 0;
    virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;
    /// A non-consumable or subscription that was bought, or a consumable whose purchase is unconfirmed.
    virtual bool HasReceipt(const std::string& id) const = 0;
    virtual void Purchase(const std::string& id) = 0;
    virtual void ConfirmPending(const std::string& transactionId) = 0;

    static Store& Service();
    static void SetService(std::unique_ptr<Store> service);
};

class TestStore : public Store, public Tracked {
public:
    static constexpr const char* FILE_NAME = "store-receipts.json";
    static constexpr const char* SHEET_TITLE = "Test store: nothing is charged";
    static constexpr const char* DEFAULT_PRICE = "0.99";

    /// Receipts in `file`; empty keeps them in memory.
    explicit TestStore(std::string file);

    void Initialize(std::vector<StoreProduct> products, StoreListener* listener) override;
    bool Ready() const override { return ready_; }
    std::optional<StoreProduct> Product(const std::string& id) const override;
    bool HasReceipt(const std::string& id) const override;
    void Purchase(const std::string& id) override;
    void ConfirmPending(const std::string& transactionId) override;

    // The sheet.
    /// The product the open sheet offers, if a sheet is open.
    std::optional<StoreProduct> Sheet() const;
    void Buy();
    void Cancel();
    /// The next Buy fails with this reason instead (tests).
    void FailNextBuy(PurchaseFailure reason) { nextFailure_ = reason; }
    /// Unconfirmed purchases, in the order they were bought.
    std::vector<engine::Purchase> Unconfirmed() const;

private:
    void Deliver(const engine::Purchase& purchase);
    void Fail(const std::string& productId, PurchaseFailure reason);
    void Later(std::function<void()> fn);

    std::string file_;
    std::vector<StoreProduct> products_;
    std::vector<StoreReceipt> receipts_;
    StoreListener* listener_ = nullptr;
    std::shared_ptr<Tracked::Life> listenerLife_;  // set when the listener is Tracked
    StoreListener* Listener() const;
    bool ready_ = false;
    std::optional<std::string> sheet_;
    std::optional<PurchaseFailure> nextFailure_;
};

}  // namespace engine
