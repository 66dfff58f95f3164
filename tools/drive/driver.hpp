#pragma once
// Drives the real game as a device would: touches, keys, tilt and the clock. The tests, the
// benchmark and knickets-drive all use it. Frames run as fast as they can and are drawn on demand.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game_player.hpp"

namespace knickets {
class Game;
}

namespace drive {

struct Launch {
    std::string dataFolder;  // empty: a fresh temporary folder
    uint32_t seed = 1;
    std::optional<std::string> now;  // "2026-03-02T15:00:00", local time
    int width = 1280;
    int height = 720;
    std::string backend;
    /// Starts as a player who has finished the tutorial and already closed the store's one-time
    /// starter-pack offer.
    bool skipTutorial = false;
};

/// A command that could not be done; the message says why.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Target {
    std::string name;
    int x = 0, y = 0;  // pixels from the top left
};

struct Look {
    std::string scene;
    std::vector<std::string> panels;
    std::vector<std::string> texts;
    std::vector<Target> targets;
    int faults = 0;

    /// A text on screen that is `text` whole.
    bool HasText(const std::string& text) const;
    /// A text on screen that holds `words` somewhere.
    bool Says(const std::string& words) const;
    bool HasPanel(const std::string& panel) const;
    bool CanTap(const std::string& name) const;
};

class Driver {
public:
    explicit Driver(Launch launch);
    ~Driver();

    /// One command line in, one line of JSON out: {"ok":true,...} or {"ok":false,"error":"..."}.
    std::string Run(const std::string& line);
    /// A command failed or a fault was counted.
    bool Failed() const { return failed_; }

    // The same commands, typed, for tests. Each throws DriveError when it cannot be done.
    void SetPref(const std::string& key, const std::string& kind, const std::string& value);
    void Start();
    void Quit();
    void Wait(float seconds);
    void Until(const std::string& name, float seconds = 60);
    void Tap(const std::string& name);
    void Tap(int x, int y);
    void Down(int finger, int x, int y);
    void Move(int finger, int x, int y);
    void Up(int finger, int x, int y);
    void Key(const std::string& name);
    void Type(const std::string& text);
    void Tilt(float x);
    void Pause();
    void Resume();
    void Clock(float seconds);
    /// A wild child: seeded random taps (many aimed at what can be tapped), drags, pinches, double
    /// taps, back keys, tilts, and the phone put to sleep and woken.
    void Monkey(float seconds);
    /// The current game's player plays its how-to and one round, up to the end panel.
    RoundResult Play(PlayStyle style);
    Look LookNow();
    std::optional<std::string> Pref(const std::string& key);
    void Shot(const std::string& file);
    /// From now on, while a game's round runs, writes a shot every `everyFrames` frames into `folder`,
    /// numbered from 00000.png on; the shop previews are recorded so. An empty folder stops it.
    void Film(const std::string& folder, int everyFrames);
    /// Faults counted since the start, each term the game looked up and lacks among them.
    int Faults() const;
    /// Terms the game looked up since the start that no sheet has.
    std::vector<std::string> AbsentTerms() const;
    bool Started() const { return game_ != nullptr; }
    /// One frame, drawn or not; for the benchmark, which times each part.
    void Step(bool draw);
    /// Every place that can be gone to, by its name in Scenes, in the order of their values. The game
    /// must have started, so that its places are registered.
    static std::vector<std::string> Places();
    /// Asks the master controller for a place by its name in Scenes, and runs frames until it is there.
    void Goto(const std::string& place);

private:
    void RequireStarted() const;
    int MonkeyDrag(int x, int y, int tx, int ty, int steps);
    int MonkeyPinch(int x, int y, bool apart, const std::function<int(int)>& pick);
    void StorePendingPrefs();
    void Frames(int count);
    engine::Vec2 ToScreen(int x, int y) const;

    void FilmFrame();

    struct Filming {
        std::string folder;
        int everyFrames = 1;
        int roundFrames = 0;  // frames of round play seen so far
        int shots = 0;
    };
    std::optional<Filming> film_;
    struct PendingPref {
        std::string key, kind, value;
    };
    std::vector<PendingPref> pendingPrefs_;
    Launch launch_;
    std::string ownedFolder_;
    std::unique_ptr<knickets::Game> game_;
    int faultsAtStart_ = 0;
    size_t absentAtStart_ = 0;
    bool failed_ = false;
    bool quit_ = false;
};

}  // namespace drive
