/*
 * Turns the command-line words into an Options value, reading left to right in one pass and
 * stopping at the first bad one. RunApp prints the error and the help text on a failure, and looks
 * at the help flag only after the whole line has parsed.
 */
#include "app/options.hpp"

#include <cstdio>

namespace knickets {

namespace {
// The %n stores how many characters were read and is not counted in the result. "1280x720" reads 8
// of 8 and passes, while "1280x720p" reads 8 of 9 and is refused. The outputs may be written even
// on failure.
bool ParseSize(const std::string& text, int& w, int& h) {
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &consumed) != 2 || consumed != static_cast<int>(text.size()))
        return false;
    return w >= 320 && h >= 240 && w <= 16384 && h <= 16384;
}
}  // namespace

const char* OptionsHelp() {
    return "Usage: knickets [options]\n"
           "  --data DIR       where progress is saved (default: the XDG data folder)\n"
           "  --size WxH       window size in pixels (default 1280x720)\n"
           "  --fullscreen     fill the screen\n"
           "  --backend URL    the game backend's address (default: none, play offline)\n"
           "  --help           this text\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            // A word starting with "--" is never taken as a value, so "--data --fullscreen" is an
            // error rather than a folder of that name.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = "option " + a + " needs a value";
                return false;
            }
            // Moving the loop's own index makes the loop skip the value on its next turn.
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--data") {
            if (!value(o.dataFolder)) return std::nullopt;
        } else if (a == "--backend") {
            if (!value(o.backendUrl)) return std::nullopt;
        } else if (a == "--size") {
            std::string size;
            if (!value(size)) return std::nullopt;
            if (!ParseSize(size, o.width, o.height)) {
                error = "--size wants WIDTHxHEIGHT, such as 1280x720 (at least 320x240), not '" + size + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace knickets
