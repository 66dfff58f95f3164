#pragma once
// Marks an interface element as solid over its rectangle, less `inset` on every side (in the element's own
// units, for rounded corners and soft rims). While it truly is solid on a screen canvas (drawn, not faded,
// standing still), the cameras skip the world behind it: in software every hidden pixel still costs.
// Only mark what covers every pixel of that rectangle with full alpha, or the world shows holes. A rounded card
// is solid nearer its edge along its straight sides than at its corners: `edge`, under `inset`, takes those in,
// the solid shape then being a cross of two boxes, each inset by `edge` one way and by `inset` the other.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Occluder : public Component {
public:
    float inset = 0;
    float edge = -1;  // below 0, or not under `inset`: the same as `inset`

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
