/*
 * Passes questions and payments from the quest code to the singletons that hold the player's
 * level, currency and shops. It keeps no state: each call fetches its singleton anew and tests it
 * for null. Without one, a query answers with a modest default and a payment is dropped without a
 * message.
 */
#include "progression/quests/quest_world.hpp"

#include "economy/collection/unlock_manager.hpp"
#include "economy/profile/currency_spent_data.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets::quest_world {

int PlayerLevel() {
    const PlayerLevelController* levels = PlayerLevelController::Instance();
    // Falls back to 1, not 0, so that the level tier is still worked out from a real starting
    // level.
    return levels ? levels->CurrentLevel() : 1;
}

Scenes ShopStreet(Scenes game) {
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    if (!stores || !stores->GetStoreSettings(game)) return Scenes::None;  // no record, no street
    return stores->GetStreetStoreIsOn(game);
}

bool ShopUnlocked(Scenes game) {
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    // The record is tested before the unlock state is asked for, so a scene without a shop counts
    // as locked.
    return stores && stores->GetStoreSettings(game) && stores->IsStoreUnlocked(game);
}

int ShopCount() {
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    return stores ? stores->StoreCount() : 0;
}

int UnlockedShopCount() {
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    return stores ? stores->StoresUnlockedCount() : 0;
}

bool GamePlayed(Scenes game) {
    const PlayerController* player = PlayerController::Instance();
    return player && player->HasGameBeenPlayed(game);
}

bool HushletsStreetLocked() {
    MasterController* master = MasterController::Instance();
    // The question is put in the negative, so a missing master controller has to give true: the
    // street stays locked unless the unlock manager says otherwise.
    return !master || !master->GetUnlockManager().HushletsStreetIsUnlocked().Value();
}

int Gems() {
    const PlayerCurrency* currency = PlayerCurrency::Instance();
    return currency ? currency->Gems.Value() : 0;
}

void AddGems(int gems) {
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) currency->AddGems(gems);
}

void SpendGems(int gems, const std::string& itemName) {
    PlayerCurrency* currency = PlayerCurrency::Instance();
    // Nothing tells the caller that no gems were spent; one that must know whether the player can
    // pay has to look at Gems() beforehand.
    if (!currency) return;
    GemsSpentData spend(gems, itemName);
    currency->SpendGems(spend);
}

void AddExperience(int experience) {
    if (PlayerLevelController* levels = PlayerLevelController::Instance()) levels->AddExperience(experience);
}

// The in-app store is not in the game yet; without it a purchase that is short of gems does nothing.
void OpenGemStore() {}

void GiveKeys(int keys) {
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) currency->AddKeys(keys);
}

}  // namespace knickets::quest_world
