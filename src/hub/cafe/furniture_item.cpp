/*
 * Turns the furniture sheet into a list that is loaded once and then shared. All fills the store
 * behind Loaded on first use through Parse, Find searches it, and Set replaces it, which also
 * prevents the sheet from being read if Set comes first.
 */
#include "hub/cafe/furniture_item.hpp"

#include <fmt/format.h>

#include <optional>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "progression/quests/sheet_rows.hpp"

namespace knickets {

namespace furniture_item_detail {
// The optional tells a catalogue not yet loaded from one that was loaded and came out empty.
std::optional<std::vector<FurnitureItem>>& Loaded() {
    static std::optional<std::vector<FurnitureItem>> items;
    return items;
}

// The match is exact and case-sensitive: "Yes" or "true" counts as no, as does an empty cell.
bool Yes(const std::string& cell) {
    return cell == "yes" || cell == "TRUE" || cell == "1";
}
}  // namespace furniture_item_detail
using namespace furniture_item_detail;

std::vector<FurnitureItem> FurnitureCatalogue::Parse(const std::string& text) {
    std::vector<FurnitureItem> items;
    int index = 0;
    for (const SheetRow& row : ReadSheetRows(text)) {
        FurnitureItem item;
        item.furnitureID = Cell(row, "furnitureID");
        const auto kind = ParseEnum<CafeObjectType>(Cell(row, "furnitureType"));
        if (item.furnitureID.empty() || !kind || !IsFurnitureKind(*kind)) {
            engine::Log::Error(fmt::format("Furniture row {} has no id or no furniture kind", index));
            // Rejected rows are counted too, so the number in the log is the row's place among the
            // rows read, from 0.
            ++index;
            continue;
        }
        item.furnitureType = *kind;
        item.furnitureName = Cell(row, "furnitureName");
        item.furniturePath = item.furnitureID;
        // An id of "sofa" gives "sofa_icon", the same name that IconPathOf builds from an id
        // alone.
        item.spritePath = item.furnitureID + FurnitureItem::ICON_SUFFIX;
        item.isEventFurniture = Yes(Cell(row, "isEventFurniture"));
        item.isHidden = Yes(Cell(row, "isHidden"));
        item.levelRequirement = CellInt(row, "levelRequirement");
        item.gemCost = CellInt(row, "gemCost");
        items.push_back(std::move(item));
        ++index;
    }
    return items;
}

const std::vector<FurnitureItem>& FurnitureCatalogue::All() {
    if (!Loaded()) {
        const auto text = engine::Assets::Text(PATH);
        if (!text) engine::Log::Error(fmt::format("No furniture sheet at {}", PATH));
        // A missing sheet is stored as an empty list, so later calls neither read nor log again.
        Loaded() = text ? Parse(*text) : std::vector<FurnitureItem>{};
    }
    return *Loaded();
}

// The first match wins when ids repeat. The pointer looks into the shared list, so it must not be
// kept across a call to Set.
const FurnitureItem* FurnitureCatalogue::Find(const std::string& id) {
    for (const FurnitureItem& item : All())
        if (item.furnitureID == id) return &item;
    return nullptr;
}

void FurnitureCatalogue::Set(std::vector<FurnitureItem> items) {
    Loaded() = std::move(items);
}

}  // namespace knickets
