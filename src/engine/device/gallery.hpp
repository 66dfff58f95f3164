#pragma once
// The device's photo gallery. On the desktop it is the folder "Knickets" in the user's Pictures folder
// ($XDG_PICTURES_DIR from user-dirs.dirs, else ~/Pictures): pictures the game saves go there, and the
// picking screen offers the pictures in it. Only files that really decode as pictures are offered.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Gallery {
public:
    static constexpr const char* FOLDER_NAME = "Knickets";

    static std::string Folder();
    /// Another folder instead (tests); empty goes back to the user's.
    static void SetFolder(std::string folder);

    /// Saves PNG bytes as "<name>.png" (a number is added rather than replacing a file). The name is
    /// reduced to letters, digits, '-' and '_'. The full path, or none and the reason.
    static std::optional<std::string> SavePng(const std::vector<uint8_t>& png, const std::string& name,
                                              std::string* error = nullptr);
    /// The pictures in the folder that decode, newest first.
    static std::vector<std::string> Pictures();
    /// Whether the file decodes as a PNG, JPEG or GIF picture.
    static bool IsPicture(const std::string& file, std::string* error = nullptr);
    static bool IsPicture(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    /// Width and height in pixels; none when the file is no picture.
    static std::optional<std::pair<int, int>> PictureSize(const std::string& file);
};

}  // namespace engine
