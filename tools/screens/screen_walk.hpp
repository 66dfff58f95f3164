#pragma once
// The walks through the game that show every screen: each walk is one launch, and each of its stops is
// one screen, reached by touch from the stop before it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace drive {
class Driver;
}

namespace screens {

struct Stop {
    std::string screen;  // the name of its shots
    std::function<void(drive::Driver&)> reach;
};

struct Walk {
    std::string name;
    bool skipTutorial = true;
    std::vector<std::pair<std::string, std::string>> intPrefs;  // stored before the launch
    std::vector<Stop> stops;
    std::string now;  // the launch's local time, "2017-12-20T10:00:00"; empty: the clock's
    std::vector<std::pair<std::string, std::string>> textPrefs;
    /// Served by the local backend: its shipped data, as `backendData` changes it (when set).
    bool localBackend = false;
    std::function<void(nlohmann::ordered_json&)> backendData;
};

/// Every walk, in order; together they reach every screen of the game.
const std::vector<Walk>& Walks();
/// One walk through the screens whose words are most at risk, for a test that keeps them right.
Walk CheckedWalk();

/// The sizes every screen is seen at: 4:3, 16:9 and 21:9.
struct Shape {
    int width, height;
};
const std::vector<Shape>& Shapes();
/// The game's languages, as the term table names them.
const std::vector<std::string>& Languages();

}  // namespace screens
