#pragma once
// The player's level, earned by experience from quests.
#include "framework/singleton/persistent_singleton.hpp"

namespace knickets {

class PlayerLevelController : public PersistentSingleton<PlayerLevelController> {
public:
    int CurrentLevel() const;
};

}  // namespace knickets
