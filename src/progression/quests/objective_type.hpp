#pragma once
// What a player does that quests and trophies count, and how that progress is reset.
#include "framework/core/enum_names.hpp"

namespace knickets {

enum class ObjectiveType : int {
    None = 0,
    Common_BonusCoin = 1,
    Common_BuyFurniture = 2,
    Common_Coin = 3,
    Common_CollectKnicket = 4,
    Common_CompleteDailyQuest = 5,
    Common_NewDay = 6,
    Common_OpenGift = 7,
    Common_PlayGame = 8,
    Common_Score = 9,
    Common_TotalDailyQuestsCompleted = 10,
    Common_TotalFurnitureBought = 11,
    Common_TotalHoursPlayed = 12,
    Common_TotalKnicketsCollected = 13,
    Common_TotalShopsUnlocked = 14,
    Common_TotalVIPCodes = 15,
    Common_UnlockShop = 16,
    Common_VIPCode = 17,
    Common_HiddenCoin = 18,
    CandyStore_NoMissRequestedCandy = 1008,
    CandyStore_RequestedCandy = 1009,
    Cookaroo_AllGreenHits = 1010,
    Cookaroo_AllOrangeOrGreenHits = 1011,
    Cookaroo_GreenHit = 1012,
    Cookaroo_IceCream = 1013,
    Cookaroo_NoMiss = 1014,
};

enum class ObjectiveResetType : int { Cumulative = 0, SingleRun = 1, ConsecutiveDays = 2, Ongoing = 3 };

}  // namespace knickets
