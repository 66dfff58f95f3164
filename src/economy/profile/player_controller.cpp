/*
 * Keeps the profile in memory, copies it to and from the preference store, and turns coins into
 * blind boxes. Changes to coins, rounds, places and backgrounds reach the store only through
 * SavePreferences, while the first play time is saved separately at initialisation. The meter's
 * state runs through several calls: one notes the old fraction, the check takes out whole boxes,
 * and what remains gives the new fraction.
 */
#include "economy/profile/player_controller.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/settings/global_settings.hpp"
#include "progression/quests/quest_controller.hpp"

namespace knickets {

namespace {

// A name that older saves stored for "no name yet".
constexpr const char* LEGACY_EMPTY_NAME = "My Knickets";

// Without a master controller, the default in a freshly built GlobalSettings applies, so the
// meter's arithmetic works either way.
int Threshold() {
    MasterController* master = MasterController::Instance();
    return master ? master->GetGlobalSettings().BlindBagUnlockThreshold : GlobalSettings{}.BlindBagUnlockThreshold;
}

template <class E>
void AddOnce(std::vector<E>& list, const E& value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

void PlayerController::Initialize() {
    // The first run fixes the moment; later runs write the stored value back unchanged.
    firstPlayTime_.Initialize(playerFirstPlayTimePrefs, engine::DateTime::Now());
    firstPlayTime_.Save();
}

// 1.9 days gives 1. Rounding down also matters when the clock has been set back before the first
// run: -0.5 days gives -1, where a bare cast would give 0.
int PlayerController::PlayerAgeDays() const {
    return static_cast<int>(std::floor((engine::DateTime::Now() - firstPlayTime_.Value()).TotalDays()));
}

void PlayerController::IncreaseTotalCoins(int amount) {
    const MasterController* master = MasterController::Instance();
    // Only a grant of exactly 1 counts for the quest; a grant of 5 inside a game adds coins but no
    // quest progress.
    if (amount == 1 && master && StoreSettingsController::IsGame(master->currentGame))
        if (QuestController* quests = QuestController::Instance())
            quests->AddProgressCurrentGame(ObjectiveType::Common_BonusCoin, 1);
    totalCoins_ += amount;
}

bool PlayerController::HasGameBeenPlayed(Scenes game) const {
    return std::ranges::find(playedGames_, game) != playedGames_.end();
}

bool PlayerController::HasGameBeenVisited(Scenes place) const {
    return std::ranges::find(visitedGames_, place) != visitedGames_.end();
}

void PlayerController::MarkGamesAsPlayed(Scenes game) {
    AddOnce(playedGames_, game);
}

void PlayerController::MarkGameAsVisited(Scenes place) {
    AddOnce(visitedGames_, place);
}

// Has to run before the coins are added, or the old fraction would already include them. With 40
// coins and a threshold of 100 it records 0.4. It also clears the unlock flag left by the previous
// check.
void PlayerController::SetPreviousProgress() {
    previousProgress_ = static_cast<float>(totalCoins_) / static_cast<float>(Threshold());
    hasUnlockedBlindBox_ = false;
}

int PlayerController::GetCoinAmountNeededForBlindBoxUnlock() const {
    return Threshold();
}

bool PlayerController::CanUnlockBlindBox() const {
    return totalCoins_ >= Threshold();
}

// With a threshold of 100, 250 coins give 2 boxes and leave 50 coins, and the unlock count rises
// by 1. With autoUnlock false the coins stay untouched and the result is false even when the meter
// is full, but both flags are still cleared.
bool PlayerController::IsUnlockingBlindBox(bool autoUnlock) {
    const int threshold = Threshold();
    unlockAvailable_ = false;
    hasUnlockedBlindBox_ = false;
    if (static_cast<float>(totalCoins_) / static_cast<float>(threshold) < 1 || !autoUnlock) return false;

    unlockAvailable_ = true;
    ++playerBlindBoxUnlockCount_;  // once per check, however many meters the coins fill
    const int boxes = totalCoins_ / threshold;
    totalCoins_ -= threshold * boxes;
    if (PanelManager* panels = PanelManager::Instance())
        if (BlindBoxPanel* meter = panels->GetPanel<BlindBoxPanel>()) meter->SetUnlockBlindBoxCount(boxes);
    hasUnlockedBlindBox_ = true;
    // Raised last, so listeners find the coins already taken, the flag set and the meter panel, if
    // there is one, told its number of boxes.
    Callback.Raise(totalCoins_);
    return true;
}

bool PlayerController::CheckBlindBoxProgress(bool autoUnlock) {
    const bool unlocked = IsUnlockingBlindBox(autoUnlock);
    // Computed after the unlock, so it describes the leftover coins: 250 coins at a threshold of
    // 100 end at 0.5, not 2.5. Without a master controller, the same value goes straight into the
    // stored progress.
    updatedProgress_ = static_cast<float>(totalCoins_) / static_cast<float>(Threshold());
    if (MasterController* master = MasterController::Instance())
        master->UpdateBlindBoxProgress();
    else
        progress_ = updatedProgress_;
    return unlocked;
}

bool PlayerController::HasUnlockedBackground(const std::string& id) const {
    return id.empty() || std::ranges::find(unlockedBackgrounds_, id) != unlockedBackgrounds_.end();
}

// An empty id already counts as unlocked, so it is never added to the list.
void PlayerController::UnlockBackground(const std::string& id) {
    if (!HasUnlockedBackground(id)) unlockedBackgrounds_.push_back(id);
}

int PlayerController::RoundProgress() const {
    return totalRounds_ + totalRoundsBonus_;
}

// Each call raises the session number by one, in memory only; the store keeps the old number until
// the next save. The key "current_level" holds the count of blind-box unlocks, which starts at 1.
void PlayerController::LoadPreferences() {
    playerBlindBoxUnlockCount_ = QFPlayerPrefs::GetInt("current_level", 1);
    currentSession_ = QFPlayerPrefs::GetInt("current_session", 0) + 1;
    playerName_ = QFPlayerPrefs::GetString("player_name", "");
    if (playerName_ == LEGACY_EMPTY_NAME) playerName_.clear();
    totalCoins_ = QFPlayerPrefs::GetInt("total_coins", 0);
    totalGems_ = QFPlayerPrefs::GetInt("total_gems", 0);
    totalRounds_ = QFPlayerPrefs::GetInt("total_rounds", 0);
    totalRoundsBonus_ = QFPlayerPrefs::GetInt("total_rounds_bonus", 0);
    progress_ = QFPlayerPrefs::GetFloat("progress", 0);
    gameUnlockFasionBoutique_ = QFPlayerPrefs::GetBool("game_unlock_fasion_boutique", false);
    gameUnlockItemHunt_ = QFPlayerPrefs::GetBool("game_unlock_item_hunt", false);
    gamePromotedGlimmieDash_ = QFPlayerPrefs::GetBool("game_promoted_glimmie_dash", false);
    gamePromotedCookaroo_ = QFPlayerPrefs::GetBool("game_promoted_cookaroo", false);

    // Played and visited only grow: a flag gone from the store stays in the list until the run ends.
    for (const auto& scene : EnumTable<Scenes>::entries) {
        // The keys are built from the scene's name in the enum table, so renaming an entry would
        // lose the flags saved under its old name.
        const std::string name(scene.name);
        if (QFPlayerPrefs::GetBool("PLAYED_" + name, false)) AddOnce(playedGames_, scene.value);
        if (QFPlayerPrefs::GetBool("VISITED_" + name, false)) AddOnce(visitedGames_, scene.value);
    }

    // Unlike the lists of places, this one is replaced by what the store holds, so loading twice
    // adds no duplicates.
    unlockedBackgrounds_.clear();
    std::istringstream backgrounds(QFPlayerPrefs::GetString("unlocked_backgrounds", ""));
    for (std::string id; std::getline(backgrounds, id, ',');)
        if (!id.empty()) unlockedBackgrounds_.push_back(id);
}

// Keys and value types must match those in LoadPreferences, since a value saved under another key
// would come back as its default.
void PlayerController::SavePreferences() {
    QFPlayerPrefs::SetInt("current_level", playerBlindBoxUnlockCount_);
    QFPlayerPrefs::SetInt("current_session", currentSession_);
    QFPlayerPrefs::SetInt("total_coins", totalCoins_);
    QFPlayerPrefs::SetInt("total_gems", totalGems_);
    QFPlayerPrefs::SetInt("total_rounds", totalRounds_);
    QFPlayerPrefs::SetInt("total_rounds_bonus", totalRoundsBonus_);
    QFPlayerPrefs::SetString("player_name", playerName_);
    QFPlayerPrefs::SetFloat("progress", progress_);
    QFPlayerPrefs::SetBool("game_unlock_fasion_boutique", gameUnlockFasionBoutique_);
    QFPlayerPrefs::SetBool("game_unlock_item_hunt", gameUnlockItemHunt_);
    QFPlayerPrefs::SetBool("game_promoted_glimmie_dash", gamePromotedGlimmieDash_);
    QFPlayerPrefs::SetBool("game_promoted_cookaroo", gamePromotedCookaroo_);
    for (const auto& scene : EnumTable<Scenes>::entries) {
        const std::string name(scene.name);
        // Every scene in the table gets a value, so places not in the lists are written as false.
        QFPlayerPrefs::SetBool("PLAYED_" + name, HasGameBeenPlayed(scene.value));
        QFPlayerPrefs::SetBool("VISITED_" + name, HasGameBeenVisited(scene.value));
    }
    std::string backgrounds;
    // Each id is followed by a comma, so "a" and "b" become "a,b," and split back into the same
    // two. An id must not contain a comma itself, or it would load as two.
    for (const std::string& id : unlockedBackgrounds_) backgrounds += id + ",";
    QFPlayerPrefs::SetString("unlocked_backgrounds", backgrounds);
    QFPlayerPrefs::Save(true);
}

}  // namespace knickets
