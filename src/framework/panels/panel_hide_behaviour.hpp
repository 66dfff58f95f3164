#pragma once
// Sits on a panel's hide state: once the hide animation has played through, the panel's hide completes.
#include "engine/anim/animator_controller.hpp"

namespace knickets {

class PanelHideBehaviour : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    // Once per entry: a panel that stays active while hidden may linger in the state, and a second
    // completion would clear the presence of a show that came after.
    bool done_ = false;
};

}  // namespace knickets
