#pragma once
// The start and the end of a run's storage, in the order that keeps saves safe: choose and check the
// data folder, refuse a second copy of the game on it, load the preferences; at a clean exit, flush.
#include <optional>
#include <string>

namespace engine {

class Storage {
public:
    /// `dataOption` is the value of --data, if given. False with a message for the player when the
    /// folder cannot be written or another copy of the game is using it.
    static bool Start(const std::optional<std::string>& dataOption, std::string* error);
    /// Flushes the preferences and lets go of the folder. True when everything reached the disk.
    static bool Finish();
};

}  // namespace engine
