#pragma once
// The doors of the house and the three nine-turn scripts that say how many open each turn and how many
// of those hide friends. One script is picked when the house wakes and is played from its first turn.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace knickets::trick_or_treat {

class TrickOrTreatGridCell;

class TrickOrTreatGrid : public engine::Component {
public:
    struct cellChance {
        int cellsToOpen = 0;  // doors opened in the turn
        int goodCells = 0;    // of which hide friends
    };

    std::vector<engine::Ref<TrickOrTreatGridCell>> gridArr;  // at least seven
    int index = 0;                                           // the script's next turn
    std::vector<cellChance> thisRound;
    std::vector<cellChance> setup_2, setup_3, setup_4;

    void populateLists();
    /// Opens the doors of the script's next turn.
    void NextTurn();
    /// Starts shutting every open door; each keeps its tap grace.
    void EndTurn();

    void Wake() override;
};

}  // namespace knickets::trick_or_treat
