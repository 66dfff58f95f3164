#pragma once
// Keeps a sticker square to the stage camera whichever way its parent turns, so a cook who turns to
// stroll or a pie that turns in flight never shows its thin edge.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace knickets::cookaroo {

class FaceCamera : public engine::Component {
public:
    /// Added to the camera's turn: 180 for the kit's figures, which face the streets' cameras.
    float yaw = 0;
    explicit FaceCamera(float yawDegrees = 0) : yaw(yawDegrees) {}
    void LateUpdate() override;
};

}  // namespace knickets::cookaroo
