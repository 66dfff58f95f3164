#pragma once
// One shop: the game it holds, the street it stands on, its key price, how hard it is, the scores
// that turn a round into coins, and whether it is open.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/scenes.hpp"
#include "framework/observable/observable_pref.hpp"

namespace knickets {

class ContentSheet;

class StoreSettings {
public:
    static constexpr const char* UNLOCKED_KEY_PREFIX = "StoreUnlockController_Unlocked_";

    StoreSettings(Scenes game, Scenes street, int keyCost, float difficulty, std::vector<int> coinScores,
                  bool isEventStore);

    /// Every row of a shop sheet; rows that do not read are logged and left out.
    static std::vector<std::unique_ptr<StoreSettings>> FromSheet(const ContentSheet& sheet,
                                                                 const std::string& sheetName);

    /// Binds the bought flag to its key.
    void Initialize();

    Scenes Game() const { return game_; }
    Scenes Street() const { return street_; }
    int KeyCost() const { return keyCost_; }
    float Difficulty() const { return difficulty_; }
    const std::vector<int>& CoinScores() const { return coinScores_; }
    bool IsEventStore() const { return isEventStore_; }

    /// Free, bought, or opened by the running event.
    bool Unlocked() const;
    /// Sets the bought flag only; it is stored at once.
    void SetUnlocked(bool unlocked);
    bool Bought() const { return unlocked_.Value(); }
    bool EventUnlocked() const { return eventUnlocked_; }
    void SetEventUnlocked(bool unlocked) { eventUnlocked_ = unlocked; }

    /// 1 plus the number of leading thresholds that the score reaches.
    int CoinsForScore(int score) const;

private:
    Scenes game_;
    Scenes street_;
    int keyCost_;
    float difficulty_;
    std::vector<int> coinScores_;
    bool isEventStore_;
    ObservablePrefBool unlocked_;
    bool eventUnlocked_ = false;  // never stored: the event opens it again at each start
};

}  // namespace knickets
