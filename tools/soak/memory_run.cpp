#include "memory_run.hpp"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "child.hpp"
#include "driver.hpp"

namespace soak {

namespace {
constexpr float SETTLE_SECONDS = 1;
constexpr double CHILD_LIMIT_SECONDS = 3600;
constexpr int REPORT_EVERY = 1;

double ResidentMib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapMib() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

int WalkPlaces(const MemoryOptions& options) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    const std::vector<std::string> places = drive::Driver::Places();
    double baseline = 0, last = 0, peak = 0;
    for (int change = 1; change <= options.changes; ++change) {
        const std::string& place = places[static_cast<size_t>(change) % places.size()];
        driver.Goto(place);
        driver.Wait(SETTLE_SECONDS);
        last = ResidentMib();
        peak = std::max(peak, last);
        if (change == options.baseline) baseline = last;
        if (change % REPORT_EVERY == 0)
            std::printf("change %3d (%s): %.1f MiB resident, %.1f MiB of heap in use\n", change, place.c_str(), last,
                        HeapMib());
    }
    const double growth = last - baseline;
    std::printf("after %d changes %.1f MiB, after %d %.1f MiB: %+.1f MiB (peak %.1f); %s\n", options.baseline, baseline,
                options.changes, last, growth, peak, growth <= options.allowedMib ? "flat" : "GROWING");
    driver.Quit();
    return growth <= options.allowedMib && driver.Faults() == 0 ? 0 : 1;
}
}  // namespace

int RunMemory(const MemoryOptions& options) {
    const ChildEnd end = RunChild([&] { return WalkPlaces(options); }, CHILD_LIMIT_SECONDS);
    if (!end.exited) std::printf("the walk CRASHED (signal %d)\n", end.signal);
    return end.exited ? end.code : 1;
}

}  // namespace soak
