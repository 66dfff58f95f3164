#pragma once
// A run of one piece type through a cell, along a row or up a column: shared by the board and by the
// move search's copy of it.
#include <vector>

#include "minigames/puzzle/match_three/match_board.hpp"
#include "minigames/puzzle/match_three/match_item.hpp"

namespace knickets::match_three {

/// From (column, row) onwards by (dc, dr) while the cells hold `type`; with `bothWays`, then back from the
/// cell before the start. The start piece comes first.
inline std::vector<MatchItem*> RunAlong(const MatchBoard& board, int column, int row, int type, bool bothWays, int dc,
                                        int dr) {
    std::vector<MatchItem*> run;
    auto walk = [&](int c, int r, int sc, int sr) {
        for (; OnBoard(c, r); c += sc, r += sr) {
            MatchItem* item = board[c][r].Get();
            if (!item || item->matchType != type) break;
            run.push_back(item);
        }
    };
    walk(column, row, dc, dr);
    if (bothWays) walk(column - dc, row - dr, -dc, -dr);
    return run;
}

}  // namespace knickets::match_three
