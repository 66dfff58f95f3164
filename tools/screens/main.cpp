// knickets-screens: walks to every screen in every language at 4:3, 16:9 and 21:9, writes a shot of each,
// a contact sheet per screen (rows: languages; columns: shapes) and the text faults it saw.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

#include "driver.hpp"
#include "local_backend.hpp"
#include "screen_walk.hpp"
#include "text_check.hpp"

namespace fs = std::filesystem;

namespace {

// Height follows as three quarters of this, so a sheet's cell is 560 by 420. The geometry keeps
// each shot's proportions: a 1280x720 shot is drawn 560 by 315 within it.
constexpr int SHEET_COLUMN_PIXELS = 560;  // each shot's width on a contact sheet

// The defaults cover every screen, language and shape. Parse overwrites only what the command line
// names.
struct Options {
    fs::path out = "screens";
    std::set<std::string> only;  // screens to shoot; empty: all
    std::vector<std::string> languages = screens::Languages();
    std::vector<screens::Shape> shapes = screens::Shapes();
    int jobs = 2;
};

// Empty parts are dropped, so "English,,Spanish" gives two entries and an empty list gives none.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> parts;
    std::stringstream in(list);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

void Usage() {
    std::cout << "knickets-screens [--out DIR] [--only SCREEN,...] [--languages English,...] [--sizes WxH,...]\n"
                 "                 [--jobs N] [--list]\n"
                 "Shoots every screen in every language and shape into DIR/<screen>/, contact sheets into\n"
                 "DIR/sheets/ (a row per language, a column per shape) and the text faults into DIR/faults.txt.\n";
}

// False means there is nothing to shoot, after --list or an unknown option, and main then ends
// with 0. A missing or malformed value throws instead, which main turns into exit status 2.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i past the value as it reads it, so the loop does not take the value for an
        // option.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
            return argv[++i];
        };
        if (a == "--out") {
            o.out = next();
        } else if (a == "--only") {
            // Repeated --only options add up, while a second --languages or --sizes replaces the
            // first.
            for (const auto& s : Split(next())) o.only.insert(s);
        } else if (a == "--languages") {
            o.languages = Split(next());
        } else if (a == "--sizes") {
            o.shapes.clear();
            for (const auto& s : Split(next())) {
                int w = 0, h = 0;
                if (std::sscanf(s.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
                    throw std::runtime_error("a size reads WxH, not " + s);
                o.shapes.push_back({w, h});
            }
        } else if (a == "--jobs") {
            // At least one, because main waits for a child while running >= jobs: with 0 it would
            // wait before the first launch, with no child to end.
            o.jobs = std::max(1, std::stoi(next()));
        } else if (a == "--list") {
            for (const auto& walk : screens::Walks())
                for (const auto& stop : walk.stops) std::cout << stop.screen << "\n";
            return false;
        } else {
            Usage();
            return false;
        }
    }
    return true;
}

// Decides what is photographed, not what is visited: RunWalk still goes through a walk's unwanted
// stops.
bool Wanted(const Options& o, const std::string& screen) {
    return o.only.empty() || o.only.count(screen);
}

// RunWalk saves under this name and ContactSheet looks for it again, so both must build it here:
// English at 1280 by 720 gives "English-1280x720.png".
std::string ShotName(const std::string& language, const screens::Shape& shape) {
    return fmt::format("{}-{}x{}.png", language, shape.width, shape.height);
}

/// The local backend's shipped data as `walk` wants it, in a file of the walk's own beside the shots.
fs::path BackendData(const Options& o, const screens::Walk& walk, const std::string& language,
                     const screens::Shape& shape) {
    std::ifstream in(KNICKETS_LOCAL_DATA);
    // Parsing without exceptions yields a discarded value on bad input, so a file that is missing
    // and one that is not JSON both end in the throw below.
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!data.is_object()) throw std::runtime_error(std::string("cannot read ") + KNICKETS_LOCAL_DATA);
    if (walk.backendData) walk.backendData(data);
    // Walk, language and shape are all in the name because launches run side by side, each with
    // data of its own.
    const fs::path file =
        o.out / "backend" / fmt::format("{}-{}-{}x{}.json", walk.name, language, shape.width, shape.height);
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed on.
    std::ofstream(file) << data.dump(2);
    return file;
}

