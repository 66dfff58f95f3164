#pragma once
// One piece of cafe furniture as the catalogue describes it. The catalogue is the sheet
// "Sheets/furniture.tsv", one row a piece, in the order the store and the cafe list them.
#include <string>
#include <vector>

#include "engine/scene/object.hpp"
#include "hub/cafe/cafe_types.hpp"

namespace knickets {

class FurnitureItem {
public:
    static constexpr const char* PREFAB_FOLDER = "FurniturePrefabs/";
    static constexpr const char* ICON_FOLDER = "FurnitureIcons/";
    static constexpr const char* ICON_SUFFIX = "_icon";

    std::string furnitureID;
    bool isEventFurniture = false;
    std::string furnitureName;
    std::string furniturePath;
    CafeObjectType furnitureType = CafeObjectType::None;
    std::string spritePath;
    bool isHidden = false;
    int levelRequirement = 0;
    int gemCost = 0;

    const std::string& FurnitureID() const { return furnitureID; }
    bool IsEventFurniture() const { return isEventFurniture; }
    const std::string& FurnitureName() const { return furnitureName; }
    CafeObjectType FurnitureType() const { return furnitureType; }
    bool IsHidden() const { return isHidden; }
    int LevelRequirement() const { return levelRequirement; }
    int GemCost() const { return gemCost; }
    /// The template's path; it is built afresh from the template on every copy.
    std::string FurniturePrefab() const { return PREFAB_FOLDER + furniturePath; }
    /// The icon's path, for the reader to load.
    std::string Sprite() const { return ICON_FOLDER + spritePath; }
    /// The path of an item's icon by id alone, as gifts name them.
    static std::string IconPathOf(const std::string& id) { return ICON_FOLDER + id + ICON_SUFFIX; }
};

class FurnitureCatalogue {
public:
    static constexpr const char* PATH = "Sheets/furniture.tsv";

    /// Every piece, loaded from the sheet at the first call.
    static const std::vector<FurnitureItem>& All();
    /// The piece with that id ("Cafe/" + id), or null.
    static const FurnitureItem* Find(const std::string& id);
    /// Reads a sheet's text; rows with an unknown kind or no id are logged and left out.
    static std::vector<FurnitureItem> Parse(const std::string& text);
    /// Replaces the loaded catalogue, for a scene that brings its own.
    static void Set(std::vector<FurnitureItem> items);
};

}  // namespace knickets
