/*
 * Sets each window's texture offset once at start: with the defaults, height 0.5 gives 0.4 * 0.5 =
 * 0.2.
 */
#include "hub/decor/window_scroller.hpp"

#include "engine/scene/object.hpp"

namespace knickets {

void WindowScroller::Start() {
    const float y = Xform().Position().y;
    const float shift = maxUVScroll * (y - minHeight) / (maxHeight - minHeight);
    for (const auto& ref : windowRenderers)
        if (engine::MeshRenderer* r = ref.Get()) r->OwnMaterial().offset = {0, shift};
}

}  // namespace knickets
