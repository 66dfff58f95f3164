/*
 * Plays a few real rounds, then grants figures, a level, currencies, shops, a street and furniture
 * through the running game's own controllers and flushes the result to the save. The rounds come
 * first, so that the coins granted later are added to what play has earned. The driver must have
 * been started, as Goto throws otherwise.
 */
#include "advanced_save.hpp"

#include "driver.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/collection/unlock_manager.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/core/scenes.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/cafe/furniture_manager.hpp"

namespace drive {

namespace {
constexpr int ADVANCED_LEVEL = 25;
constexpr int ADVANCED_GEMS = 400;
constexpr int ADVANCED_KEYS = 40;
constexpr int ADVANCED_COINS = 2500;
// The games whose rounds are really played, so that quests and trophies move as they would.
constexpr const char* PLAYED_GAMES[] = {"CandyShop", "Cookaroo", "MatchThree"};
}  // namespace

void MakeAdvancedSave(Driver& driver) {
    using namespace knickets;
    for (const char* game : PLAYED_GAMES) {
        driver.Goto(game);
        driver.Play(PlayStyle::Good);
    }
    driver.Goto("Pipwick");
    // Goto has waited for this instance, so it needs no null test, unlike the controllers below.
    MasterController& master = *MasterController::Instance();
    // Most figures, some twice; every third one still to be found.
    KnicketManager& figures = master.GetKnicketManager();
    // Counts from 1 over all figures: of the first fifteen, 3, 6, 9, 12 and 15 are skipped, and 5
    // and 10 are added twice.
    int n = 0;
    for (const Knicket& k : figures.GetKnickets()) {
        if (++n % 3 == 0) continue;
        figures.AddUnlockToKnicket(k);
        if (n % 5 == 0) figures.AddUnlockToKnicket(k);
    }
    figures.SaveOwnedKnickets();
    if (auto* level = PlayerLevelController::Instance()) level->SetLevel(ADVANCED_LEVEL);
    if (auto* currency = PlayerCurrency::Instance()) {
        currency->AddGems(ADVANCED_GEMS);
        currency->AddKeys(ADVANCED_KEYS);
    }
    if (auto* player = PlayerController::Instance()) {
        player->SetTotalCoins(player->TotalCoins() + ADVANCED_COINS);
        player->SavePreferences();
    }
    if (auto* stores = StoreSettingsController::Instance())
        for (const auto& entry : EnumTable<Scenes>::entries)
            if (IsGame(entry.value)) stores->UnlockStore(entry.value);
    master.GetUnlockManager().HushletsStreetIsUnlocked() = true;
    if (auto* furniture = FurnitureManager::Instance()) {
        int piece = 0;
        // The hidden test comes first, so hidden pieces do not move the count: the 2nd, 4th and
        // 6th visible ones are unlocked, and so on.
        for (const auto& item : furniture->GetFurnitureItems())
            if (!item.isHidden && ++piece % 2 == 0) furniture->UnlockFurniture(item.furnitureID);
    }
    engine::Preferences::Flush();
    driver.Wait(1);
}

}  // namespace drive
