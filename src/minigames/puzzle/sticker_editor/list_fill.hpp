#pragma once
// The side list's entries are made a frame's share at a time: a list of a hundred figures, each with its
// picture to load, would otherwise stall the frame it opens in. The first entries are made at once, so the
// list shows the moment it opens, and the child can scroll and use the part already there.
#include <cstddef>
#include <functional>

#include "engine/core/routine.hpp"

namespace knickets::stationery_shop {

/// Seconds into a frame past which a list makes no more entries in it, waiting for the next frame.
inline constexpr double LIST_FRAME_BUDGET_SECONDS = 0.006;

/// Calls `add(i)` for every i below `count` in order, as many a frame as fit before the frame is
/// `budgetSeconds` old (always at least one), then `done()`. Stopping the routine stops the fill where it is, and
/// `done` is not called.
engine::Routine FillOverFrames(size_t count, std::function<void(size_t)> add, std::function<void()> done = {},
                               double budgetSeconds = LIST_FRAME_BUDGET_SECONDS);

}  // namespace knickets::stationery_shop
