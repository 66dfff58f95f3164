/*
 * Reads and writes the store's receipts as a JSON array, one object per purchase, in the order of
 * the list. An empty file name turns both functions into no-ops, which is how a store keeps its
 * receipts in memory.
 */
#include "engine/device/store_receipts.hpp"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/storage/whole_file.hpp"

namespace engine {

std::vector<StoreReceipt> LoadStoreReceipts(const std::string& file) {
    std::vector<StoreReceipt> receipts;
    if (file.empty()) return receipts;
    std::ifstream in(file);
    if (!in) return receipts;
    const auto json = nlohmann::json::parse(in, nullptr, false);
    // A damaged file is renamed because the next save would otherwise overwrite it. The first free
    // name is used: ".damaged", then ".damaged.2", ".damaged.3" and so on.
    if (!json.is_array()) {
        std::error_code ec;
        std::string aside = file + ".damaged";
        for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = fmt::format("{}.damaged.{}", file, n);
        std::filesystem::rename(file, aside, ec);
        Log::Error(fmt::format("The store receipts {} are damaged; kept them as {}", file, aside));
        return receipts;
    }
    // Entries that are not objects are skipped. A missing "confirmed" reads as false, so that
    // purchase is delivered again instead of being taken as settled.
    for (const auto& item : json)
        if (item.is_object())
            receipts.push_back(
                {item.value("product", ""), item.value("transaction", ""), item.value("confirmed", false)});
    return receipts;
}

// Writes the whole list each time, so callers pass all receipts and not just the changed one. A
// failed write is only logged.
void SaveStoreReceipts(const std::string& file, const std::vector<StoreReceipt>& receipts) {
    if (file.empty()) return;
    nlohmann::json json = nlohmann::json::array();
    for (const auto& r : receipts)
        json.push_back({{"product", r.product}, {"transaction", r.transaction}, {"confirmed", r.confirmed}});
    if (!WriteWholeFile(file, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
        Log::Error(fmt::format("Could not save the store receipts in {}", file));
}

}  // namespace engine
