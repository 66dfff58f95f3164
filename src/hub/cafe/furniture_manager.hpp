#pragma once
// The furniture catalogue as the rest of the game reaches it, and who owns what. It lives with the
// master scene, so gifts of furniture work from anywhere.
#include <string>
#include <vector>

#include "framework/singleton/singleton.hpp"
#include "hub/cafe/furniture_item.hpp"

namespace knickets {

class FurnitureManager : public Singleton<FurnitureManager> {
public:
    std::vector<FurnitureItem> allFurniture;

    const std::vector<FurnitureItem>& GetFurnitureItems() const { return allFurniture; }
    /// How many pieces are owned.
    int FurnitureUnlocked() const;
    /// Marks a piece owned, and saves.
    void UnlockFurniture(const std::string& id);

protected:
    void Initialize() override;
};

}  // namespace knickets
