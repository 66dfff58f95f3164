/*
 * Defines the enums of a quest row and, for all but none of them, a compile-time table that pairs
 * each value with its name. Each enum fixes int as its underlying type, so a stored number can be
 * cast to it even if no enumerator has that number, and a reader has to allow for such values. The
 * EnumTable specializations are written by hand beside the enums, so a new enumerator needs a row
 * there as well. IsGameObjective splits the objective types in two by number alone, which makes
 * the choice of a new number part of its meaning.
 */
#pragma once
// What a player does that quests and trophies count, how that progress is reset, and the other words
// of a quest row. Values and names are stored in saves and sheets and make term keys: never change them.
#include <array>

#include "framework/core/enum_names.hpp"

namespace knickets {

/// 1 to 18 may be reported anywhere; 1000 and up belong to one game each and need its scene.
enum class ObjectiveType : int {
    // Zero is what a value-initialized ObjectiveType holds, so an unfilled field reads as None. It
    // is below FIRST_GAME_OBJECTIVE and so does not count as a game objective.
    None = 0,
    // This block fills 1 to 18 without a gap, and 19 to 999 have no enumerator. A new type that
    // may be reported anywhere takes its number from there, starting at 19; at 1000 or above
    // IsGameObjective would claim it for a game.
    Common_BonusCoin = 1,
    Common_BuyFurniture = 2,
    Common_Coin = 3,
    Common_CollectKnicket = 4,
    Common_CompleteDailyQuest = 5,
    Common_NewDay = 6,
    Common_OpenGift = 7,
    // This type and Common_Score name no particular game, and with 8 and 9 they stay on the common
    // side of IsGameObjective.
    Common_PlayGame = 8,
    Common_Score = 9,
    // The Common_Total types run from 10 to 15, but that is no range to test against: the next one
    // would have to be numbered after 18.
    Common_TotalDailyQuestsCompleted = 10,
    Common_TotalFurnitureBought = 11,
    Common_TotalHoursPlayed = 12,
    Common_TotalKnicketsCollected = 13,
    Common_TotalShopsUnlocked = 14,
    Common_TotalVIPCodes = 15,
    Common_UnlockShop = 16,
    Common_VIPCode = 17,
    // Stands apart from the other coin types, 1 and 3, because the rows go by number. Moving it
    // next to them would mean renumbering the types in between.
    Common_HiddenCoin = 18,
    // The first game type has the same number as FIRST_GAME_OBJECTIVE. The two are written
    // separately, and a game type with a lower number would be taken for a common one.
    Bowling_Candy = 1000,
    Bowling_Pin = 1001,
    Bowling_ScoreNoHitPopcorn = 1002,
    // The 5 is only part of the name; no limit is stored with the type here.
    Bowling_ScoreUnder5 = 1003,
    CakeDrop_MatchRow = 1004,
    CakeDrop_Minutes = 1005,
    CakeDrop_PopWithRainbowCake = 1006,
    CakeDrop_RainbowCake = 1007,
    CandyStore_NoMissRequestedCandy = 1008,
    CandyStore_RequestedCandy = 1009,
    Cookaroo_AllGreenHits = 1010,
    Cookaroo_AllOrangeOrGreenHits = 1011,
    Cookaroo_GreenHit = 1012,
    Cookaroo_IceCream = 1013,
    Cookaroo_NoMiss = 1014,
    DanceParty_AllGreatOrPerfect = 1015,
    DanceParty_FillCombo = 1016,
    // 10 comes before 5 here, so a higher number does not mean a stricter objective. Compare these
    // values for equality, not for order.
    DanceParty_MissLessThan10 = 1017,
    DanceParty_MissLessThan5 = 1018,
    DanceParty_NoMiss = 1019,
    // This name is also the beginning of the next one but one word group longer,
    // DanceParty_PerfectInARow. Text has to be matched over its whole length, or 1021 could be
    // read as 1020.
    DanceParty_Perfect = 1020,
    DanceParty_PerfectInARow = 1021,
    Glazelle_JumpDonut = 1022,
    Glazelle_NoHitDonut = 1023,
    ItemHunt_Gift = 1024,
    ItemHunt_GiftNoBumping = 1025,
    JetGame_AllGoldenTickets = 1026,
    JetGame_GoldTicket = 1027,
    JetGame_NoHitCloud = 1028,
    JetGame_ScoreNoHitCloud = 1029,
    JetGame_Ticket = 1030,
    MatchThree_MatchKnicket = 1031,
    MatchThree_ScoreWithBonusCoin = 1032,
    Batterly_Pancake = 1033,
    Batterly_ScoreInARow = 1034,
    Batterly_SpecialPancake = 1035,
    Batterly_SpecialPancakesWithoutMissing = 1036,
    SledGame_Backflip = 1037,
    SledGame_Candy = 1038,
    SledGame_NoCrash = 1039,
    SledGame_ScoreNoCrash = 1040,
    Groverly_BagKnicket = 1041,
    Groverly_BagKnicketInARow = 1042,
    StationeryShop_SavePicture = 1043,
    // The types of one game need not be neighbours: this one has 1044 to 1046 and then 1050, with
    // TrickOrTreat between them. Finding a game's types by a first and last number would therefore
    // take in another game's.
    FashionBoutique_NoBump = 1044,
    FashionBoutique_CollectItemsNoBump = 1045,
    FashionBoutique_CollectItems = 1046,
    TrickOrTreat_NoMiss = 1047,
    TrickOrTreat_TapCostumedKnickets = 1048,
    TrickOrTreat_ScoreWithoutMissing = 1049,
    // Belongs with 1044 to 1046 by name, but keeps its place by number here and in the table
    // below.
    FashionBoutique_ScoreNoHits = 1050,
    GiftRun_CompleteRun = 1051,
    GiftRun_PerfectTaps = 1052,
    MemoryMatch_CardsMatched = 1053,
    MemoryMatch_TotalCards = 1054,
    MemoryMatch_CardsMatchedWithRemainingTime = 1055,
    Surfing_CollectBottles = 1056,
    Surfing_CollectBottlesTotal = 1057,
    Surfing_SurviveWaves = 1058,
    // Single and Cumulative in this and later names are only words. How progress is reset is a
    // value of its own, ObjectiveResetType, and nothing here makes the two agree, so a row that
    // pairs them has to.
    Surfing_ScorePointsSingle = 1059,
    Surfing_RevealCoins = 1060,
    Surfing_ScorePointsCumulative = 1061,
    MiniGolf_RevealCoins = 1062,
    MiniGolf_ScorePointsSingle = 1063,
    MiniGolf_ScorePointsCumulative = 1064,
    MiniGolf_ObstaclesCumulative = 1065,
    MiniGolf_ObstaclesSingle = 1066,
    MiniGolf_FinishedHoles = 1067,
    LuggageStack_ScorePointsSingle = 1068,
    LuggageStack_QuickPlacement = 1069,
    LuggageStack_MultiClear = 1070,
    LuggageStack_ScorePointsCumulative = 1071,
    BumperCars_ScorePointsSingle = 1072,
    BumperCars_NoLosses = 1073,
    BumperCars_ScorePointsCumulative = 1074,
    BumperCars_PopAll = 1075,
    Homewares_ScorePointsSingle = 1076,
    Homewares_NoMisses = 1077,
    Homewares_ScorePointsCumulative = 1078,
    // Begins with the whole of the name above it, so this pair too can be told apart only by
    // comparing full names.
    Homewares_ScorePointsCumulativeNoMisses = 1079,
    TrolleyStack_PerfectRoundsCumulative = 1080,
    TrolleyStack_SequencesCumulative = 1081,
    TrolleyStack_SequencesSingle = 1082,
    TrolleyStack_SequencesCombined = 1083,
    BoneToss_NoMisses = 1084,
    BoneToss_NoMissesCumulative = 1085,
    Sling_CompleteLevels = 1086,
    Sling_CompleteAllLevels = 1087,
    Sling_CompleteLevelOneAttempt = 1088,
    Sling_Bounce = 1089,
    // Differs from 1088 only by its ending and does not follow it directly; the two are separate
    // types with separate numbers.
    Sling_CompleteLevelOneAttemptSingle = 1090,
    Sling_PerfectInARow = 1091,
    ShelfRunner_CollectFamily = 1092,
    ShelfRunner_AllMembers = 1093,
    // The digit can stand here because the game's prefix comes first; an enumerator cannot begin
    // with one.
    ShelfRunner_2OrMore = 1094,
    ShelfRunner_AllMembersInARow = 1095,
    InvitationMatch_CorrectInvs = 1096,
    InvitationMatch_CorrectInvsInARow = 1097,
    InvitationMatch_AllCorrect = 1098,
    InvitationMatch_AllCorrectInARow = 1099,
    Dorezur_ExplodeChefHatsSingle = 1100,
    Dorezur_ExplodeChefHatsCumulative = 1101,
    Dorezur_ExplodeChefHatsMultipleAtOnceSingle = 1102,
    Dorezur_MatchDorezurSingle = 1103,
    Dorezur_MatchDorezurCumulative = 1104,
    Dorezur_MatchesMadeSingle = 1105,
    // The highest number in use. The next game type takes 1107, whichever game it is for, and its
    // row goes at the end of the table.
    Dorezur_MatchesMadeCumulative = 1106,
};

// The border itself belongs to the games: 1000 is a game type and 999 would not be.
constexpr int FIRST_GAME_OBJECTIVE = 1000;
// Looks at the number and not at the list of enumerators, so a cast value such as 5000 also gives
// true although no type has it. It is constexpr and can be used in compile-time checks.
constexpr bool IsGameObjective(ObjectiveType type) {
    return static_cast<int>(type) >= FIRST_GAME_OBJECTIVE;
}

// Zero is a real rule here and not an "unset" mark: a field that was only value-initialized reads
// as Cumulative.
enum class ObjectiveResetType : int { Cumulative = 0, SingleRun = 1, ConsecutiveDays = 2, Ongoing = 3 };

/// Which kind of quest slot a row may fill.
enum class ObjectiveCategory : int { Daily = 0, Tutorial = 1, Persistent = 2, Event = 3 };

/// Only picks the grammatical form of the objective's text.
enum class ObjectiveCardinality : int { Plural = 0, Singular = 1 };

/// An extra test before a row may be offered.
enum class ObjectiveCondition : int { None = 0, GameUnplayed = 1, GamesLockedLeft = 2, FurnitureUnboughtLeft = 3 };

// None is the zero value, so a status that was never written reads as neither seen nor claimed.
enum class QuestStatus : int { None = 0, Seen = 1, Claimed = 2 };

/// The townsfolk who hand out quests, drawn from the cast; a name is also their portrait, their
/// "CharacterName/" term and their street figure.
enum class ObjectiveCharacter : int {
    // Zero is a character like the others, so an unfilled field reads as Sucrette and cannot be
    // told from a deliberate choice.
    Sucrette = 0,
    Bramble = 1,
    Tofu = 2,
    Marzi = 3,
    Pogo = 4,
    Clementine = 5,
    Waffles = 6,
    Juniper = 7,
    Nutmeg = 8,
    Biscotti = 9,
    Pebble = 10,
};
// Must stay one more than the last value, Pebble = 10. Since the values run from 0 without a gap,
// every number from 0 to 10 casts to a character; a new one takes 11 and raises this to 12.
constexpr int OBJECTIVE_CHARACTER_COUNT = 11;

// A specialization has to be declared before anything uses EnumTable for this enum, so code that
// needs the names must include this header first. The other tables below follow the same rule.
template <>
struct EnumTable<ObjectiveType> {
    using T = ObjectiveType;
    // The array's length is deduced from the rows: 19 for None and the common types and 107 for
    // the games, 126 in all. A forgotten row or a misspelt name therefore still compiles, and has
    // to be checked by eye against the enum.
    static constexpr std::array entries{
        EnumEntry{T::None, "None"},
        EnumEntry{T::Common_BonusCoin, "Common_BonusCoin"},
        EnumEntry{T::Common_BuyFurniture, "Common_BuyFurniture"},
        EnumEntry{T::Common_Coin, "Common_Coin"},
        EnumEntry{T::Common_CollectKnicket, "Common_CollectKnicket"},
        EnumEntry{T::Common_CompleteDailyQuest, "Common_CompleteDailyQuest"},
        EnumEntry{T::Common_NewDay, "Common_NewDay"},
        EnumEntry{T::Common_OpenGift, "Common_OpenGift"},
        EnumEntry{T::Common_PlayGame, "Common_PlayGame"},
        EnumEntry{T::Common_Score, "Common_Score"},
        EnumEntry{T::Common_TotalDailyQuestsCompleted, "Common_TotalDailyQuestsCompleted"},
        EnumEntry{T::Common_TotalFurnitureBought, "Common_TotalFurnitureBought"},
        EnumEntry{T::Common_TotalHoursPlayed, "Common_TotalHoursPlayed"},
        EnumEntry{T::Common_TotalKnicketsCollected, "Common_TotalKnicketsCollected"},
        EnumEntry{T::Common_TotalShopsUnlocked, "Common_TotalShopsUnlocked"},
        EnumEntry{T::Common_TotalVIPCodes, "Common_TotalVIPCodes"},
        EnumEntry{T::Common_UnlockShop, "Common_UnlockShop"},
        EnumEntry{T::Common_VIPCode, "Common_VIPCode"},
        EnumEntry{T::Common_HiddenCoin, "Common_HiddenCoin"},
        EnumEntry{T::Bowling_Candy, "Bowling_Candy"},
        EnumEntry{T::Bowling_Pin, "Bowling_Pin"},
        EnumEntry{T::Bowling_ScoreNoHitPopcorn, "Bowling_ScoreNoHitPopcorn"},
        EnumEntry{T::Bowling_ScoreUnder5, "Bowling_ScoreUnder5"},
        EnumEntry{T::CakeDrop_MatchRow, "CakeDrop_MatchRow"},
        EnumEntry{T::CakeDrop_Minutes, "CakeDrop_Minutes"},
        EnumEntry{T::CakeDrop_PopWithRainbowCake, "CakeDrop_PopWithRainbowCake"},
        EnumEntry{T::CakeDrop_RainbowCake, "CakeDrop_RainbowCake"},
        EnumEntry{T::CandyStore_NoMissRequestedCandy, "CandyStore_NoMissRequestedCandy"},
        EnumEntry{T::CandyStore_RequestedCandy, "CandyStore_RequestedCandy"},
        EnumEntry{T::Cookaroo_AllGreenHits, "Cookaroo_AllGreenHits"},
        EnumEntry{T::Cookaroo_AllOrangeOrGreenHits, "Cookaroo_AllOrangeOrGreenHits"},
        EnumEntry{T::Cookaroo_GreenHit, "Cookaroo_GreenHit"},
        EnumEntry{T::Cookaroo_IceCream, "Cookaroo_IceCream"},
        EnumEntry{T::Cookaroo_NoMiss, "Cookaroo_NoMiss"},
        EnumEntry{T::DanceParty_AllGreatOrPerfect, "DanceParty_AllGreatOrPerfect"},
        EnumEntry{T::DanceParty_FillCombo, "DanceParty_FillCombo"},
        EnumEntry{T::DanceParty_MissLessThan10, "DanceParty_MissLessThan10"},
        EnumEntry{T::DanceParty_MissLessThan5, "DanceParty_MissLessThan5"},
        EnumEntry{T::DanceParty_NoMiss, "DanceParty_NoMiss"},
        EnumEntry{T::DanceParty_Perfect, "DanceParty_Perfect"},
        EnumEntry{T::DanceParty_PerfectInARow, "DanceParty_PerfectInARow"},
        EnumEntry{T::Glazelle_JumpDonut, "Glazelle_JumpDonut"},
        EnumEntry{T::Glazelle_NoHitDonut, "Glazelle_NoHitDonut"},
        EnumEntry{T::ItemHunt_Gift, "ItemHunt_Gift"},
        EnumEntry{T::ItemHunt_GiftNoBumping, "ItemHunt_GiftNoBumping"},
        EnumEntry{T::JetGame_AllGoldenTickets, "JetGame_AllGoldenTickets"},
        EnumEntry{T::JetGame_GoldTicket, "JetGame_GoldTicket"},
        EnumEntry{T::JetGame_NoHitCloud, "JetGame_NoHitCloud"},
        EnumEntry{T::JetGame_ScoreNoHitCloud, "JetGame_ScoreNoHitCloud"},
        EnumEntry{T::JetGame_Ticket, "JetGame_Ticket"},
        EnumEntry{T::MatchThree_MatchKnicket, "MatchThree_MatchKnicket"},
        EnumEntry{T::MatchThree_ScoreWithBonusCoin, "MatchThree_ScoreWithBonusCoin"},
        EnumEntry{T::Batterly_Pancake, "Batterly_Pancake"},
        EnumEntry{T::Batterly_ScoreInARow, "Batterly_ScoreInARow"},
        EnumEntry{T::Batterly_SpecialPancake, "Batterly_SpecialPancake"},
        EnumEntry{T::Batterly_SpecialPancakesWithoutMissing, "Batterly_SpecialPancakesWithoutMissing"},
        EnumEntry{T::SledGame_Backflip, "SledGame_Backflip"},
        EnumEntry{T::SledGame_Candy, "SledGame_Candy"},
        EnumEntry{T::SledGame_NoCrash, "SledGame_NoCrash"},
        EnumEntry{T::SledGame_ScoreNoCrash, "SledGame_ScoreNoCrash"},
        EnumEntry{T::Groverly_BagKnicket, "Groverly_BagKnicket"},
        EnumEntry{T::Groverly_BagKnicketInARow, "Groverly_BagKnicketInARow"},
        EnumEntry{T::StationeryShop_SavePicture, "StationeryShop_SavePicture"},
        EnumEntry{T::FashionBoutique_NoBump, "FashionBoutique_NoBump"},
        EnumEntry{T::FashionBoutique_CollectItemsNoBump, "FashionBoutique_CollectItemsNoBump"},
        EnumEntry{T::FashionBoutique_CollectItems, "FashionBoutique_CollectItems"},
        EnumEntry{T::TrickOrTreat_NoMiss, "TrickOrTreat_NoMiss"},
        EnumEntry{T::TrickOrTreat_TapCostumedKnickets, "TrickOrTreat_TapCostumedKnickets"},
        EnumEntry{T::TrickOrTreat_ScoreWithoutMissing, "TrickOrTreat_ScoreWithoutMissing"},
        EnumEntry{T::FashionBoutique_ScoreNoHits, "FashionBoutique_ScoreNoHits"},
        EnumEntry{T::GiftRun_CompleteRun, "GiftRun_CompleteRun"},
        EnumEntry{T::GiftRun_PerfectTaps, "GiftRun_PerfectTaps"},
        EnumEntry{T::MemoryMatch_CardsMatched, "MemoryMatch_CardsMatched"},
        EnumEntry{T::MemoryMatch_TotalCards, "MemoryMatch_TotalCards"},
        EnumEntry{T::MemoryMatch_CardsMatchedWithRemainingTime, "MemoryMatch_CardsMatchedWithRemainingTime"},
        EnumEntry{T::Surfing_CollectBottles, "Surfing_CollectBottles"},
        EnumEntry{T::Surfing_CollectBottlesTotal, "Surfing_CollectBottlesTotal"},
        EnumEntry{T::Surfing_SurviveWaves, "Surfing_SurviveWaves"},
        EnumEntry{T::Surfing_ScorePointsSingle, "Surfing_ScorePointsSingle"},
        EnumEntry{T::Surfing_RevealCoins, "Surfing_RevealCoins"},
        EnumEntry{T::Surfing_ScorePointsCumulative, "Surfing_ScorePointsCumulative"},
        EnumEntry{T::MiniGolf_RevealCoins, "MiniGolf_RevealCoins"},
        EnumEntry{T::MiniGolf_ScorePointsSingle, "MiniGolf_ScorePointsSingle"},
        EnumEntry{T::MiniGolf_ScorePointsCumulative, "MiniGolf_ScorePointsCumulative"},
        EnumEntry{T::MiniGolf_ObstaclesCumulative, "MiniGolf_ObstaclesCumulative"},
        EnumEntry{T::MiniGolf_ObstaclesSingle, "MiniGolf_ObstaclesSingle"},
        EnumEntry{T::MiniGolf_FinishedHoles, "MiniGolf_FinishedHoles"},
        EnumEntry{T::LuggageStack_ScorePointsSingle, "LuggageStack_ScorePointsSingle"},
        EnumEntry{T::LuggageStack_QuickPlacement, "LuggageStack_QuickPlacement"},
        EnumEntry{T::LuggageStack_MultiClear, "LuggageStack_MultiClear"},
        EnumEntry{T::LuggageStack_ScorePointsCumulative, "LuggageStack_ScorePointsCumulative"},
        EnumEntry{T::BumperCars_ScorePointsSingle, "BumperCars_ScorePointsSingle"},
        EnumEntry{T::BumperCars_NoLosses, "BumperCars_NoLosses"},
        EnumEntry{T::BumperCars_ScorePointsCumulative, "BumperCars_ScorePointsCumulative"},
        EnumEntry{T::BumperCars_PopAll, "BumperCars_PopAll"},
        EnumEntry{T::Homewares_ScorePointsSingle, "Homewares_ScorePointsSingle"},
        EnumEntry{T::Homewares_NoMisses, "Homewares_NoMisses"},
        EnumEntry{T::Homewares_ScorePointsCumulative, "Homewares_ScorePointsCumulative"},
        EnumEntry{T::Homewares_ScorePointsCumulativeNoMisses, "Homewares_ScorePointsCumulativeNoMisses"},
        EnumEntry{T::TrolleyStack_PerfectRoundsCumulative, "TrolleyStack_PerfectRoundsCumulative"},
        EnumEntry{T::TrolleyStack_SequencesCumulative, "TrolleyStack_SequencesCumulative"},
        EnumEntry{T::TrolleyStack_SequencesSingle, "TrolleyStack_SequencesSingle"},
        EnumEntry{T::TrolleyStack_SequencesCombined, "TrolleyStack_SequencesCombined"},
        EnumEntry{T::BoneToss_NoMisses, "BoneToss_NoMisses"},
        EnumEntry{T::BoneToss_NoMissesCumulative, "BoneToss_NoMissesCumulative"},
        EnumEntry{T::Sling_CompleteLevels, "Sling_CompleteLevels"},
        EnumEntry{T::Sling_CompleteAllLevels, "Sling_CompleteAllLevels"},
        EnumEntry{T::Sling_CompleteLevelOneAttempt, "Sling_CompleteLevelOneAttempt"},
        EnumEntry{T::Sling_Bounce, "Sling_Bounce"},
        EnumEntry{T::Sling_CompleteLevelOneAttemptSingle, "Sling_CompleteLevelOneAttemptSingle"},
        EnumEntry{T::Sling_PerfectInARow, "Sling_PerfectInARow"},
        EnumEntry{T::ShelfRunner_CollectFamily, "ShelfRunner_CollectFamily"},
        EnumEntry{T::ShelfRunner_AllMembers, "ShelfRunner_AllMembers"},
        EnumEntry{T::ShelfRunner_2OrMore, "ShelfRunner_2OrMore"},
        EnumEntry{T::ShelfRunner_AllMembersInARow, "ShelfRunner_AllMembersInARow"},
        EnumEntry{T::InvitationMatch_CorrectInvs, "InvitationMatch_CorrectInvs"},
        EnumEntry{T::InvitationMatch_CorrectInvsInARow, "InvitationMatch_CorrectInvsInARow"},
        EnumEntry{T::InvitationMatch_AllCorrect, "InvitationMatch_AllCorrect"},
        EnumEntry{T::InvitationMatch_AllCorrectInARow, "InvitationMatch_AllCorrectInARow"},
        EnumEntry{T::Dorezur_ExplodeChefHatsSingle, "Dorezur_ExplodeChefHatsSingle"},
        EnumEntry{T::Dorezur_ExplodeChefHatsCumulative, "Dorezur_ExplodeChefHatsCumulative"},
        EnumEntry{T::Dorezur_ExplodeChefHatsMultipleAtOnceSingle, "Dorezur_ExplodeChefHatsMultipleAtOnceSingle"},
        EnumEntry{T::Dorezur_MatchDorezurSingle, "Dorezur_MatchDorezurSingle"},
        EnumEntry{T::Dorezur_MatchDorezurCumulative, "Dorezur_MatchDorezurCumulative"},
        EnumEntry{T::Dorezur_MatchesMadeSingle, "Dorezur_MatchesMadeSingle"},
        EnumEntry{T::Dorezur_MatchesMadeCumulative, "Dorezur_MatchesMadeCumulative"},
    };
    // Checked while compiling, so a row put in the wrong place stops the build. It cannot notice a
    // row that is absent, and of the tables here only this one has the check.
    static_assert(Ascending(entries));
};

// The alias T is local to each specialization, which lets every table write its rows in the same
// short form.
template <>
struct EnumTable<ObjectiveResetType> {
    using T = ObjectiveResetType;
    // Rows stand in the order of their values, 0 to 3, with no assertion to keep them so.
    static constexpr std::array entries{EnumEntry{T::Cumulative, "Cumulative"}, EnumEntry{T::SingleRun, "SingleRun"},
                                        EnumEntry{T::ConsecutiveDays, "ConsecutiveDays"},
                                        EnumEntry{T::Ongoing, "Ongoing"}};
};

template <>
struct EnumTable<ObjectiveCategory> {
    using T = ObjectiveCategory;
    // These names are stored text as well, so a category is renamed neither here nor in the enum;
    // Event = 3 has to stay "Event".
    static constexpr std::array entries{EnumEntry{T::Daily, "Daily"}, EnumEntry{T::Tutorial, "Tutorial"},
                                        EnumEntry{T::Persistent, "Persistent"}, EnumEntry{T::Event, "Event"}};
};

template <>
struct EnumTable<ObjectiveCardinality> {
    using T = ObjectiveCardinality;
    // Plural comes first because it is 0, which is also what an unfilled field reads as.
    static constexpr std::array entries{EnumEntry{T::Plural, "Plural"}, EnumEntry{T::Singular, "Singular"}};
};

template <>
struct EnumTable<ObjectiveCondition> {
    using T = ObjectiveCondition;
    // "None" is a name in this table, in that of ObjectiveType and in that of QuestStatus. The
    // text alone does not tell which enum is meant, so a lookup has to start from the right type.
    static constexpr std::array entries{EnumEntry{T::None, "None"}, EnumEntry{T::GameUnplayed, "GameUnplayed"},
                                        EnumEntry{T::GamesLockedLeft, "GamesLockedLeft"},
                                        EnumEntry{T::FurnitureUnboughtLeft, "FurnitureUnboughtLeft"}};
};

template <>
struct EnumTable<QuestStatus> {
    using T = QuestStatus;
    // Three rows for the values 0 to 2; a further status needs its number above and its row here
    // in the same change.
    static constexpr std::array entries{EnumEntry{T::None, "None"}, EnumEntry{T::Seen, "Seen"},
                                        EnumEntry{T::Claimed, "Claimed"}};
};

template <>
struct EnumTable<ObjectiveCharacter> {
    using T = ObjectiveCharacter;
    // Eleven rows, as many as OBJECTIVE_CHARACTER_COUNT says, but nothing compares the two. A new
    // character therefore needs three edits: the enumerator, the count and a row here. The
    // spelling matters beyond this table, as the name also leads to the portrait, the term and the
    // street figure.
    static constexpr std::array entries{
        EnumEntry{T::Sucrette, "Sucrette"}, EnumEntry{T::Bramble, "Bramble"}, EnumEntry{T::Tofu, "Tofu"},
        EnumEntry{T::Marzi, "Marzi"},       EnumEntry{T::Pogo, "Pogo"},       EnumEntry{T::Clementine, "Clementine"},
        EnumEntry{T::Waffles, "Waffles"},   EnumEntry{T::Juniper, "Juniper"}, EnumEntry{T::Nutmeg, "Nutmeg"},
        EnumEntry{T::Biscotti, "Biscotti"}, EnumEntry{T::Pebble, "Pebble"},
    };
};

}  // namespace knickets
