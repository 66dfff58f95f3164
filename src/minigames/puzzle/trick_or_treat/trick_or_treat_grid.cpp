/*
 * Plays one randomly chosen script, turn by turn, on the doors in gridArr. NextTurn clears the
 * last turn's characters, deals friends and pranksters to random doors and then opens them, while
 * EndTurn shuts whichever are still open. The index moves only forward, so a script is played
 * once.
 */
#include "minigames/puzzle/trick_or_treat/trick_or_treat_grid.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_grid_cell.hpp"

namespace knickets::trick_or_treat {

using namespace engine;

void TrickOrTreatGrid::Wake() {
    populateLists();
    switch (Random::Range(0, 3)) {
        case 0:
            thisRound = setup_2;
            Log::Error("SETUP_1");
            break;
        case 1:
            thisRound = setup_3;
            Log::Error("SETUP_2");
            break;
        default:
            thisRound = setup_4;
            Log::Error("SETUP_3");
            break;
    }
}

// Each pair is doors to open, then friends among them: {6, 4} opens six doors with four friends
// and two pranksters.
void TrickOrTreatGrid::populateLists() {
    setup_2 = {{6, 4}, {7, 4}, {4, 2}, {3, 2}, {4, 1}, {5, 3}, {1, 1}, {6, 2}, {2, 1}};
    setup_3 = {{5, 3}, {7, 6}, {4, 1}, {6, 2}, {1, 1}, {3, 2}, {6, 4}, {4, 2}, {2, 0}};
    setup_4 = {{5, 3}, {4, 1}, {1, 1}, {2, 2}, {7, 6}, {3, 2}, {6, 2}, {6, 4}, {4, 2}};
}

void TrickOrTreatGrid::NextTurn() {
    for (const Ref<TrickOrTreatGridCell>& ref : gridArr)
        if (TrickOrTreatGridCell* cell = ref.Get()) {
            cell->clickableTime = TrickOrTreatGridCell::CLICK_GRACE;
            // Must come before SetCellType, which overwrites the indices that tell a door whom to
            // hide.
            cell->HideCharacters();
        }
    // A round longer than the script would run past its end: the doors then stay shut.
    if (index < 0 || index >= static_cast<int>(thisRound.size()) || gridArr.empty()) return;
    const cellChance turn = thisRound[static_cast<size_t>(index)];
    ++index;

    std::vector<bool> chosen(gridArr.size(), false);
    const int doors = static_cast<int>(std::ranges::count_if(gridArr, [](const auto& c) { return c.Get(); }));
    // Capped at the doors that exist, or the loop below would search for ever for one more free
    // door.
    const int toOpen = std::min(turn.cellsToOpen, doors);
    for (int picked = 0; picked < toOpen;) {
        const int i = Random::Range(0, static_cast<int>(gridArr.size()));
        TrickOrTreatGridCell* cell = gridArr[static_cast<size_t>(i)].Get();
        if (!cell || chosen[static_cast<size_t>(i)]) continue;
        chosen[static_cast<size_t>(i)] = true;
        // Friends are dealt first: for {5, 3}, picks 0 to 2 are friends and 3 and 4 pranksters.
        // The doors come up at random, so the places still vary.
        cell->SetCellType(picked < turn.goodCells ? GridCellType::Good : GridCellType::Bad);
        ++picked;
    }
    for (size_t i = 0; i < gridArr.size(); ++i)
        if (chosen[i])
            if (TrickOrTreatGridCell* cell = gridArr[i].Get()) cell->Open();
}

void TrickOrTreatGrid::EndTurn() {
    for (const Ref<TrickOrTreatGridCell>& ref : gridArr) {
        TrickOrTreatGridCell* cell = ref.Get();
        // A tapped door has already cleared isOpen, so it gets neither a second Close nor a tap
        // grace.
        if (!cell || !cell->isOpen) continue;
        cell->startClickCount = true;
        cell->isClosing = true;
        cell->Close();
    }
}

}  // namespace knickets::trick_or_treat
