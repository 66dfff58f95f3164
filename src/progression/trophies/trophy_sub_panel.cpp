/*
 * Fills the trophies page by pairing card i with trophy slot i. Initialize() builds the list of
 * cards once its sources are there, and OnShow() calls it again before handing each card its slot,
 * so a page that could not be built earlier gets another try whenever it is shown.
 */
#include "progression/trophies/trophy_sub_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "progression/trophies/trophy_cell.hpp"
#include "progression/trophies/trophy_controller.hpp"

namespace knickets {

void TrophySubPanel::Initialize() {
    if (initialized) return;
    TrophyController* trophies = TrophyController::Instance();
    TrophyCell* first = Host().GetInChildren<TrophyCell>(true);
    engine::Object* parent = first ? first->Host().Parent() : nullptr;
    if (!trophies) {
        engine::Log::Info("Trophy Controller is null");
        return;
    }
    if (!first) {
        engine::Log::Info("Cell null");
        return;
    }
    if (!parent) {
        engine::Log::Info("cell parent null");
        return;
    }
    if (trophies->TrophyCount() == 0) {
        engine::Log::Info("tropy count 0");
        return;
    }
    // The card already on the page serves as number 0, so five trophies need four calls to
    // makeCell. Without makeCell the list stops at that one card.
    trophyCells = {first};
    while (static_cast<int>(trophyCells.size()) < trophies->TrophyCount() && makeCell)
        trophyCells.emplace_back(makeCell(*parent));
    TabSubPanel::Initialize();
}

void TrophySubPanel::OnShow() {
    Initialize();
    if (trophyCells.empty()) {
        engine::Log::Info("TrophyCells == null");
        return;
    }
    TrophyController* trophies = TrophyController::Instance();
    if (!trophies) return;
    for (int i = 0; i < static_cast<int>(trophyCells.size()); ++i)
        if (TrophyCell* cell = trophyCells[i].Get())
            if (TrophySlot* slot = trophies->GetTrophySlot(i)) cell->Initialize(*slot);
}

}  // namespace knickets
