/*
 * Counts experience towards the next level and works out what reaching it pays. AddExperience
 * opens the level-up panel once the requirement is met, but level and experience stay as they are
 * until NextLevel claims the rewards. At the start, SilentLevelUp raises the level and pays coins,
 * gems and keys itself. Both ways go through RaiseLevel, which carries the surplus over. Rows are
 * looked up by position in playerLevels_, with the current level as the index for the requirement
 * and the new level as the index for the rewards.
 */
#include "economy/profile/player_level_controller.hpp"

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/profile/level_up_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "framework/panels/panel_manager.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {

// The tutorial's first level-up pays the keys that its first shop costs.
constexpr int TUTORIAL_LEVEL = 1;

bool TutorialActive() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialActive();
}

template <class T>
T* FindPanel() {
    const PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<T>() : nullptr;
}

}  // namespace

void PlayerLevelController::Initialize() {
    // LevelUp is itself a listener of this signal, so raising OnPlayerLevelUp also runs it.
    OnPlayerLevelUp.Add(*this, &PlayerLevelController::LevelUp);
    currentLevel_.Initialize("Player_CurrentLevel", 1);
    currentExperience_.Initialize("Player_Experience", 0);
    playerLevels_ = LevellingData::LoadSheet();
}

void PlayerLevelController::Start() {
    SilentLevelUp();
}

// Lookups go by index and never search the level field, so the order of the rows decides which one
// a level gets. Rows with the same level keep the order they came in.
void PlayerLevelController::UseLevels(std::vector<LevellingData> levels) {
    std::ranges::stable_sort(levels, {}, &LevellingData::level);
    playerLevels_ = std::move(levels);
}

int PlayerLevelController::CurrentLevel() const {
    return currentLevel_.Value();
}

bool PlayerLevelController::DidPlayerLevelUp() const {
    const int level = CurrentLevel();
    // With 10 rows, level 9 is the highest that can still level up; at 10 there is no row left. An
    // empty sheet gives false at every level.
    if (level < 0 || level >= static_cast<int>(playerLevels_.size())) return false;
    return currentExperience_.Value() >= playerLevels_[level].experienceRequired;
}

float PlayerLevelController::NormalizedExperience() const {
    const int level = CurrentLevel();
    if (level < 0 || level >= static_cast<int>(playerLevels_.size())) return 0;
    // Both sides become floats first, since an integer division would turn 30 of 120 into 0
    // instead of 0.25. The result can pass 1 while a reached level waits for its claim.
    return static_cast<float>(currentExperience_.Value()) / static_cast<float>(playerLevels_[level].experienceRequired);
}

int PlayerLevelController::GetLevelXPRequirement() const {
    const int level = CurrentLevel();
    return level >= 0 && level < static_cast<int>(playerLevels_.size()) ? playerLevels_[level].experienceRequired : 0;
}

void PlayerLevelController::AddExperience(int addExperience) {
    if (CurrentLevel() >= static_cast<int>(playerLevels_.size())) return;  // the last level counts nothing
    currentExperience_ = currentExperience_.Value() + addExperience;
    // This opens the panel and takes no experience away, so the listeners raised below still see
    // the full amount.
    if (DidPlayerLevelUp()) LevelUp();
    OnPlayerExperience.Raise();
}

PlayerLevelController::Rewards PlayerLevelController::RewardsFor(int level, bool tutorialKeys) const {
    Rewards rewards{level};
    if (playerLevels_.empty()) return rewards;
    // Past the sheet the last row pays: with 12 rows, level 15 takes the row at index 11, while
    // rewards.level still says 15.
    const LevellingData& row = playerLevels_[std::min<size_t>(level, playerLevels_.size() - 1)];
    rewards.coins = row.coinReward;
    rewards.gems = row.gemsReward;
    rewards.keys = row.keyReward;
    rewards.furniture = row.furnitureReward;
    // The tutorial's key count replaces the row's keys and is not added to them. Without a
    // tutorial manager the row's keys stand.
    if (level == TUTORIAL_LEVEL + 1 && tutorialKeys && TutorialManager::Instance())
        rewards.keys = TutorialManager::Instance()->GetKeyCountForKnicketCount();
    return rewards;
}

PlayerLevelController::Rewards PlayerLevelController::PendingRewards() const {
    // During the tutorial the first level-up always shows level 2, whatever the level stands at.
    if (TutorialActive() && CurrentLevel() == TUTORIAL_LEVEL) return RewardsFor(TUTORIAL_LEVEL + 1, true);
    // Both returns ask for the level after the current one; the tutorial branch, taken at level 1,
    // differs in where the keys come from.
    return RewardsFor(CurrentLevel() + 1, false);
}

void PlayerLevelController::LevelUp() {
    if (LevelUpPanel* panel = FindPanel<LevelUpPanel>()) {
        const Rewards rewards = PendingRewards();
        panel->InitialiseShow(rewards.level, rewards.coins, rewards.gems, rewards.keys, rewards.furniture);
    }
}

void PlayerLevelController::RaiseLevel() {
    const int oldLevel = CurrentLevel();
    // Read before the level changes, because the requirement is looked up by the current level. At
    // level 3 with 130 experience and a requirement of 100, the player ends at level 4 with 30.
    const int requirement = GetLevelXPRequirement();
    currentLevel_ = oldLevel + 1;
    currentExperience_ = isSupportLevelUp_ ? 0 : currentExperience_.Value() - requirement;
    isSupportLevelUp_ = false;
    KnicketsAnalytics::OnLevelUp(oldLevel, CurrentLevel());
}

void PlayerLevelController::NextLevel() {
    // Once a claim has used up the experience or the support flag, a repeated one does nothing
    // unless the surplus already reaches the next level.
    if (!DidPlayerLevelUp() && !isSupportLevelUp_) return;
    RaiseLevel();
    OnPlayerLevelUp.Raise();
}

void PlayerLevelController::SetLevel(int level) {
    // Stored one lower so that the usual claim lands on the target: SetLevel(8) stores 7, the
    // panel shows 8, and NextLevel raises 7 to 8. The flag lets that claim through without the
    // experience.
    currentLevel_ = level - 1;
    isSupportLevelUp_ = true;
    LevelUp();
}

void PlayerLevelController::SilentLevelUp() {
    if (!DidPlayerLevelUp()) return;
    // Raising comes first, so CurrentLevel() below is already the level being paid. One call
    // raises one level, and the remaining surplus stays counted.
    RaiseLevel();
    // Level 2 always pays the tutorial's keys here, whether or not the tutorial still runs.
    const Rewards rewards = RewardsFor(CurrentLevel(), true);
    // This runs before any panel of the run is loaded, so the coins go straight to the profile.
    if (rewards.coins > 0) {
        if (PlayerController* profile = PlayerController::Instance()) {
            profile->IncreaseTotalCoins(rewards.coins);
            profile->SavePreferences();
        }
    }
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) {
        if (rewards.gems > 0) currency->AddGems(rewards.gems);
        if (rewards.keys > 0) currency->AddKeys(rewards.keys);
    }
}

}  // namespace knickets
