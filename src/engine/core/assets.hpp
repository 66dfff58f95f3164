#pragma once
// Shipped files by path, relative to the assets folder that the baker fills ("Sheets/Quests.json").
// A missing file is an empty optional, never an exception; the caller says what it means.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Assets {
public:
    /// The folder: $KNICKETS_ASSETS, else "assets" beside the executable.
    static const std::string& Root();
    static void SetRoot(std::string root);
    static std::string PathOf(const std::string& path);
    static bool Exists(const std::string& path);
    static std::optional<std::string> Text(const std::string& path);
    static std::optional<std::vector<uint8_t>> Bytes(const std::string& path);
    /// Files directly in a folder whose names end in `suffix`, sorted by name.
    static std::vector<std::string> List(const std::string& folder, const std::string& suffix = "");
};

}  // namespace engine
