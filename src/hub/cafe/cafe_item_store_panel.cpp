/*
 * Fills the furniture store with cells from the cafe's catalogue and decides which category is
 * open. Start and OnShow both ask for the cells, which are built once per cafe and rebuilt when
 * another cafe takes its place. Showing the panel then opens the category in index_, set
 * beforehand through SetIndex, and clears it afterwards. Each cell handles its own price, status
 * and purchase.
 */
#include "hub/cafe/cafe_item_store_panel.hpp"

#include <algorithm>

#include "framework/controls/better_button.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/cafe_item_ui.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

// Sorts by the least important key first; stable sorting keeps the earlier order among equals.
// With equal status, pieces of level 3 at 5 gems, level 1 at 20 and level 1 at 10 come out of the
// price pass as 5, 10, 20 and of the level pass as 10, 20, 5.
void CafeItemStorePanel::Sort(std::vector<CafeObject*>& items) {
    const auto by = [&](auto key) {
        std::stable_sort(items.begin(), items.end(), [&](CafeObject* a, CafeObject* b) { return key(a) < key(b); });
    };
    by([](CafeObject* o) { return o->gemCost; });
    by([](CafeObject* o) { return static_cast<int>(o->OwnedStatus()); });
    by([](CafeObject* o) { return o->LevelRequirement; });
}

engine::Object* CafeItemStorePanel::ParentOf(CafeObjectType type) const {
    switch (type) {
        case CafeObjectType::Table:
            return tablesParent.Get();
        case CafeObjectType::Chair:
            return chairsParent.Get();
        case CafeObjectType::Couch:
            return couchesParent.Get();
        case CafeObjectType::ArmChair:
            return armChairsParent.Get();
        case CafeObjectType::CoffeeTable:
            return coffeeTablesParent.Get();
        case CafeObjectType::TV:
            return TVsParent.Get();
        case CafeObjectType::Rug:
            return rugsParent.Get();
        case CafeObjectType::Decoration:
            return decorationsParent.Get();
        default:
            return nullptr;
    }
}

void CafeItemStorePanel::Start() {
    BuildCells();
}

void CafeItemStorePanel::BuildCells() {
    if (!cafeController) cafeController = CafeController::Instance();
    CafeController* cafe = cafeController.Get();
    // Nothing is recorded when the cafe or the template is absent, so a later showing tries again.
    if (!cafe || !cafeItemPrefab || builtFor_.Get() == cafe) return;
    builtFor_ = *cafe;
    // Clears the old cafe's cells. The loop relies on the enum's order from Table to Decoration,
    // and kinds without a parent are skipped.
    for (int kind = EnumNumber(CafeObjectType::Table); kind <= EnumNumber(CafeObjectType::Decoration); ++kind)
        if (engine::Object* parent = ParentOf(static_cast<CafeObjectType>(kind)))
            for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::Destroy(parent->Child(i));
    std::vector<CafeObject*> items = cafe->CafeItems();
    Sort(items);
    for (CafeObject* item : items) {
        // A hidden piece appears only once it is owned.
        if (item->IsHidden && item->OwnedStatus() != CafeItemStatus::Owned) continue;
        if (!IsFurnitureKind(item->cafeObjectType)) continue;
        engine::Object* parent = ParentOf(item->cafeObjectType);
        if (!parent) continue;
        engine::Object& cellObject = engine::Instantiate(cafeItemPrefab, parent, "CafeItemUI");
        // Only cells of the default kind load their picture now; the others load theirs when
        // enabled, which spares loading the whole catalogue at once.
        if (auto* cell = cellObject.Get<CafeItemUI>())
            cell->Initialise(item->id, item->OwnedStatus(), item->sprite_path, item->gemCost, item->LevelRequirement,
                             item->cafeObjectType == DEFAULT_TYPE);
    }
}

void CafeItemStorePanel::OnShow() {
    TabPanel::OnShow();
    BuildCells();
    for (const auto& content : furnitureContent)
        if (engine::Object* o = content.Get()) o->SetActive(false);
    // A category asked for just before showing (a locked piece tapped in the room) is honoured once.
    if (index_ < 0) index_ = 0;
    TabSelect();
    index_ = -1;
}

// Indices 0 to 5 open the first page at that category, 6 the second page and 7 the third. Anything
// higher opens nothing.
void CafeItemStorePanel::TabSelect() {
    const auto press = [&](size_t tab) {
        if (tab < subPanels.size())
            if (TabSubPanel* page = subPanels[tab].Get()) ShowSubPanel(*page);
    };
    if (index_ < FURNITURE_CATEGORIES) {
        press(0);
        OpenFurnitureCategory(index_);
    } else if (index_ == FURNITURE_CATEGORIES) {
        press(1);
    } else if (index_ == FURNITURE_CATEGORIES + 1) {
        press(2);
    }
}

// The open category's button is hidden while the others show.
void CafeItemStorePanel::OpenFurnitureCategory(int tabNumber) {
    for (size_t i = 0; i < furnitureContent.size(); ++i)
        if (engine::Object* o = furnitureContent[i].Get()) o->SetActive(static_cast<int>(i) == tabNumber);
    for (size_t i = 0; i < furnitureTabs.size(); ++i)
        if (BetterButton* b = furnitureTabs[i].Get()) b->Host().SetActive(static_cast<int>(i) != tabNumber);
}

void CafeItemStorePanel::OnHide() {
    if (TutorialManager::Active())
        TutorialManager::Instance()->TriggerTutorialStateUpdate(TutorialStateTriggers::OnGetItemsPanelClosed);
}

}  // namespace knickets
