#pragma once
// The game from boot to close, one frame at a time. main() paces it in real time; the driver runs it
// as fast as it can and draws only when asked.
#include <string>
#include <utility>
#include <vector>

#include "app/options.hpp"

namespace knickets {

/// What a player's save holds once the terms and the tutorial are behind them (the driver's --skip-tutorial).
std::vector<std::pair<std::string, int>> PrefsAfterTutorial();

class Game {
public:
    explicit Game(Options options) : options_(std::move(options)) {}
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Opens the save, the display and sound, installs the engine's systems and loads the first scene.
    /// False, with a reason a person can act on, when the game cannot start.
    bool Boot(std::string& error);
    /// Window and device events, then one frame, drawn when `draw` and the window is not minimised.
    void Frame(bool draw);
    /// True once the player or the window asked to close.
    bool WantsToQuit() const;
    /// The pause and quit notices, the last flush, then everything torn down. Safe to call twice.
    void Close();

    const Options& GetOptions() const { return options_; }

private:
    Options options_;
    bool booted_ = false;
    bool closed_ = false;
};

}  // namespace knickets
