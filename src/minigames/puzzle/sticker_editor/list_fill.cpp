#include "minigames/puzzle/sticker_editor/list_fill.hpp"

#include <algorithm>
#include <chrono>

#include "engine/core/time.hpp"

namespace knickets::stationery_shop {

namespace {
using FillClock = std::chrono::steady_clock;

double FillSeconds(FillClock::duration d) {
    return std::chrono::duration<double>(d).count();
}
}  // namespace

engine::Routine FillOverFrames(size_t count, std::function<void(size_t)> add, std::function<void()> done,
                               double budgetSeconds) {
    // A frame stops before an entry that would take it past the budget, judged by the slowest entry lately:
    // stopping only once past it let one picture's load run a frame several milliseconds over. The judgement
    // halves each frame, so that a first entry's one-off cost does not slow the whole fill. The budget is
    // counted from the frame's start, not the fill's: a frame that was busy already gets fewer entries.
    double slowest = 0;
    for (size_t i = 0; i < count; ++i) {
        const auto start = FillClock::now();
        add(i);
        slowest = std::max(slowest, FillSeconds(FillClock::now() - start));
        if (i + 1 < count && engine::Time::SecondsIntoFrame() + slowest >= budgetSeconds) {
            co_await engine::wait::NextFrame{};
            slowest /= 2;
        }
    }
    if (done) done();
}

}  // namespace knickets::stationery_shop
