#pragma once
// One painted stroke: a particle effect that drops a particle every little way the finger travels, and
// keeps them where they fell for as long as the picture lasts.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"
#include "minigames/puzzle/sticker_editor/sticker_data.hpp"

namespace knickets::stationery_shop {

class BrushStroke : public engine::Component {
public:
    static constexpr float LIFETIME = 1e7f;  // seconds: as good as for ever
    static constexpr int MAX_PARTICLES = 6000;

    float spacing = 4;  // world units between particles

    /// Sizes the stroke for its canvas (`scale` world units to an interface unit) and drops the first
    /// particle where it stands now.
    void Begin(float scale);
    void LateUpdate() override;

private:
    engine::Vec3 last_{0};
    float carried_ = 0;  // travel since the last particle
    bool begun_ = false;
};

/// The stroke template of a brush, in interface units.
engine::TemplateBuilder BrushTemplate(const BrushEffect& effect);

}  // namespace knickets::stationery_shop