/// One launch: the walk in one language and shape. Runs in a process of its own.
int RunWalk(const Options& o, const screens::Walk& walk, const std::string& language, const screens::Shape& shape) {
    // A file per launch keeps parallel children from writing into each other's lists; main joins
    // them at the end.
    std::ofstream log(o.out / "faults" /
                      fmt::format("{}-{}-{}x{}.txt", walk.name, language, shape.width, shape.height));
    int problems = 0;
    try {
        drive::Launch launch;
        launch.width = shape.width;
        launch.height = shape.height;
        launch.skipTutorial = walk.skipTutorial;
        if (!walk.now.empty()) launch.now = walk.now;
        // Declared before the driver and outside the if, so that it is destroyed after the driver
        // and the game has its backend for the whole walk.
        std::optional<LocalBackendThread> backend;
        if (walk.localBackend) {
            backend.emplace(BackendData(o, walk, language, shape).string());
            launch.backend = backend->Address();
        }
        drive::Driver driver(launch);
        driver.SetPref("language", "text", language);
        for (const auto& [key, value] : walk.intPrefs) driver.SetPref(key, "int", value);
        for (const auto& [key, value] : walk.textPrefs) driver.SetPref(key, "text", value);
        driver.Start();
        for (const screens::Stop& stop : walk.stops) {
            try {
                // Every stop is reached in order, wanted or not, since many start from where the
                // one before left the game.
                stop.reach(driver);
            } catch (const std::exception& e) {
                log << fmt::format("{} {} {}x{}: not reached: {}\n", stop.screen, language, shape.width, shape.height,
                                   e.what());
                // A stop that fails is noted and gets no shot, but the later stops are still
                // tried.
                ++problems;
                continue;
            }
            if (!Wanted(o, stop.screen)) continue;
            fs::create_directories(o.out / stop.screen);
            // One frame drawn as the window draws each: waits run without drawing, and what only a drawn
            // frame sends to the card (a clip's next picture) would otherwise be missing from the shot.
            driver.Step(true);
            driver.Shot((o.out / stop.screen / ShotName(language, shape)).string());
            for (const screens::TextFault& f : screens::FindTextFaults()) {
                log << fmt::format("{} {} {}x{}: {}: '{}' at {}{}\n", stop.screen, language, shape.width, shape.height,
                                   f.kind, f.text, f.where, f.detail.empty() ? "" : " (" + f.detail + ")");
                ++problems;
            }
        }
        driver.Quit();
    } catch (const std::exception& e) {
        // Lands here when something other than reaching a stop throws, such as the start or a
        // shot; the rest of the walk is given up.
        log << fmt::format("{} {} {}x{}: the walk stopped: {}\n", walk.name, language, shape.width, shape.height,
                           e.what());
        ++problems;
    }
    // Only 0 or 1, as the number becomes an exit status, which keeps just eight bits: 256 problems
    // would read as 0.
    return problems ? 1 : 0;
}

