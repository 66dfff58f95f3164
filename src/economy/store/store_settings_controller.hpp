#pragma once
// Where each shop stands, what it costs and how a round's score becomes coins.
#include "framework/core/scenes.hpp"
#include "framework/singleton/singleton.hpp"

namespace knickets {

class StoreSettingsController : public Singleton<StoreSettingsController> {
public:
    static bool IsGame(Scenes scene) { return knickets::IsGame(scene); }
    static bool IsStreet(Scenes scene) { return EnumNumber(scene) > 9999; }

    /// The street on which the game's shop stands.
    Scenes GetStreetStoreIsOn(Scenes game) const;
    /// 1 plus the number of the shop's leading coin thresholds that the score reaches.
    int GetCoinsForScoreInGame(Scenes game, int score) const;
};

}  // namespace knickets
