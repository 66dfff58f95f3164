#pragma once
// Looks for a swap that would make a line, on its own copy of the board, one cell a frame so that it
// never holds up play. It hints at the first one it finds, or shuffles the board when there is none.
#include <vector>

#include "engine/core/routine.hpp"
#include "minigames/puzzle/match_three/match_board.hpp"

namespace knickets::match_three {

class MatchChecker {
public:
    MatchBoard matchItems;
    int NumRows = BOARD_ROWS;
    int NumColumns = BOARD_COLUMNS;
    bool inBotMode = false;

    engine::Routine CheckForMatches(MatchBoard grid, bool showHint, bool botMode);
    bool CanSwitchItem(MatchItem* item1, MatchItem* item2);
    /// Swaps the two in the copy; keeps the swap and says true when it makes a line (or moves a coin).
    bool TrySwitchItem(MatchItem* item1, MatchItem* item2);
    bool CheckForMatches(int column, int row, bool checkBothDirs);
    std::vector<MatchItem*> SubCheckColumns(int column, int row, int type, bool checkBothDirs);
    std::vector<MatchItem*> SubCheckRows(int column, int row, int type, bool checkBothDirs);
    MatchItem* GetItemForPosition(int column, int row);
    void SetItemForPosition(MatchItem* item, int column, int row);

private:
    /// Where each piece stands in the copy, which may differ from the board once trial swaps are kept.
    bool Find(const MatchItem* item, int& column, int& row);
};

}  // namespace knickets::match_three
