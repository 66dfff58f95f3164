// The memory soak's verdict: it must read through what a place happens to keep from one visit to the next,
// and still see a slow leak.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_run.hpp"

TEST(MemoryReading, MediansReadThroughNoiseAndStillCatchALeak) {
    auto series = [](auto reading) {
        std::vector<double> mib;
        for (int change = 1; change <= 200; ++change) mib.push_back(reading(change));
        return mib;
    };
    struct Case {
        std::string what;
        std::vector<double> mib;
        bool flat;
    };
    const std::vector<Case> cases = {
        {"same place 20 MiB apart from visit to visit", series([](int c) { return c % 3 ? 285.0 : 305.0; }), true},
        {"a low reading just at the baseline and a high one at the end",
         series([](int c) { return c == 20    ? 270.0
                                   : c == 200 ? 320.0
                                              : 290.0; }), true},
        {"a tenth of a MiB kept at every change", series([](int c) { return 280.0 + 0.1 * c; }), false},
        {"a step of 15 MiB halfway", series([](int c) { return c < 100 ? 280.0 : 295.0; }), false},
    };
    for (const Case& c : cases) {
        const soak::MemoryVerdict verdict = soak::JudgeMemory(c.mib, 20, 10);
        EXPECT_EQ(verdict.flat, c.flat) << c.what << ": " << verdict.first << " -> " << verdict.last;
    }
}
