#pragma once
// The furniture store: every piece the child may buy, by kind, cheapest and most reachable first.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/panels/tab_panel.hpp"
#include "hub/cafe/cafe_types.hpp"

namespace knickets {

class BetterButton;
class CafeController;
class CafeObject;

class CafeItemStorePanel : public TabPanel {
public:
    static constexpr CafeObjectType DEFAULT_TYPE = CafeObjectType::Table;
    static constexpr int FURNITURE_CATEGORIES = 6;  // on the first tab; rugs and decorations have tabs of their own

    engine::Ref<CafeController> cafeController;
    engine::TemplateBuilder cafeItemPrefab;
    std::vector<engine::Ref<BetterButton>> furnitureTabs;
    std::vector<engine::Ref<engine::Object>> furnitureContent;
    std::vector<engine::Ref<BetterButton>> allTabs;
    engine::Ref<engine::Object> tablesParent, chairsParent, couchesParent, armChairsParent, coffeeTablesParent,
        TVsParent, rugsParent, decorationsParent;

    int Index() const { return index_; }
    /// The category the next showing opens on, once.
    void SetIndex(int value) { index_ = value; }
    void TabSelect();
    void OpenFurnitureCategory(int tabNumber);
    /// Level, then status, then price, all ascending; ties keep the catalogue's order.
    static void Sort(std::vector<CafeObject*>& items);

    void Start() override;
    void OnShow() override;
    void OnHide() override;

private:
    engine::Object* ParentOf(CafeObjectType type) const;
    void BuildCells();
    int index_ = -1;
    engine::Ref<CafeController> builtFor_;  // the store lives on between visits; each cafe gets fresh cells
};

}  // namespace knickets
