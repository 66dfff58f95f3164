/*
 * Walks the cells from the bottom row up, trying each piece with its right and upper neighbour on
 * a private copy of the board. A trial puts the two in each other's cells, measures the runs
 * through both and undoes itself if nothing comes of it. The first swap that works goes to the
 * controller as a hint or, in bot mode, as a real move; if none works, the controller shuffles.
 */
#include "minigames/puzzle/match_three/match_checker.hpp"

#include "minigames/puzzle/match_three/match_item.hpp"
#include "minigames/puzzle/match_three/match_runs.hpp"
#include "minigames/puzzle/match_three/match_three_controller.hpp"

namespace knickets::match_three {

using namespace engine;

// The grid comes by value because the routine runs on over many frames while the caller carries
// on. Reloading the copy also drops any trial swap kept by an earlier search.
engine::Routine MatchChecker::CheckForMatches(MatchBoard grid, bool showHint, bool botMode) {
    matchItems = grid;
    NumColumns = BOARD_COLUMNS;
    NumRows = BOARD_ROWS;
    inBotMode = botMode;
    for (int row = 0; row < NumRows; ++row)
        for (int column = 0; column < NumColumns; ++column) {
            MatchItem* item = GetItemForPosition(column, row);
            // Right and up are enough to try each neighbouring pair once: 42 across and 42 up on a
            // 7 by 7 board.
            MatchItem* right = column + 1 < NumColumns ? GetItemForPosition(column + 1, row) : nullptr;
            MatchItem* above = row + 1 < NumRows ? GetItemForPosition(column, row + 1) : nullptr;
            MatchItem* pair = nullptr;
            if (right && CanSwitchItem(item, right))
                pair = right;
            else if (above && CanSwitchItem(item, above))
                pair = above;
            if (pair) {
                MatchThreeController* game = MatchThreeController::Instance();
                if (!game) co_return;
                if (inBotMode)
                    game->SwitchItem(item, pair);
                else if (showHint)
                    game->TriggerHint(item, pair);
                co_return;
            }
            // Bot mode skips this wait and so finishes its search in one step.
            if (!inBotMode) co_await wait::NextFrame{};
        }
    // Reached only when no pair worked. A hint still waiting would point at pieces about to move,
    // so it goes first.
    if (MatchThreeController* game = MatchThreeController::Instance()) {
        game->CancelHint();
        game->AnimateShuffle();
    }
}

bool MatchChecker::CanSwitchItem(MatchItem* item1, MatchItem* item2) {
    if (!item1 || !item2) return false;
    return TrySwitchItem(item1, item2);
}

bool MatchChecker::Find(const MatchItem* item, int& column, int& row) {
    for (column = 0; column < NumColumns; ++column)
        for (row = 0; row < NumRows; ++row)
            if (matchItems[column][row].Get() == item) return true;
    return false;
}

bool MatchChecker::TrySwitchItem(MatchItem* item1, MatchItem* item2) {
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    if (!Find(item1, c1, r1) || !Find(item2, c2, r2)) return false;
    SetItemForPosition(item2, c1, r1);
    SetItemForPosition(item1, c2, r2);
    // A coin makes the swap count without a line. Otherwise both cells are tested, as either piece
    // may complete one.
    if (item1->isCoin || item2->isCoin || CheckForMatches(c1, r1, true) || CheckForMatches(c2, r2, true)) return true;
    SetItemForPosition(item1, c1, r1);
    SetItemForPosition(item2, c2, r2);
    return false;
}

bool MatchChecker::CheckForMatches(int column, int row, bool checkBothDirs) {
    MatchItem* item = GetItemForPosition(column, row);
    if (!item) return false;
    return static_cast<int>(SubCheckColumns(column, row, item->matchType, checkBothDirs).size()) >= MIN_LINE ||
           static_cast<int>(SubCheckRows(column, row, item->matchType, checkBothDirs).size()) >= MIN_LINE;
}

std::vector<MatchItem*> MatchChecker::SubCheckColumns(int column, int row, int type, bool checkBothDirs) {
    // Stepping from column to column follows a row, so this run lies across the board.
    return RunAlong(matchItems, column, row, type, checkBothDirs, 1, 0);
}

std::vector<MatchItem*> MatchChecker::SubCheckRows(int column, int row, int type, bool checkBothDirs) {
    return RunAlong(matchItems, column, row, type, checkBothDirs, 0, 1);
}

MatchItem* MatchChecker::GetItemForPosition(int column, int row) {
    if (column < 0 || column >= NumColumns || row < 0 || row >= NumRows) return nullptr;
    return matchItems[column][row].Get();
}

void MatchChecker::SetItemForPosition(MatchItem* item, int column, int row) {
    if (column < 0 || column >= NumColumns || row < 0 || row >= NumRows) return;
    matchItems[column][row] = item ? Ref<MatchItem>(*item) : Ref<MatchItem>();
}

}  // namespace knickets::match_three
