#pragma once
// The game's window and its OpenGL ES 3.0 context. One at a time; everything that draws needs it open.
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

namespace engine {

struct DisplayOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string title = "Knickets";
};

class Display {
public:
    /// Opens the window; false with a reason a player can read when there is no display or no OpenGL ES 3.
    static bool Open(const DisplayOptions& options, std::string* error = nullptr);
    static void Close();
    static bool IsOpen();
    /// The drawable size in pixels; it follows the window when that is resized.
    static Vec2 Size();
    static void Present();
    /// What the default framebuffer holds now, top row first.
    static Image ReadPixels();
};

}  // namespace engine
