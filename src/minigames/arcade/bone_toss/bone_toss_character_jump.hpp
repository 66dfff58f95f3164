#pragma once
// The teddy's leap: while a bone is on its way it springs up to catch it, and it comes down again when the
// throw is over, caught or not.
#include "engine/anim/ease.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
}

namespace knickets {

class BoneTossCharacterJump : public engine::Component {
public:
    static constexpr float LEAP_SECONDS = 0.7f;

    bool shouldBeInAir = false;
    bool wasInAir = false;
    engine::Ref<engine::Animator> _animator;
    float groundedYPos = 0;  // local y
    float jumpingYPos = 1;
    engine::Ease groundingEaseType = engine::Ease::OutBounce;

    void Start() override;
    void Update() override;
};

}  // namespace knickets
