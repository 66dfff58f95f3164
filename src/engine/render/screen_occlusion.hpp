#pragma once
// Engine-private: where solid interface covers the screen, the cameras draw nothing. Each box gets the
// nearest depth right after a camera's own clear, so the world behind it fails the depth test before it
// is shaded; the screen canvases then paint over those pixels as ever, and the picture stays the same.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class Object;

class ScreenOcclusion {
public:
    /// Finds this frame's solid boxes; the renderer calls it before the cameras draw.
    static void Collect();
    /// Covers the boxes that fall in `viewport` (screen pixels); a camera drawing to the screen calls it.
    static void Cover(const Rect& viewport);
    /// Ends the frame's boxes: a camera rendered on its own (a capture) must draw everything.
    static void Forget();
    /// The boxes found, in whole pixels from the bottom left (x, y, width, height).
    static const std::vector<Vec4>& Boxes();
    /// The objects whose solid pictures make the boxes, in the same order.
    static const std::vector<const Object*>& Holders();
};

}  // namespace engine
