// knickets-drive: plays the real game without a window, one command per line on standard input,
// one line of JSON per command on standard output. The game's log goes to standard error.
#include <cstdio>
#include <iostream>
#include <string>

#include "driver.hpp"

namespace {
const char* USAGE =
    "Usage: knickets-drive [--data DIR] [--seed N] [--now 2026-03-02T15:00:00] [--size WxH] [--backend URL] "
    "[--skip-tutorial]\n"
    "Reads one command a line: set KEY int|float|text VALUE, start, quit, wait SECONDS, until NAME [SECONDS],\n"
    "tap NAME | tap X Y, down|move|up FINGER X Y, key NAME, type TEXT, tilt X, pause, resume, clock SECONDS,\n"
    "goto PLACE, play good|clumsy|idle, monkey SECONDS, look, pref KEY, shot FILE,\n"
    "film FOLDER EVERY_FRAMES (a numbered shot every so many frames while a round runs) | film off.\n";
}

// Exit status is 0 when all went well, 1 when a command failed, a fault was counted or an
// exception reached the handler below, and 2 for a bad command line.
int main(int argc, char** argv) {
    drive::Launch launch;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the word after the option and moves `i` onto it, so the loop does not read it as
        // an option: with `--seed 7` at 1 and 2, `i` ends at 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "knickets-drive: %s needs a value\n%s", a.c_str(), USAGE);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--data") {
            launch.dataFolder = value();
        } else if (a == "--seed") {
            launch.seed = static_cast<uint32_t>(std::stoul(value()));
        } else if (a == "--now") {
            launch.now = value();
        } else if (a == "--size") {
            const std::string s = value();
            // Both numbers must be read: "800x600" gives 2 and passes, "800" gives 1 and is
            // refused.
            if (std::sscanf(s.c_str(), "%dx%d", &launch.width, &launch.height) != 2) {
                std::fprintf(stderr, "knickets-drive: --size wants WxH, not '%s'\n", s.c_str());
                return 2;
            }
        } else if (a == "--backend") {
            launch.backend = value();
        } else if (a == "--skip-tutorial") {
            launch.skipTutorial = true;
        } else if (a == "--help" || a == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "knickets-drive: unknown option '%s'\n%s", a.c_str(), USAGE);
            return 2;
        }
    }
    try {
        drive::Driver driver(launch);
        for (std::string line; std::getline(std::cin, line);) {
            // A blank line gets no reply, so replies match only the lines with content; `\r`
            // covers input with Windows line ends.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            // `std::endl` flushes, so a program on the other end of a pipe can read each reply
            // before it sends the next command.
            std::cout << driver.Run(line) << std::endl;
        }
        // Reached only when input ends.
        return driver.Failed() ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "knickets-drive: %s\n", e.what());
        return 1;
    }
}
