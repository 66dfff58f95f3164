#pragma once
// Marks an interface element as solid over its rectangle, less `inset` on every side (in the element's own
// units, for rounded corners and soft rims). While it truly is solid on a screen canvas (drawn, not faded,
// standing still), the cameras skip the world behind it: in software every hidden pixel still costs.
// Only mark what covers every pixel of that rectangle with full alpha, or the world shows holes.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Occluder : public Component {
public:
    float inset = 0;

    /// Every enabled occluder on an active object.
    static const std::vector<Occluder*>& All();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ScreenOcclusion;
    // Where it stood on the last drawn frame: one that moved since is still springing or sliding.
    uint64_t seenFrame_ = 0;
    Vec4 seenBox_{0};
};

}  // namespace engine
