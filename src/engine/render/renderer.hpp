#pragma once
// The drawing of a frame: every camera by depth, then the screen canvases over them.
// Start-up: Display::Open(options, &error), then Renderer::Install(); each Engine::RunFrame(true)
// then draws and shows a frame, and RunFrame(false) leaves the picture alone.
#include <cstdint>

#include "engine/render/image.hpp"

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

class Renderer {
public:
    /// Draws in the Draw phase (only on frames that draw) and moves particles in the Layout phase. Idempotent.
    static void Install();
    /// Draws everything once; the Draw phase calls it.
    static void DrawFrame();
    /// Whether DrawFrame shows the picture; tests turn it off to read back what was drawn.
    static void SetPresent(bool present);
    /// Draws the scene as it stands, without showing it, and returns the picture (top row first):
    /// a shown frame can no longer be read back.
    static Image Screenshot();
    /// Draw calls and triangles of the last DrawFrame.
    static RenderStats LastFrame();
    /// Rises by one per DrawFrame.
    static uint64_t FrameNumber();
    /// Blocks until the graphics card has finished what was asked of it; for measuring.
    static void WaitForGpu();
    /// Forgets every GL object before the display closes.
    static void ReleaseGpu();
};

}  // namespace engine
