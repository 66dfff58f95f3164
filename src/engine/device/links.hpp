#pragma once
// Opening a web page or a shipped page: on the desktop, in the system browser (xdg-open).
#include <string>

namespace engine {

class Links {
public:
    /// Opens `url` when it is an http, https, mailto or file address; anything else is refused and logged.
    /// False when it was refused or the browser could not be started.
    static bool Open(const std::string& url);
    static bool IsOpenable(const std::string& url);
};

}  // namespace engine
