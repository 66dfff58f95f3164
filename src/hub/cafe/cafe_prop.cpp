/*
 * Tells whether a shelf prize is earned: its trophy's tier index must reach requirement, and a
 * missing controller or slot counts as not earned.
 */
#include "hub/cafe/cafe_prop.hpp"

#include "progression/trophies/trophy_controller.hpp"
#include "progression/trophies/trophy_slot.hpp"

namespace knickets {

bool CafeProp::IsPropUnlocked() const {
    TrophyController* trophies = TrophyController::Instance();
    const TrophySlot* slot = trophies ? trophies->FindTrophySlotByName(trophyID) : nullptr;
    return slot && slot->TrophyTierIndex() >= requirement;
}

}  // namespace knickets
