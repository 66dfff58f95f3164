#pragma once
// Sucrette, who lives in the Hushlets street: a tap changes her mood, and wakes her when she dozes.
#include "engine/anim/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class SucretteHubController : public engine::Component {
public:
    static constexpr const char* STATE_INT = "State";
    static constexpr const char* TAPPED_TRIGGER = "Tapped";
    static constexpr const char* SLOW_IDLE_STATE = "SlowIdle";

    engine::Ref<engine::Animator> _animator;

    void Start() override;
    void OnTapped();
};

}  // namespace knickets
