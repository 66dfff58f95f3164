#pragma once
// The board's cells, [column][row], row 0 at the bottom. An empty cell, or one whose piece is gone,
// reads as null.
#include <array>

#include "engine/core/ref.hpp"

namespace knickets::match_three {

class MatchItem;

inline constexpr int BOARD_COLUMNS = 7;
inline constexpr int BOARD_ROWS = 7;
/// Pieces of a kind in a row that make a line.
inline constexpr int MIN_LINE = 3;
/// The first place new pieces wait in, just above the top row.
inline constexpr int DROP_ROW = BOARD_ROWS;

using MatchBoard = std::array<std::array<engine::Ref<MatchItem>, BOARD_ROWS>, BOARD_COLUMNS>;

inline bool OnBoard(int column, int row) {
    return column >= 0 && column < BOARD_COLUMNS && row >= 0 && row < BOARD_ROWS;
}

}  // namespace knickets::match_three
