#pragma once
// A floating "+1" that drifts up, fades and goes after two seconds.
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class PlusOne : public engine::Component {
public:
    float verticalSpeed = 4;  // units per second
    float fadeTime = 1;       // seconds from opaque to clear
    float runTime = 2;        // seconds before it goes
    engine::Ref<engine::MeshRenderer> renderer;
    float randomX = 0;  // units per second of sideways drift

    void Start() override;
    void Update() override;
};

/// A range of two numbers.
struct MinMaxBounds {
    float min = 0;
    float max = 0;
};

}  // namespace knickets
