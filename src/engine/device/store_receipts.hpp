#pragma once
// The test store's receipts: a JSON file in the data folder.
#include <string>
#include <vector>

namespace engine {

struct StoreReceipt {
    std::string product;
    std::string transaction;
    bool confirmed = false;  // the game granted it and said so
};

/// A damaged file is kept aside (it is the player's proof of what they bought) and reads as none.
std::vector<StoreReceipt> LoadStoreReceipts(const std::string& file);
void SaveStoreReceipts(const std::string& file, const std::vector<StoreReceipt>& receipts);

}  // namespace engine
