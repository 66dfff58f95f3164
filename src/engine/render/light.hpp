#pragma once
// The soft, toy-like lighting of the 3D places: one directional light (the first enabled Light,
// shining along its forward) and an ambient that blends from the ground colour below to the sky above.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Light : public Component {
public:
    Color color = Color::Hex("#fff3e6");
    float intensity = 0.65f;

    /// The first enabled light; null when the scene has none.
    static Light* Sun();
    void OnEnable() override;
    void OnDisable() override;
};

struct Lighting {
    Color sky = Color::Hex("#e8f4ff");
    Color ground = Color::Hex("#b89ac8");
    float ambientIntensity = 0.55f;
    /// Used when no Light is enabled: from above, a little to the left and in front.
    Vec3 defaultDirection = Normalized(Vec3{0.35f, -0.8f, 0.45f});

    static Lighting& Current();
};

}  // namespace engine
