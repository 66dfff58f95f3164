/*
 * Plays the part of a store without charging anything. Initialize registers the catalogue and
 * listener, Purchase opens a sheet, and Buy or Cancel closes it; a Buy that succeeds writes an
 * unconfirmed receipt and then delivers the purchase. Receipts stay unconfirmed until the listener
 * answers Complete or ConfirmPending is called, and Initialize delivers those left over again.
 * Answers to the listener go through Later, which drops them if the store is gone, and through
 * Listener(), which does the same for a tracked listener.
 */
#include "engine/device/store.hpp"

#include <algorithm>
#include <random>

#include "engine/core/log.hpp"
#include "engine/device/device_services.hpp"
#include "engine/device/store_receipts.hpp"
#include "engine/storage/data_folder.hpp"

namespace engine {

namespace {

std::unique_ptr<Store>& StoreService() {
    static std::unique_ptr<Store> service;
    return service;
}

// Two draws, each padded to eight hex digits, make a fixed length: a draw of 0x1f is written
// 0000001f. Ids are not compared with those of existing receipts.
std::string NewTransactionId() {
    std::random_device entropy;
    return fmt::format("TEST.{:08x}{:08x}", entropy(), entropy());
}

}  // namespace

const char* StoreUnavailableName(StoreUnavailable reason) {
    switch (reason) {
        case StoreUnavailable::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StoreUnavailable::NoProductsAvailable:
            return "NoProductsAvailable";
        case StoreUnavailable::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

const char* PurchaseFailureName(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailure::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailure::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailure::UserCancelled:
            return "UserCancelled";
        case PurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailure::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailure::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

// The receipts file is chosen when the store is first made, so the data folder should be set
// before the first call. Without a folder the receipts live in memory only.
Store& Store::Service() {
    auto& service = StoreService();
    if (!service)
        service = std::make_unique<TestStore>(DataFolder::Path().empty() ? "" : DataFolder::File(TestStore::FILE_NAME));
    return *service;
}

void Store::SetService(std::unique_ptr<Store> service) {
    StoreService() = std::move(service);
}

// `receipts_` is loaded from the member, as the parameter has been moved from by then. This relies
// on `file_` being declared before `receipts_`.
TestStore::TestStore(std::string file) : file_(std::move(file)), receipts_(LoadStoreReceipts(file_)) {}

void TestStore::Initialize(std::vector<StoreProduct> products, StoreListener* listener) {
    for (auto& p : products)
        if (p.price.empty()) p.price = DEFAULT_PRICE;
    products_ = std::move(products);
    listener_ = listener;
    // A listener that is also Tracked is found by a cross-cast, and its life token is kept so that
    // Listener() can tell when it has gone. A null listener gives a null cast and no token.
    const auto* tracked = dynamic_cast<const Tracked*>(listener);
    listenerLife_ = tracked ? tracked->LifeToken() : nullptr;
    Later([this] {
        if (products_.empty()) {
            if (auto* l = Listener()) l->OnInitializeFailed(StoreUnavailable::NoProductsAvailable);
            return;
        }
        // Until this runs, Purchase answers PurchasingUnavailable. It is set before OnInitialized
        // so that the listener can already buy from inside that call.
        ready_ = true;
        if (auto* l = Listener()) l->OnInitialized();
        // What was bought but never confirmed comes again, as a real store does at every start.
        for (const auto& purchase : Unconfirmed()) Deliver(purchase);
    });
}

// Hands out a copy, so the result outlives a new catalogue. If an id is listed twice, the first
// entry wins.
std::optional<StoreProduct> TestStore::Product(const std::string& id) const {
    const auto it = std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == id; });
    if (it == products_.end()) return std::nullopt;
    return *it;
}

bool TestStore::HasReceipt(const std::string& id) const {
    const auto product = Product(id);
    // A confirmed non-consumable still counts as owned, while a confirmed consumable has been used
    // up and can be bought again. An id missing from the catalogue is treated like a consumable:
    // only an unconfirmed receipt counts.
    const bool kept = product && product->type != ProductType::Consumable;
    return std::any_of(receipts_.begin(), receipts_.end(),
                       [&](const StoreReceipt& r) { return r.product == id && (kept || !r.confirmed); });
}

// Success only opens the sheet; the listener hears nothing until Buy or Cancel. The order of the
// checks picks the reason: a non-consumable with an unconfirmed receipt fails as
// ExistingPurchasePending, and as DuplicateTransaction once confirmed. A refusal leaves a sheet
// that is already open as it was.
void TestStore::Purchase(const std::string& id) {
    const auto product = Product(id);
    if (!ready_) return Fail(id, PurchaseFailure::PurchasingUnavailable);
    if (!product) return Fail(id, PurchaseFailure::ProductUnavailable);
    if (sheet_) return Fail(id, PurchaseFailure::ExistingPurchasePending);
    const bool unconfirmed = std::any_of(receipts_.begin(), receipts_.end(),
                                         [&](const StoreReceipt& r) { return r.product == id && !r.confirmed; });
    if (unconfirmed) return Fail(id, PurchaseFailure::ExistingPurchasePending);
    if (product->type != ProductType::Consumable && HasReceipt(id))
        return Fail(id, PurchaseFailure::DuplicateTransaction);
    sheet_ = id;
}

std::optional<StoreProduct> TestStore::Sheet() const {
    return sheet_ ? Product(*sheet_) : std::nullopt;
}

void TestStore::Buy() {
    if (!sheet_) return;
    // Copied first, because the reset destroys the string inside `sheet_`.
    const std::string id = *sheet_;
    sheet_.reset();
    // A failure set by FailNextBuy is used up by one Buy and leaves no receipt.
    if (nextFailure_) {
        const auto reason = *nextFailure_;
        nextFailure_.reset();
        return Fail(id, reason);
    }
    // The receipt is saved before the delivery is queued. If the game closes in between, the
    // purchase is still on file as unconfirmed and comes again after the next Initialize.
    receipts_.push_back({id, NewTransactionId(), false});
    SaveStoreReceipts(file_, receipts_);
    const engine::Purchase purchase{id, receipts_.back().transaction};
    Later([this, purchase] { Deliver(purchase); });
}

void TestStore::Cancel() {
    if (!sheet_) return;
    const std::string id = *sheet_;
    sheet_.reset();
    Fail(id, PurchaseFailure::UserCancelled);
}

// The receipt is marked, not removed, because HasReceipt needs it to know what is owned. An
// unknown or already confirmed id changes nothing and writes no file.
void TestStore::ConfirmPending(const std::string& transactionId) {
    for (auto& r : receipts_) {
        if (r.transaction != transactionId || r.confirmed) continue;
        r.confirmed = true;
        SaveStoreReceipts(file_, receipts_);
        return;
    }
}

// Returns copies, which lets Initialize loop over them while ConfirmPending changes the receipts.
std::vector<engine::Purchase> TestStore::Unconfirmed() const {
    std::vector<engine::Purchase> purchases;
    for (const auto& r : receipts_)
        if (!r.confirmed) purchases.push_back({r.product, r.transaction});
    return purchases;
}

// With no listener the purchase simply stays unconfirmed. So does one answered Pending, until
// ConfirmPending is called with its id.
void TestStore::Deliver(const engine::Purchase& purchase) {
    auto* listener = Listener();
    if (!listener) return;
    if (listener->ProcessPurchase(purchase) == PurchaseAnswer::Complete) ConfirmPending(purchase.transactionId);
}

StoreListener* TestStore::Listener() const {
    if (listenerLife_ && !listenerLife_->alive) return nullptr;
    return listener_;
}

// The id is captured by value since the caller's string may be gone when this runs, and the
// listener is looked up only then.
void TestStore::Fail(const std::string& productId, PurchaseFailure reason) {
    Later([this, productId, reason] {
        if (auto* l = Listener()) l->OnPurchaseFailed(productId, reason);
    });
}

// The callbacks capture `this`, so the life token is checked before they run; a store replaced in
// the meantime is never touched.
void TestStore::Later(std::function<void()> fn) {
    DeviceServices::Later(1, [life = LifeToken(), fn = std::move(fn)] {
        if (life->alive) fn();
    });
}

}  // namespace engine
