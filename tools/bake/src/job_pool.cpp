/*
 * Runs a stage's stale jobs on several threads and gathers the outcome in one StageReport. Run
 * first sets aside jobs whose stamp is fresh, then the workers draw indexes from a shared counter
 * until the list is used up. The report and the progress output are shared under one mutex, and
 * all threads are joined before the report is returned.
 */
#include "job_pool.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

namespace bake {

namespace {
constexpr long MIB_PER_WORKER = 256;

long AvailableMib() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    long kib = 0;
    std::string unit;
    while (in >> key >> kib >> unit)
        if (key == "MemAvailable:") return kib / 1024;
    // Used when no MemAvailable line was found, as on a system without /proc; 4096 MiB allows up
    // to 16 workers.
    return 4096;
}
}  // namespace

int JobPool::DefaultWorkers() {
    // hardware_concurrency may return 0 when the count is unknown. With 8 cores and 1000 MiB free,
    // memory decides: 1000 / 256 gives 3 workers.
    const long cores = std::max(1u, std::thread::hardware_concurrency());
    const long byMemory = std::max(1L, AvailableMib() / MIB_PER_WORKER);
    return static_cast<int>(std::min(cores, byMemory));
}

StageReport JobPool::Run(const std::string& stage, std::vector<Job> jobs, const StampBook& stamps) const {
    StageReport report;
    std::vector<Job*> todo;
    for (Job& job : jobs) {
        if (stamps.Fresh(job.name, job.digest, job.outputs)) {
            ++report.fresh;
        } else {
            // These pointers stay valid because `jobs` is Run's own copy and is not resized
            // afterwards.
            todo.push_back(&job);
        }
    }
    if (todo.empty()) return report;

    std::atomic<size_t> next{0};
    std::atomic<int> finished{0};
    std::mutex lock;
    const bool tty = isatty(STDERR_FILENO);
    const int total = static_cast<int>(todo.size());
    auto progress = [&](int done) {
        if (quiet_) return;
        // On a terminal one line counts up; in a log, a line every tenth so CI output stays short.
        if (tty) {
            fmt::print(stderr, "\rbake: {} {}/{}{}", stage, done, total, done == total ? "\n" : "");
        } else if (done == total || done % std::max(1, total / 10) == 0) {
            fmt::print(stderr, "bake: {} {}/{}\n", stage, done, total);
        }
    };
    auto worker = [&] {
        // The atomic increment hands each index to one worker only, so no job runs twice.
        for (size_t i = next++; i < todo.size(); i = next++) {
            Job& job = *todo[i];
            // The old stamp goes before the job runs and the new one is recorded only after it
            // succeeds. These calls are made outside the mutex, from several threads.
            stamps.Forget(job.name);
            try {
                job.run();
                stamps.Record(job.name, job.digest);
                std::lock_guard guard(lock);
                ++report.baked;
            } catch (const std::exception& e) {
                // An exception leaving a thread would end the whole process, so it is kept as text
                // and the worker goes on with the next job.
                std::lock_guard guard(lock);
                report.errors.push_back(e.what());
            } catch (...) {
                std::lock_guard guard(lock);
                report.errors.push_back(job.name + ": failed without saying why");
            }
            const int done = ++finished;
            // The guards above ended with their blocks; holding one here would deadlock, as
            // std::mutex cannot be locked twice by one thread.
            std::lock_guard guard(lock);
            progress(done);
        }
    };
    std::vector<std::thread> threads;
    const int count = std::min(workers_, total);
    for (int i = 0; i < count; ++i) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
    return report;
}

}  // namespace bake
