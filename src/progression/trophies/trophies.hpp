/*
 * Describes a row of the trophy sheet and the container that loads such rows, along with the tier
 * enum that orders the rows of one trophy.
 */
#pragma once
// The trophy sheet: four rows per trophy, one per tier, bronze to ultimate.
#include <string>
#include <vector>

#include "framework/core/scenes.hpp"
#include "progression/quests/objective_type.hpp"

namespace knickets {

// The numbers double as positions: TrophyController sorts by them and expects the row at place i
// to have tier number i, so they must run from 0 without gaps.
enum class TrophyTierType : int { Bronze = 0, Silver = 1, Gold = 2, Ultimate = 3 };

template <>
struct EnumTable<TrophyTierType> {
    using T = TrophyTierType;
    static constexpr std::array entries{EnumEntry{T::Bronze, "Bronze"}, EnumEntry{T::Silver, "Silver"},
                                        EnumEntry{T::Gold, "Gold"}, EnumEntry{T::Ultimate, "Ultimate"}};
};

struct TrophiesData {
    std::string trophyID;
    std::string description;
    ObjectiveType objectiveType = ObjectiveType::None;
    Scenes scenes = Scenes::None;
    TrophyTierType trophyTierType = TrophyTierType::Bronze;
    ObjectiveResetType objectiveResetType = ObjectiveResetType::Cumulative;
    ObjectiveCardinality objectiveCardinality = ObjectiveCardinality::Plural;
    int requirement = 0;
    bool isMystery = false;  // read on the first tier only

    int GemReward() const;
};

class Trophies {
public:
    static constexpr const char* PATH = "Sheets/trophies.tsv";
    static Trophies Load();
    static Trophies Parse(const std::string& text);

    // TrophyController gives its slots pointers to these elements, so the sheet it holds must not
    // gain or lose rows while those slots are in use.
    std::vector<TrophiesData> dataArray;
};

}  // namespace knickets
