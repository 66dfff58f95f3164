#include "app/app.hpp"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/game.hpp"
#include "app/options.hpp"
#include "engine/core/time.hpp"

namespace knickets {

namespace {
// After a stall (a breakpoint, a suspended laptop) the game goes on from now rather than racing to catch up.
constexpr int MAX_CATCH_UP_FRAMES = 4;
}  // namespace

int RunApp(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "knickets: %s\n\n%s", error.c_str(), OptionsHelp());
        return 2;
    }
    if (options->help) {
        std::fputs(OptionsHelp(), stdout);
        return 0;
    }
    Game game(*options);
    if (!game.Boot(error)) {
        std::fprintf(stderr, "knickets: %s\n", error.c_str());
        return 1;
    }
    // Every frame is 1/60 s of game time. When drawing runs late, the frames owed run without drawing.
    using Clock = std::chrono::steady_clock;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine::FRAME_SECONDS));
    auto next = Clock::now();
    while (!game.WantsToQuit()) {
        int owed = 0;
        while (Clock::now() >= next && owed <= MAX_CATCH_UP_FRAMES) {
            next += frame;
            ++owed;
        }
        if (owed > MAX_CATCH_UP_FRAMES) next = Clock::now() + frame;
        if (owed == 0) {
            std::this_thread::sleep_until(next);
            continue;
        }
        for (int i = 1; i < owed; ++i) game.Frame(false);
        game.Frame(true);
    }
    game.Close();
    return 0;
}

}  // namespace knickets
