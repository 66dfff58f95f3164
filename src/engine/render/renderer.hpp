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
    /// Hands the drawing to the rasteriser on the way through a frame, every `draws` draws or `triangles`
    /// triangles and after each camera's opaque meshes, so that it shades while the rest is still sent (0 and
    /// false: only at the frame's end). No pixel changes. Unless told otherwise, every 8000 triangles.
    static void SetFlushing(int draws, int triangles, bool afterOpaque);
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
