/*
 * Keeps its own copy of the catalogue and reads and writes ownership in the player prefs, under
 * the unlockable prefix plus the piece's id.
 */
#include "hub/cafe/furniture_manager.hpp"

#include "framework/prefs/qf_player_prefs.hpp"
#include "hub/cafe/cafe_object.hpp"

namespace knickets {

void FurnitureManager::Initialize() {
    // A list filled in beforehand is kept.
    if (allFurniture.empty()) allFurniture = FurnitureCatalogue::All();
}

// A piece with no stored status counts as not owned, and ids outside allFurniture are not counted.
int FurnitureManager::FurnitureUnlocked() const {
    int owned = 0;
    for (const FurnitureItem& item : allFurniture)
        if (QFPlayerPrefs::GetInt(CafeObject::CafeUnlockablePrefix + item.furnitureID,
                                  static_cast<int>(CafeItemStatus::NotOwned)) ==
            static_cast<int>(CafeItemStatus::Owned))
            ++owned;
    return owned;
}

void FurnitureManager::UnlockFurniture(const std::string& id) {
    QFPlayerPrefs::SetInt(CafeObject::CafeUnlockablePrefix + id, static_cast<int>(CafeItemStatus::Owned));
    QFPlayerPrefs::Save();  // a gift must survive the app being closed straight after
}

}  // namespace knickets
