#pragma once
// What quests need to know of the rest of the game: the player's level and purse, and the shops.
#include <string>

#include "framework/core/scenes.hpp"

namespace knickets::quest_world {

int PlayerLevel();
/// The street on which the game's shop stands; None for a scene without a shop record.
Scenes ShopStreet(Scenes game);
bool ShopUnlocked(Scenes game);
int ShopCount();
int UnlockedShopCount();
bool GamePlayed(Scenes game);
bool HushletsStreetLocked();
int Gems();
void AddGems(int gems);
void SpendGems(int gems, const std::string& itemName);
void AddExperience(int experience);
void OpenGemStore();
/// Opens the gift panel with keys; they are paid when it is taken.
void GiveKeys(int keys);

}  // namespace knickets::quest_world
