#pragma once
// Keeps a game's whole width in view on screens narrower than the 16:9 it was laid out for, by opening
// the camera's view upwards and downwards rather than cutting off its sides.
#include "engine/scene/component.hpp"

namespace knickets {

class KeepWidthInView : public engine::Component {
public:
    static constexpr float LAID_OUT_ASPECT = 16.f / 9.f;

    void Start() override;
    void LateUpdate() override;

private:
    void Fit();
    float baseFieldOfView_ = 0;
    float baseOrthographicSize_ = 0;
};

}  // namespace knickets
