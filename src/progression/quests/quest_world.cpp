#include "progression/quests/quest_world.hpp"

#include "economy/profile/player_currency.hpp"

namespace knickets::quest_world {

// Until the economy's side is in, the player is at level 1 with every shop open.
int PlayerLevel() {
    return 1;
}

Scenes ShopStreet(Scenes game) {
    return IsGame(game) ? Scenes::MainStreet : Scenes::None;
}

bool ShopUnlocked(Scenes) {
    return true;
}

int ShopCount() {
    return 0;
}

int UnlockedShopCount() {
    return 0;
}

bool GamePlayed(Scenes) {
    return false;
}

bool HushletsStreetLocked() {
    return true;
}

int Gems() {
    PlayerCurrency* currency = PlayerCurrency::Instance();
    return currency ? currency->Gems.Value() : 0;
}

void AddGems(int gems) {
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) currency->Gems = currency->Gems.Value() + gems;
}

void SpendGems(int gems, const std::string&) {
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) currency->Gems = currency->Gems.Value() - gems;
}

void AddExperience(int) {}

void OpenGemStore() {}

void GiveKeys(int keys) {
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) currency->Keys = currency->Keys.Value() + keys;
}

}  // namespace knickets::quest_world
