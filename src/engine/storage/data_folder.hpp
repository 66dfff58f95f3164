#pragma once
// Where the game keeps what it writes: preferences, receipts, the device id, analytics. `--data DIR`
// chooses it; otherwise it is "Knickets" in the user's data home ($XDG_DATA_HOME, else ~/.local/share).
#include <optional>
#include <string>

namespace engine {

class DataFolder {
public:
    /// The folder a run would use: `option` when given (the value of --data), else the default.
    static std::string Choose(const std::optional<std::string>& option = std::nullopt);
    /// Makes the folder if it is missing and checks that files can be written in it. On failure the
    /// reason, in words for a person, goes to `error` and the folder is not used.
    static bool Use(const std::string& folder, std::string* error = nullptr);
    /// The folder in use; empty before Use succeeded.
    static const std::string& Path();
    /// A file in the folder in use.
    static std::string File(const std::string& name);
};

}  // namespace engine
