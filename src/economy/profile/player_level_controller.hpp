#pragma once
// The player's level, earned by experience from quests. Reaching the next level's requirement opens the
// level-up panel; claiming its rewards raises the level, keeping the surplus experience.
#include <vector>

#include "economy/profile/levelling_data.hpp"
#include "engine/core/signal.hpp"
#include "framework/observable/observable_pref.hpp"
#include "framework/singleton/persistent_singleton.hpp"

namespace knickets {

class PlayerLevelController : public PersistentSingleton<PlayerLevelController> {
public:
    /// What a level-up pays, and the level it shows.
    struct Rewards {
        int level = 0;
        int coins = 0;
        int gems = 0;
        int keys = 0;
        int furniture = 0;
    };

    /// Raised after experience is counted, and when a level is reached.
    engine::Signal<> OnPlayerExperience;
    engine::Signal<> OnPlayerLevelUp;

    int CurrentLevel() const;
    int CurrentExperience() const { return currentExperience_.Value(); }
    const std::vector<LevellingData>& Levels() const { return playerLevels_; }
    /// Uses these rows instead of the shipped sheet (sorted as the sheet is).
    void UseLevels(std::vector<LevellingData> levels);

    /// Whether the experience has reached this level's requirement; never at the last level.
    bool DidPlayerLevelUp() const;
    /// Experience over this level's requirement; 0 at the last level.
    float NormalizedExperience() const;
    /// This level's requirement; 0 past the sheet.
    int GetLevelXPRequirement() const;

    /// Counts experience (none at the last level) and opens the level-up when it is reached.
    void AddExperience(int addExperience);
    /// Opens the level-up panel for the next level with its rewards; the level does not change yet.
    void LevelUp();
    /// The rewards that LevelUp shows for the next level.
    Rewards PendingRewards() const;
    /// Raises the level once its rewards are claimed.
    void NextLevel();
    /// Support: the next claim takes the player to `level` with no experience.
    void SetLevel(int level);
    /// A level reached while the game was closed, paid without a panel.
    void SilentLevelUp();

protected:
    void Initialize() override;
    void Start() override;

private:
    /// The rewards of reaching `level`, from its row or, past the sheet, from the last one.
    Rewards RewardsFor(int level, bool tutorialKeys) const;
    void RaiseLevel();

    ObservablePrefInt currentLevel_;
    ObservablePrefInt currentExperience_;
    std::vector<LevellingData> playerLevels_;
    bool isSupportLevelUp_ = false;
};

}  // namespace knickets
