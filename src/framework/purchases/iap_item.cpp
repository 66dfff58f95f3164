/*
 * Turns JSON product descriptions into IAPItem records and picks the store id that applies to a
 * sale. LoadAll reads each file in the folder and passes its text to Parse, which rejects only
 * text whose root is not an object. Missing or mistyped fields get defaults, so whether an item
 * can be sold is checked later, in QFIAPManager::Init.
 */
#include "framework/purchases/iap_item.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace knickets {

// An empty result for a discounted sale means there is no discount product; it does not fall back
// to the regular id.
std::string IAPItem::GetStoreID(bool discounted) const {
    if (discounted) return discountStoreID;
    return googleStoreID.empty() ? storeID : googleStoreID;
}

std::optional<IAPItem> IAPItem::Parse(const std::string& json, const std::string& assetName) {
    // With exceptions off, malformed or empty text gives a discarded value, which the object test
    // below also turns away.
    const auto data = nlohmann::json::parse(json, nullptr, false);
    if (!data.is_object()) return std::nullopt;
    IAPItem item;
    item.assetName = assetName;
    auto text = [&](const char* key) {
        return data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : "";
    };
    // Only an explicit JSON false switches a store off; a missing key or the string "false" counts
    // as true.
    auto flag = [&](const char* key) {
        return !data.contains(key) || !data[key].is_boolean() || data[key].get<bool>();
    };
    item.friendlyID = text("friendlyID");
    item.description = text("description");
    // The match is exact, and any other text leaves the item Consumable.
    const std::string type = text("productType");
    if (type == "NonConsumable") {
        item.productType = engine::ProductType::NonConsumable;
    } else if (type == "Subscription") {
        item.productType = engine::ProductType::Subscription;
    }
    item.storeID = text("storeID");
    item.discountStoreID = text("discountStoreID");
    item.appleStoreID = text("appleStoreID");
    item.googleStoreID = text("googleStoreID");
    item.AppleAppStore = flag("AppleAppStore");
    item.GooglePlay = flag("GooglePlay");
    item.AmazonApps = flag("AmazonApps");
    item.price = text("price");
    if (data.contains("subPurchases") && data["subPurchases"].is_array()) {
        for (const auto& sub : data["subPurchases"]) {
            if (sub.is_string()) item.subPurchases.push_back(sub.get<std::string>());
        }
    }
    return item;
}

std::vector<IAPItem> IAPItem::LoadAll() {
    std::vector<IAPItem> items;
    for (const std::string& name : engine::Assets::List(FOLDER, ".json")) {
        const std::string path = std::string(FOLDER) + "/" + name;
        auto item = Parse(engine::Assets::Text(path).value_or(""), name);
        if (item) {
            items.push_back(std::move(*item));
        } else {
            engine::Log::Error("Not a product: " + path);
        }
    }
    return items;
}

}  // namespace knickets
