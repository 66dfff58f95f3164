#pragma once
// The command line of the game. ./play handles --local-backend itself and passes the rest on.
#include <optional>
#include <string>
#include <vector>

namespace knickets {

struct Options {
    std::string dataFolder;  // empty: the XDG data folder
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string backendUrl;  // empty: no backend, and no connection is ever opened
    bool help = false;
    /// Set by the driver, never on the command line: sound keeps step with the frames, so a run repeats.
    bool scripted = false;
};

/// Parses argv; on a bad option returns nothing and says why in `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* OptionsHelp();

}  // namespace knickets
