#pragma once
// The drawing of a frame: every camera by depth, then the screen canvases over them.
#include <cstdint>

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