/// ImageMagick's montage, run without a shell: shots named by language and shape, in a fixed grid.
void ContactSheet(const Options& o, const std::string& screen) {
    std::vector<std::string> args{"montage",
                                  "-background",
                                  "#fffaf0",
                                  "-pointsize",
                                  "18",
                                  "-tile",
                                  fmt::format("{}x", o.shapes.size()),
                                  "-geometry",
                                  fmt::format("{}x{}+6+6", SHEET_COLUMN_PIXELS, SHEET_COLUMN_PIXELS * 3 / 4)};
    bool any = false;
    for (const auto& language : o.languages)
        for (const auto& shape : o.shapes) {
            const fs::path shot = o.out / screen / ShotName(language, shape);
            if (!fs::exists(shot)) continue;
            args.insert(args.end(),
                        {"-label", fmt::format("{} {}x{}", language, shape.width, shape.height), shot.string()});
            any = true;
        }
    if (!any) return;
    // Montage takes its last argument as the file to write, so this goes in after all the shots.
    args.push_back((o.out / "sheets" / (screen + ".png")).string());
    const pid_t pid = fork();
    if (pid == 0) {
        // These pointers lead into the strings of args, which must not change from here on; execvp
        // needs the null at the end.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp("montage", argv.data());
        // Reached only when execvp fails. _exit leaves the output buffers copied from the parent
        // unflushed, and 127 makes the parent print its hint.
        _exit(127);
    }
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::cerr << "no contact sheet for " << screen << " (is ImageMagick's montage installed?)\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    try {
        if (!Parse(argc, argv, o)) return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    std::error_code gone;
    fs::remove_all(o.out / "faults", gone);  // faults of an earlier run would be read as this one's
    // RunWalk and ContactSheet write into these folders without creating them, so they must exist
    // before the first fork.
    fs::create_directories(o.out / "faults");
    fs::create_directories(o.out / "backend");
    fs::create_directories(o.out / "sheets");
    // Every launch in a child of its own, so that one launch's singletons never meet another's.
    struct Job {
        // Points into the static list that Walks() returns, which outlives the jobs.
        const screens::Walk* walk;
        std::string language;
        screens::Shape shape;
    };
    std::vector<Job> jobs;
    for (const auto& walk : screens::Walks()) {
        // One wanted stop is enough to run the whole walk. With the defaults each walk makes 4
        // languages x 3 shapes = 12 launches.
        const bool shoots = std::any_of(walk.stops.begin(), walk.stops.end(),
                                        [&](const screens::Stop& s) { return Wanted(o, s.screen); });
        if (!shoots) continue;
        for (const auto& language : o.languages)
            for (const auto& shape : o.shapes) jobs.push_back({&walk, language, shape});
    }
    int running = 0, failed = 0;
    size_t done = 0;
    // Blocks until any one child ends, in whatever order. A child killed by a signal counts as
    // failed, just like one that exits with 1.
    auto reap = [&] {
        int status = 0;
        if (wait(&status) > 0) {
            --running;
            ++done;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
            std::cerr << fmt::format("\rscreens: {}/{} launches", done, jobs.size()) << std::flush;
        }
    };
    for (const Job& job : jobs) {
        while (running >= o.jobs) reap();
        const pid_t pid = fork();
        // The child must leave here, or it would carry on with the loop and fork launches itself.
        // RunWalk has closed its log by the time it returns.
        if (pid == 0) _exit(RunWalk(o, *job.walk, job.language, job.shape));
        if (pid > 0) ++running;
    }
    while (running > 0) reap();
    std::cerr << "\n";
    // A set, so each screen gets one sheet however many walks stop at it.
    std::set<std::string> shot;
    for (const auto& walk : screens::Walks())
        for (const auto& stop : walk.stops)
            if (Wanted(o, stop.screen) && fs::exists(o.out / stop.screen)) shot.insert(stop.screen);
    for (const std::string& screen : shot) ContactSheet(o, screen);
    // One list of every fault, in walk order.
    std::ofstream all(o.out / "faults.txt");
    for (const auto& entry : fs::directory_iterator(o.out / "faults")) {
        // A clean launch's file is empty, and streaming an empty file would stop the list there.
        std::ifstream in(entry.path());
        std::stringstream words;
        words << in.rdbuf();
        all << words.str();
    }
    std::cout << fmt::format("{} screens shot into {}; {} launch(es) saw faults (see faults.txt)\n", shot.size(),
                             o.out.string(), failed);
    // Failed counts launches, not faults: one launch with five faults adds one. Status 1 thus
    // means faults were seen, apart from the 2 for bad arguments.
    return failed ? 1 : 0;
}
