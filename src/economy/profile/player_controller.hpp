#pragma once
// The player's profile: coins, blind-box progress, name, rounds, and the places played and visited.
// It lives on the persistent root and is saved as a whole.
#include <string>
#include <vector>

#include "framework/core/scenes.hpp"
#include "framework/singleton/singleton.hpp"

namespace knickets {

class PlayerController : public Singleton<PlayerController> {
public:
    /// Reads the whole profile from the preference store; counts a new session.
    void LoadPreferences();
    /// Writes the whole profile and flushes the store.
    void SavePreferences();

    int TotalCoins() const;
    /// The blind-box meter's fraction: coin total over the coins per box.
    void SetProgress(float progress);
    float Progress() const;
    int TotalRounds() const;
    void SetTotalRounds(int rounds);
    const std::string& PlayerName() const;
    void SetPlayerName(std::string name);

    void MarkGamesAsPlayed(Scenes game);
    void MarkGameAsVisited(Scenes place);
    bool HasGameBeenPlayed(Scenes game) const;

    /// Records the meter's starting fraction before coins are added.
    void SetPreviousProgress();
    /// Adds to the coin total without saving; one coin in a game also counts a bonus coin quest there.
    void IncreaseTotalCoins(int amount);
};

}  // namespace knickets
