#pragma once
// Opening a web page or a shipped page: on the desktop, in the system browser (xdg-open).
#include <string>

namespace engine {

class Links {
public:
    /// Opens `url` when it is an http, https or mailto address, or a file address of a page shipped with
    /// the game (inside the assets folder); anything else is refused and logged.
    /// False when it was refused or the browser could not be started.
    static bool Open(const std::string& url);
    static bool IsOpenable(const std::string& url);
};

}  // namespace engine
