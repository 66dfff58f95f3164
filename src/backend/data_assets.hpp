#pragma once
// The backend client's settings files, shipped inside the game. Each is JSON text found by name; a
// name can be replaced or removed for a run (the app's --backend address, tests of a missing file).
#include <optional>
#include <string>

namespace Quillfen::Networking {

class DataAssets {
public:
    /// The text of the named file, or nothing when it is missing.
    static std::optional<std::string> Text(const std::string& name);
    /// Replaces a file's text for this run; nothing removes it.
    static void Override(const std::string& name, std::optional<std::string> text);
    /// Back to the shipped files.
    static void Reset();
};

}  // namespace Quillfen::Networking
