#pragma once
// The player's profile: coins, blind-box progress, name, rounds, and the places played and visited.
// It lives on the persistent root and is saved as a whole; the blind-box meter's coin arithmetic is
// decided here, and the meter's animation reads the fractions left by the last check.
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "framework/core/scenes.hpp"
#include "framework/observable/observable_pref.hpp"
#include "framework/singleton/singleton.hpp"

namespace knickets {

class PlayerController : public Singleton<PlayerController> {
public:
    static constexpr const char* DefaultNameTerm = "Collection/Title/DefaultTitle";
    static constexpr const char* PlayersKnickets = "Collection/Title/PlayersTitleFormat";
    static constexpr const char* playerFirstPlayTimePrefs = "PlayerController_FirstPlayTime";

    /// Raised when the meter unlocks, with the coins left over.
    engine::Signal<int> Callback;

    /// Reads the whole profile from the preference store; counts a new session.
    void LoadPreferences();
    /// Writes the whole profile and flushes the store.
    void SavePreferences();

    int PlayerBlindBoxUnlockCount() const { return playerBlindBoxUnlockCount_; }
    void SetPlayerBlindBoxUnlockCount(int count) { playerBlindBoxUnlockCount_ = count; }
    int CurrentSession() const { return currentSession_; }
    void SetCurrentSession(int session) { currentSession_ = session; }
    const std::string& PlayerName() const { return playerName_; }
    void SetPlayerName(std::string name) { playerName_ = std::move(name); }
    int TotalCoins() const { return totalCoins_; }
    void SetTotalCoins(int coins) { totalCoins_ = coins; }
    int TotalGems() const { return totalGems_; }
    void SetTotalGems(int gems) { totalGems_ = gems; }
    int TotalRounds() const { return totalRounds_; }
    void SetTotalRounds(int rounds) { totalRounds_ = rounds; }
    int TotalRoundsBonus() const { return totalRoundsBonus_; }
    void SetTotalRoundsBonus(int rounds) { totalRoundsBonus_ = rounds; }
    /// The blind-box meter's fraction as last stored: coin total over the coins per box.
    float Progress() const { return progress_; }
    void SetProgress(float progress) { progress_ = progress; }
    bool GameUnlockFasionBoutique() const { return gameUnlockFasionBoutique_; }
    void SetGameUnlockFasionBoutique(bool unlocked) { gameUnlockFasionBoutique_ = unlocked; }
    bool GameUnlockItemHunt() const { return gameUnlockItemHunt_; }
    void SetGameUnlockItemHunt(bool unlocked) { gameUnlockItemHunt_ = unlocked; }
    bool GamePromotedGlimmieDash() const { return gamePromotedGlimmieDash_; }
    void SetGamePromotedGlimmieDash(bool promoted) { gamePromotedGlimmieDash_ = promoted; }
    bool GamePromotedCookaroo() const { return gamePromotedCookaroo_; }
    void SetGamePromotedCookaroo(bool promoted) { gamePromotedCookaroo_ = promoted; }

    /// Whole days since the first run, rounded down.
    int PlayerAgeDays() const;
    engine::DateTime FirstPlayTime() const { return firstPlayTime_.Value(); }

    /// Adds to the coin total without saving; one coin in a game also counts a bonus coin quest there.
    void IncreaseTotalCoins(int amount);

    bool HasGameBeenPlayed(Scenes game) const;
    bool HasGameBeenVisited(Scenes place) const;
    void MarkGamesAsPlayed(Scenes game);
    void MarkGameAsVisited(Scenes place);
    const std::vector<Scenes>& PlayedGames() const { return playedGames_; }
    const std::vector<Scenes>& VisitedGames() const { return visitedGames_; }

    // The meter. Every coin grant runs SetPreviousProgress, IncreaseTotalCoins, CheckBlindBoxProgress(true).
    /// Records the meter's starting fraction before coins are added.
    void SetPreviousProgress();
    int GetCoinAmountNeededForBlindBoxUnlock() const;
    /// The unlock check, then the meter's new fraction; true when a box unlocked.
    bool CheckBlindBoxProgress(bool autoUnlock);
    /// Takes whole meters' worth of coins and hands the boxes to the meter panel.
    bool IsUnlockingBlindBox(bool autoUnlock);
    bool CanUnlockBlindBox() const;
    bool UnlockAvailable() const { return unlockAvailable_; }
    bool HasUnlockedBlindBox() const { return hasUnlockedBlindBox_; }
    float PreviousProgress() const { return previousProgress_; }
    float UpdatedProgress() const { return updatedProgress_; }

    /// True for an empty id.
    bool HasUnlockedBackground(const std::string& id) const;
    void UnlockBackground(const std::string& id);
    const std::vector<std::string>& UnlockedBackgrounds() const { return unlockedBackgrounds_; }

    /// Rounds played plus bonus rounds.
    int RoundProgress() const;

protected:
    void Initialize() override;

private:
    int playerBlindBoxUnlockCount_ = 1;
    int currentSession_ = 0;
    std::string playerName_;
    int totalCoins_ = 0;
    int totalGems_ = 0;
    int totalRounds_ = 0;
    int totalRoundsBonus_ = 0;
    float progress_ = 0;
    bool gameUnlockFasionBoutique_ = false;
    bool gameUnlockItemHunt_ = false;
    bool gamePromotedGlimmieDash_ = false;
    bool gamePromotedCookaroo_ = false;
    std::vector<Scenes> playedGames_;
    std::vector<Scenes> visitedGames_;
    std::vector<std::string> unlockedBackgrounds_;
    bool unlockAvailable_ = false;
    bool hasUnlockedBlindBox_ = false;
    float previousProgress_ = 0;
    float updatedProgress_ = 0;
    ObservablePrefDateTime firstPlayTime_;
};

}  // namespace knickets
