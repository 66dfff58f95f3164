#include "minigames/puzzle/sticker_editor/list_fill.hpp"

#include <chrono>

namespace knickets::stationery_shop {

engine::Routine FillOverFrames(size_t count, std::function<void(size_t)> add, std::function<void()> done,
                               double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    auto since = Clock::now();
    for (size_t i = 0; i < count; ++i) {
        add(i);
        if (i + 1 < count && std::chrono::duration<double>(Clock::now() - since).count() >= budgetSeconds) {
            co_await engine::wait::NextFrame{};
            since = Clock::now();
        }
    }
    if (done) done();
}

}  // namespace knickets::stationery_shop
