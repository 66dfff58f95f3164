#pragma once
// One product the game sells, as it ships in the "IAP" assets folder (one JSON file per product).
#include <optional>
#include <string>
#include <vector>

#include "engine/device/store.hpp"

namespace knickets {

struct IAPItem {
    static constexpr const char* FOLDER = "IAP";

    std::string assetName;  // the file it came from, for error lines
    std::string friendlyID;
    std::string description;
    engine::ProductType productType = engine::ProductType::Consumable;
    std::string storeID;
    std::string discountStoreID;
    std::string appleStoreID;
    std::string googleStoreID;
    bool AppleAppStore = true;
    bool GooglePlay = true;
    bool AmazonApps = true;
    std::vector<std::string> subPurchases;  // friendly ids of the items that come owned with this one
    std::string price;                      // what the test store asks, as shown

    std::string GetStoreID(bool discounted) const;

    /// Every product in the content folder, in file order; a file that does not parse is logged and skipped.
    static std::vector<IAPItem> LoadAll();
    static std::optional<IAPItem> Parse(const std::string& json, const std::string& assetName);
};

}  // namespace knickets
