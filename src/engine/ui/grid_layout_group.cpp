/*
 * Sizes and places children in cells of equal size. The horizontal pass collects the children and
 * reports widths; the vertical pass reuses that list and derives a flexible row count from the
 * width the group has by then. SetLayout(0) only gives children their cell size, and SetLayout(1)
 * places them on both axes, so horizontal has to come first.
 */
#include "engine/ui/grid_layout_group.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {
// Keeps a rectangle that is exactly n cells wide from counting as n - 1 after rounding.
constexpr float FIT_SLACK = 0.001f;

int GridCeilDiv(int n, int d) {
    return d <= 0 ? n : (n + d - 1) / d;
}
}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float step = cellSize[axis] + spacing[axis];
    if (step <= 0) return INT_MAX;
    // One spacing is added because n cells have n - 1 gaps: without padding, 320 of room, cells of
    // 100 and spacing of 10 give 330.001 / 110, so 3 cells.
    const float room = Own().Size()[axis] - padding.Along(axis) + spacing[axis] + FIT_SLACK;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayoutGroup::CalculateLayout(int axis) {
    const int count = static_cast<int>(Children().size());
    const int fixed = std::max(1, constraintCount);
    if (axis == 0) {
        CollectChildren();
        const int n = static_cast<int>(Children().size());
        // A flexible grid can go down to one column but prefers a near square: 10 children ask for
        // ceil(3.16) = 4 columns.
        int minColumns = 1, preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        if (constraint == Constraint::FixedColumnCount) minColumns = preferredColumns = fixed;
        if (constraint == Constraint::FixedRowCount) minColumns = preferredColumns = GridCeilDiv(n, fixed);
        const float step = cellSize.x + spacing.x;
        SetTotals(0, padding.Along(0) + step * minColumns - spacing.x,
                  padding.Along(0) + step * preferredColumns - spacing.x, 0);
        return;
    }
    int rows = GridCeilDiv(count, CellsThatFit(0));
    if (constraint == Constraint::FixedColumnCount) rows = GridCeilDiv(count, fixed);
    if (constraint == Constraint::FixedRowCount) rows = fixed;
    const float height = padding.Along(1) + (cellSize.y + spacing.y) * rows - spacing.y;
    SetTotals(1, height, height, 0);
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto& children = Children();
    if (axis == 0) {
        // Sizes first, so that the vertical pass sees whole cells.
        for (RectTransform* child : children) {
            PlaceChild(*child, 0, 0, cellSize.x);
            PlaceChild(*child, 1, 0, cellSize.y);
        }
        return;
    }
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int fixed = std::max(1, constraintCount);
    int columns = CellsThatFit(0), rows = CellsThatFit(1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = GridCeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = GridCeilDiv(count, rows);
    }

    const bool byRows = startAxis == StartAxis::Horizontal;
    const int perLine = byRows ? columns : rows;
    // Limits the block to cells in use: 3 children in rows of 5 use 3 columns, so alignment and
    // mirroring ignore the empty ones.
    const int usedColumns =
        byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, GridCeilDiv(count, perLine));
    const int usedRows = byRows ? std::clamp(rows, 1, GridCeilDiv(count, perLine)) : std::clamp(rows, 1, count);
    const Vec2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                        usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const int corner = static_cast<int>(startCorner);

    for (int i = 0; i < count; ++i) {
        // With 3 per line, index 5 lands in column 2 of row 1 by rows, or column 1 of row 2 by
        // columns.
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        // Corners 1 and 3 are on the right, 2 and 3 at the bottom; mirroring turns column 0 of 3
        // into column 2.
        if (corner % 2 == 1) column = usedColumns - 1 - column;
        if (corner / 2 == 1) row = usedRows - 1 - row;
        PlaceChild(*children[i], 0, start.x + (cellSize.x + spacing.x) * column, cellSize.x);
        PlaceChild(*children[i], 1, start.y + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

}  // namespace engine
