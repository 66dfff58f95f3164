/*
 * Paints a shelf cell from the trophy slot at an index: the cup whose position equals the tier
 * index is shown, and that tier's topper gets the sprite named after the trophy.
 */
#include "hub/cafe/cafe_trophy_cell.hpp"

#include "engine/core/log.hpp"
#include "progression/trophies/trophy_controller.hpp"
#include "progression/trophies/trophy_slot.hpp"

namespace knickets {

void CafeTrophyCell::Reload(int index) {
    TrophyController* trophies = TrophyController::Instance();
    TrophySlot* slot = trophies ? trophies->GetTrophySlot(index) : nullptr;
    if (!slot) return;
    const int tier = slot->TrophyTierIndex();
    for (size_t i = 0; i < trophyImages.size(); ++i)
        if (engine::UiImage* image = trophyImages[i].Get()) image->Host().SetActive(static_cast<int>(i) == tier);
    // With a tier of -1 the loop above has hidden the cups, and no topper is touched.
    if (tier >= 0 && tier < static_cast<int>(trophyTops.size()))
        if (engine::UiImage* top = trophyTops[static_cast<size_t>(tier)].Get()) {
            // Cleared first, so a failed search leaves no picture from an earlier Reload and the
            // test below can notice it.
            top->sprite = nullptr;
            for (const engine::SpriteRef& sprite : trophyTopSprites)
                if (sprite && sprite->name == slot->TrophyID()) top->sprite = sprite;
            if (!top->sprite) engine::Log::Error("Could not find trophy top sprite: " + slot->TrophyID());
            top->preserveAspect = true;
        }
    if (!slot->IsHidden())
        if (engine::Object* mark = questionMark.Get()) mark->SetActive(false);
}

}  // namespace knickets
