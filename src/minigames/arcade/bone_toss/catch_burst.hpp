#pragma once
// The catch's burst of joy: confetti every time the effect is shown (its sparkles stay while it shows).
#include "engine/scene/component.hpp"

namespace knickets::bone_toss {

class CatchBurst : public engine::Component {
public:
    float stripLength = 0.14f;  // world units

    void OnEnable() override;
};

}  // namespace knickets::bone_toss
