#pragma once
// The game's own analytics events, one per moment of play. Each gathers what the game knows at that
// moment (level, session, figures, event level) and sends one named event through the door.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/date_time.hpp"
#include "framework/analytics/qf_analytics.hpp"

namespace knickets {

class KnicketsAnalytics : public QFAnalytics {
public:
    /// Where the events read the player's state, read at the moment of sending. The areas that own
    /// these values install them; until then they read 0.
    struct GameFacts {
        std::function<int()> playerLevel;   // the player's current level
        std::function<int()> coinTotal;     // coins the player holds
        std::function<int()> figuresOwned;  // distinct figures owned
        std::function<int()> eventLevel;    // the timed event's level
    };
    static void SetGameFacts(GameFacts facts);

    static void GameSessionEnded(int levelIndex, const std::string& lastLoadedScene);
    static void MiniGameBegan(const std::string& minigameName);
    static void MiniGameCompleted(const std::string& minigameName, int coinScore);
    static void OnLevelUp(int oldLevelIndex, int newLevelIndex);
    static void TrophyCompleted(const std::string& trophyName, int trophyTier);
    static void QuestCompleted(const std::string& questName, const std::string& questDescription, int gemReward);
    /// Before the claim raises the event level.
    static void EventQuestCompleted();
    static void EventBought();
    static void QuestSkipped(const std::string& questName, const std::string& questDescription, int gemReward);
    static void QuestPaidDaily(engine::TimeSpan timeLeft);
    /// A spend of gems, keys or collector coins, after the balance was lowered (the spend record's fields).
    static void ConsumableSpent(const std::string& currencyName, int amountSpent, int remainingBalance,
                                const std::optional<std::string>& itemBought,
                                const EventDetails* extraDetails = nullptr);
    static void FurniturePurchased(const std::string& name, int levelRequirement);
    static void EventFurnitureUsed(const std::string& name);

private:
    static GameFacts& Facts();
};

}  // namespace knickets
