#include "engine/device/store.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/device/device_services.hpp"
#include "engine/storage/data_folder.hpp"

namespace engine {

namespace {

std::unique_ptr<Store>& StoreService() {
    static std::unique_ptr<Store> service;
    return service;
}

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

Store& Store::Service() {
    auto& service = StoreService();
    if (!service)
        service = std::make_unique<TestStore>(DataFolder::Path().empty() ? "" : DataFolder::File(TestStore::FILE_NAME));
    return *service;
}

void Store::SetService(std::unique_ptr<Store> service) {
    StoreService() = std::move(service);
}

TestStore::TestStore(std::string file) : file_(std::move(file)) {
    Load();
}

void TestStore::Initialize(std::vector<StoreProduct> products, StoreListener* listener) {
    for (auto& p : products)
        if (p.price.empty()) p.price = DEFAULT_PRICE;
    products_ = std::move(products);
    listener_ = listener;
    Later([this] {
        if (products_.empty()) {
            if (listener_) listener_->OnInitializeFailed(StoreUnavailable::NoProductsAvailable);
            return;
        }
        ready_ = true;
        if (listener_) listener_->OnInitialized();
        // What was bought but never confirmed comes again, as a real store does at every start.
        for (const auto& purchase : Unconfirmed()) Deliver(purchase);
    });
}

std::optional<StoreProduct> TestStore::Product(const std::string& id) const {
    const auto it = std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == id; });
    if (it == products_.end()) return std::nullopt;
    return *it;
}

bool TestStore::HasReceipt(const std::string& id) const {
    const auto product = Product(id);
    const bool kept = product && product->type != ProductType::Consumable;
    return std::any_of(receipts_.begin(), receipts_.end(),
                       [&](const Receipt& r) { return r.product == id && (kept || !r.confirmed); });
}

void TestStore::Purchase(const std::string& id) {
    const auto product = Product(id);
    if (!ready_) return Fail(id, PurchaseFailure::PurchasingUnavailable);
    if (!product) return Fail(id, PurchaseFailure::ProductUnavailable);
    if (sheet_) return Fail(id, PurchaseFailure::ExistingPurchasePending);
    const bool unconfirmed = std::any_of(receipts_.begin(), receipts_.end(),
                                         [&](const Receipt& r) { return r.product == id && !r.confirmed; });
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
    const std::string id = *sheet_;
    sheet_.reset();
    if (nextFailure_) {
        const auto reason = *nextFailure_;
        nextFailure_.reset();
        return Fail(id, reason);
    }
    receipts_.push_back({id, NewTransactionId(), false});
    Save();
    const engine::Purchase purchase{id, receipts_.back().transaction};
    Later([this, purchase] { Deliver(purchase); });
}

void TestStore::Cancel() {
    if (!sheet_) return;
    const std::string id = *sheet_;
    sheet_.reset();
    Fail(id, PurchaseFailure::UserCancelled);
}

void TestStore::ConfirmPending(const std::string& transactionId) {
    for (auto& r : receipts_) {
        if (r.transaction != transactionId || r.confirmed) continue;
        r.confirmed = true;
        Save();
        return;
    }
}

std::vector<engine::Purchase> TestStore::Unconfirmed() const {
    std::vector<engine::Purchase> purchases;
    for (const auto& r : receipts_)
        if (!r.confirmed) purchases.push_back({r.product, r.transaction});
    return purchases;
}

void TestStore::Deliver(const engine::Purchase& purchase) {
    if (!listener_) return;
    if (listener_->ProcessPurchase(purchase) == PurchaseAnswer::Complete) ConfirmPending(purchase.transactionId);
}

void TestStore::Fail(const std::string& productId, PurchaseFailure reason) {
    Later([this, productId, reason] {
        if (listener_) listener_->OnPurchaseFailed(productId, reason);
    });
}

void TestStore::Later(std::function<void()> fn) {
    DeviceServices::Later(1, [life = LifeToken(), fn = std::move(fn)] {
        if (life->alive) fn();
    });
}

void TestStore::Load() {
    if (file_.empty()) return;
    std::ifstream in(file_);
    if (!in) return;
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_array()) {
        // Set aside rather than lost: it is the player's proof of what they bought.
        std::error_code ec;
        std::string aside = file_ + ".damaged";
        for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = fmt::format("{}.damaged.{}", file_, n);
        std::filesystem::rename(file_, aside, ec);
        Log::Error(fmt::format("The store receipts {} are damaged; kept them as {}", file_, aside));
        return;
    }
    for (const auto& item : json)
        if (item.is_object())
            receipts_.push_back(
                {item.value("product", ""), item.value("transaction", ""), item.value("confirmed", false)});
}

void TestStore::Save() const {
    if (file_.empty()) return;
    nlohmann::json json = nlohmann::json::array();
    for (const auto& r : receipts_)
        json.push_back({{"product", r.product}, {"transaction", r.transaction}, {"confirmed", r.confirmed}});
    const std::string partial = file_ + ".partial";
    bool ok = false;
    {
        std::ofstream out(partial, std::ios::trunc);
        out << json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        ok = out.good();
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(partial, file_, ec);
    if (!ok || ec) Log::Error(fmt::format("Could not save the store receipts in {}", file_));
}

}  // namespace engine
