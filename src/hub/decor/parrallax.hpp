#pragma once
// Layers that slide a little as the camera moves, nearer ones more, so a flat backdrop has depth.
// The master rides with the camera; each child asks it for its offset at the child's depth.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class ParrallaxMaster : public engine::Component {
public:
    // The rectangle the master moves in, world units.
    engine::Vec2 topLeftBounds{0, 0}, bottomRightBounds{1, 1};
    engine::Vec2 maxParrallax{1, 0};
    float distanceMultiplier = 1;

    /// How far a layer at world depth z slides from where it started. Depth 0 is not allowed.
    engine::Vec3 Offset(float z) const;
};

class ParrallaxChild : public engine::Component {
public:
    engine::Vec3 startPos{0};
    engine::Ref<ParrallaxMaster> master;

    void Wake() override;
    void LateUpdate() override;
};

}  // namespace knickets
