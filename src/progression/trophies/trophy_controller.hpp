#pragma once
// Trophies: one per game, climbing four tiers as the player keeps playing.
#include <string>

#include "framework/singleton/persistent_singleton.hpp"

namespace knickets {

class TrophySlot;

class TrophyController : public PersistentSingleton<TrophyController> {
public:
    /// The first trophy slot with this id (ids are place names), or null.
    TrophySlot* GetTrophySlotByID(const std::string& id);
};

}  // namespace knickets
