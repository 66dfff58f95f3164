/*
 * Times forked child processes and reads their frame and processor rates from outside.
 * MeasureWindow first times a bare window, then has a driver prepare a save in another child, then
 * launches the game several times over. Bench and game share one block mapped before the forks:
 * the game stamps its first frame, counts frames and picks up the window flags, while the bench
 * polls, sets the flags and reaps each child.
 */
#include "window_check.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app.hpp"
#include "driver.hpp"
#include "engine/core/engine.hpp"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int FIRST_PICTURE_RUNS = 5;
constexpr auto SETTLE = std::chrono::seconds(4);  // the splash and the load into the town
constexpr auto SAMPLE = std::chrono::seconds(5);
constexpr auto LIMIT = std::chrono::seconds(60);
constexpr int AFTER_RENDERER = 1000;  // system order: after the frame is drawn and shown

/// What a launched child and the bench share, in memory mapped before the fork.
struct Shared {
    std::atomic<int64_t> firstPictureNs{0};  // steady clock, 0 until then
    std::atomic<int> draws{0};
    std::atomic<bool> minimise{false}, restore{false}, quit{false};
};

Shared* MapShared() {
    // MAP_SHARED keeps one copy for both sides after the fork; ordinary memory would split in two,
    // and the bench would wait for a stamp it could not see.
    void* at = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) throw std::runtime_error("cannot share memory with the launched game");
    return new (at) Shared;
}

// On Linux the steady clock has one origin for all processes, so the child's stamp can be compared
// with the bench's start time.
int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The program's name stands in brackets and may itself hold blanks or brackets, so the split
    // starts after the last closing one. Index 0 is then field 3, the state, and field 14 is at
    // index 11.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    std::string field;
    for (char c : text.substr(close + 2))
        if (c == ' ')
            fields.push_back(std::move(field)), field.clear();
        else
            field += c;
    // utime and stime are the 14th and 15th fields; the two before the name's end are gone.
    return fields.size() > 13
               ? (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK))
               : 0;
}

void PushWindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    SDL_PushEvent(&e);
}

/// The child: the game as main starts it, with a counter on the frames it shows and the window's
/// minimise, restore and close sent as the desktop would send them.
[[noreturn]] void RunGame(Shared& shared, const std::string& data) {
    engine::Engine::AddSystem(
        engine::Phase::Draw, "BenchFrames",
        [&shared] {
            if (shared.draws.fetch_add(1) == 0) shared.firstPictureNs = NowNs();
        },
        AFTER_RENDERER);
    engine::Engine::AddSystem(engine::Phase::Input, "BenchWindow", [&shared] {
        // exchange takes a request and clears it in one step, so one flag sends one event. Restore
        // is tested before quit, so when both are set in one frame the restore is queued first.
        if (shared.minimise.exchange(false)) PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        if (shared.restore.exchange(false)) PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        if (shared.quit.exchange(false)) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
    });
    std::vector<std::string> args{"knickets", "--data", data, "--size", "1280x720"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    _exit(knickets::RunApp(static_cast<int>(argv.size()), argv.data()));
}

template <class Pred>
bool WaitFor(Pred pred) {
    // The condition is tested before the clock, so one already true returns at once. The poll of
    // one millisecond does not blur the launch time, which the child stamps itself.
    const auto until = Clock::now() + LIMIT;
    while (!pred())
        if (Clock::now() > until)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void EndChild(pid_t pid, Shared& shared) {
    shared.quit = true;
    int status = 0;
    const auto until = Clock::now() + LIMIT;
    // waitpid gives 0 while the child runs. Past the limit the child is killed and reaped by the
    // blocking call; the next test then gets -1, as there is no such child any more, and the loop
    // ends.
    while (waitpid(pid, &status, WNOHANG) == 0)
        if (Clock::now() > until)
            kill(pid, SIGKILL), waitpid(pid, &status, 0);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // Five runs give the third smallest, so one slow start does not move the figure. An even count
    // gives the upper of the two middle values.
    return v.empty() ? 0 : v[v.size() / 2];
}

/// Starts the game and gives the time to its first picture; leaves it running when `keep`.
double LaunchGame(Shared& shared, const std::string& data, pid_t& pid) {
    // Cleared before the fork, as a stamp left by the last launch would end the wait below at
    // once. On return the child still runs, and pid names it for EndChild.
    shared.firstPictureNs = 0;
    shared.draws = 0;
    std::fflush(nullptr);
    const int64_t start = NowNs();
    pid = fork();
    if (pid == 0) RunGame(shared, data);
    if (!WaitFor([&] { return shared.firstPictureNs.load() != 0; }))
        throw std::runtime_error("the game showed no picture within a minute");
    return static_cast<double>(shared.firstPictureNs - start) / 1e6;
}

}  // namespace

int OpenBareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "knickets-bench: %s\n", SDL_GetError()), 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("Knickets", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return std::fprintf(stderr, "knickets-bench: %s\n", SDL_GetError()), 1;
    glClearColor(1.f, 0.98f, 0.94f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

WindowFigures MeasureWindow() {
    Shared& shared = *MapShared();
    WindowFigures f;
    std::vector<double> bare, first;
    for (int i = 0; i < FIRST_PICTURE_RUNS; ++i) {
        std::fflush(nullptr);
        const auto start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) _exit(OpenBareWindow());
        int status = 0;
        // The clock stops once the child has been reaped, so this figure takes in its start, its
        // picture and its closing down.
        waitpid(pid, &status, 0);
        bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    f.bareWindowMs = Median(bare);
    char pattern[] = "/tmp/knickets-bench-XXXXXX";
    const std::string data = mkdtemp(pattern) ? pattern : "/tmp";
    // A player past the terms and the tutorial, so that the frames are counted in the town.
    std::fflush(nullptr);
    if (const pid_t maker = fork(); maker == 0) {
        drive::Launch launch;
        launch.dataFolder = data;
        launch.skipTutorial = true;
        drive::Driver driver(launch);
        driver.Start();
        driver.Wait(1);
        // The _exit below skips the driver's destructor, so the game has to be closed here.
        driver.Quit();
        _exit(0);
    } else {
        int status = 0;
        waitpid(maker, &status, 0);
    }
    for (int i = 0; i < FIRST_PICTURE_RUNS; ++i) {
        pid_t pid = 0;
        first.push_back(LaunchGame(shared, data, pid));
        if (i + 1 < FIRST_PICTURE_RUNS) {
            EndChild(pid, shared);
            continue;
        }
        // The last launch stays for the frame rate, in the town, then minimised.
        std::this_thread::sleep_for(SETTLE);
        auto rate = [&](double& fps, double& cpu) {
            // Rates are differences over the time measured, as a sleep can run long: 300 frames in
            // 5.0 s are 60 a second, and 1 s of processor time in 5 s is 0.2 of a core.
            const int d0 = shared.draws;
            const double c0 = CpuSeconds(pid);
            const auto t0 = Clock::now();
            std::this_thread::sleep_for(SAMPLE);
            const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
            fps = (shared.draws - d0) / seconds;
            cpu = (CpuSeconds(pid) - c0) / seconds;
        };
        rate(f.fps, f.cpuShare);
        shared.minimise = true;
        // Gives the child time to take the flag, so that frames drawn before it stay out of the
        // minimised rate.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        rate(f.minimisedFps, f.minimisedCpuShare);
        shared.restore = true;
        EndChild(pid, shared);
    }
    f.firstPictureMs = Median(first);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return f;
}

}  // namespace bench
