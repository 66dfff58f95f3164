/*
 * Walks the game through its places in a child process, reads the resident memory after each
 * change, and compares the median of the first readings with that of the last. The judging is a
 * separate function of plain numbers, so it works without a game. A crash, a fault or too much
 * growth gives a non-zero result.
 */
#include "memory_run.hpp"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "child.hpp"
#include "driver.hpp"

namespace soak {

namespace {
constexpr float SETTLE_SECONDS = 1;
constexpr double CHILD_LIMIT_SECONDS = 3600;
constexpr int REPORT_EVERY = 1;

// The second field of statm counts resident pages, hence the page size: 51200 pages of 4096 bytes
// are 200 MiB.
double ResidentMib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Printed next to the resident figure for comparison; the verdict does not use it.
double HeapMib() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// Takes its own copy because nth_element reorders it. An even count gives the upper middle: 1, 2,
// 3, 4 yields 3.
double MedianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

int WalkPlaces(const MemoryOptions& options) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    const std::vector<std::string> places = drive::Driver::Places();
    std::vector<double> readings;
    for (int change = 1; change <= options.changes; ++change) {
        const std::string& place = places[static_cast<size_t>(change) % places.size()];
        driver.Goto(place);
        driver.Wait(SETTLE_SECONDS);
        readings.push_back(ResidentMib());
        if (change % REPORT_EVERY == 0)
            std::printf("change %3d (%s): %.1f MiB resident, %.1f MiB of heap in use\n", change, place.c_str(),
                        readings.back(), HeapMib());
    }
    const MemoryVerdict verdict = JudgeMemory(readings, options.baseline, options.allowedMib);
    const double peak = readings.empty() ? 0 : *std::max_element(readings.begin(), readings.end());
    std::printf("median of the first %d changes %.1f MiB, of the last %d %.1f MiB: %+.1f MiB (peak %.1f); %s\n",
                options.baseline, verdict.first, options.baseline, verdict.last, verdict.last - verdict.first, peak,
                verdict.flat ? "flat" : "GROWING");
    driver.Quit();
    return verdict.flat && driver.Faults() == 0 ? 0 : 1;
}
}  // namespace

MemoryVerdict JudgeMemory(const std::vector<double>& residentMib, int baseline, double allowedMib) {
    // With fewer readings than `baseline` both windows cover everything. With 30 readings and a
    // baseline of 20 they share the middle 10.
    const size_t n = std::min(residentMib.size(), static_cast<size_t>(std::max(baseline, 1)));
    MemoryVerdict verdict;
    verdict.first = MedianOf({residentMib.begin(), residentMib.begin() + static_cast<std::ptrdiff_t>(n)});
    verdict.last = MedianOf({residentMib.end() - static_cast<std::ptrdiff_t>(n), residentMib.end()});
    verdict.flat = verdict.last - verdict.first <= allowedMib;
    return verdict;
}

int RunMemory(const MemoryOptions& options) {
    const ChildEnd end = RunChild([&] { return WalkPlaces(options); }, CHILD_LIMIT_SECONDS);
    if (!end.exited) std::printf("the walk CRASHED (signal %d)\n", end.signal);
    return end.exited ? end.code : 1;
}

}  // namespace soak
