#pragma once
// The quest sheet: every quest the game can offer, one row each, in sheet order.
#include <string>
#include <vector>

#include "framework/core/scenes.hpp"
#include "progression/quests/objective_type.hpp"

namespace knickets {

struct QuestsData {
    std::string description;  // the designer's note; players see the objective's term
    ObjectiveType objectiveType = ObjectiveType::None;
    Scenes scenes = Scenes::None;
    ObjectiveCategory objectiveCategory = ObjectiveCategory::Daily;
    ObjectiveResetType objectiveResetType = ObjectiveResetType::Cumulative;
    ObjectiveCardinality objectiveCardinality = ObjectiveCardinality::Plural;
    ObjectiveCondition objectiveCondition = ObjectiveCondition::None;
    /// Low and high requirement per player-level tier, in tier order.
    std::vector<int> tiers;
    int gemReward = 0;

    /// "{scene}-{type}-{reset number}"; stored in saves, so its form is fixed.
    std::string ID() const;
};

class Quests {
public:
    static constexpr const char* PATH = "Sheets/quests.tsv";

    /// The shipped sheet; an empty one, with a logged error, when it is missing.
    static Quests Load();
    /// Rows whose names do not parse are skipped with a logged error.
    static Quests Parse(const std::string& text);

    /// For whoever edits the sheet: logs every row without a description, an id or requirements.
    void ValidateData() const;

    std::vector<QuestsData> dataArray;
};

}  // namespace knickets
