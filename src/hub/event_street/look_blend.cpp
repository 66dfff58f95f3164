/*
 * Works once a frame: each material's transition setting is turned into a mix of two neighbouring
 * looks and written back as its colour. The sky is copied after that loop, so it gets this frame's
 * colour.
 */
#include "hub/event_street/look_blend.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"

namespace knickets {

engine::Color LookBlend::Mix(const std::array<engine::Color, LOOKS>& looks, float t) {
    t = std::clamp(t, 0.f, static_cast<float>(LOOKS - 1));
    // The cap at LOOKS - 2 keeps low + 1 in range: t = 2 gives low 1 and f 1, the last look.
    const int low = std::min(static_cast<int>(std::floor(t)), LOOKS - 2);
    const float f = t - static_cast<float>(low);
    const engine::Color& a = looks[low];
    const engine::Color& b = looks[low + 1];
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

void LookBlend::LateUpdate() {
    for (Blend& blend : blends)
        if (blend.material) blend.material->color = Mix(blend.looks, blend.material->GetFloat(TRANSITION, 0));
    if (engine::Camera* camera = sky.Get(); camera && skyBlend >= 0 && skyBlend < static_cast<int>(blends.size()))
        camera->backgroundColor = blends[skyBlend].material->color;
}

}  // namespace knickets
