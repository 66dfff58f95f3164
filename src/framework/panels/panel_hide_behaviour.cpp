/*
 * Calls the panel's DidHide on the first update at which normalizedTime reaches 1, one full pass
 * of the state. The done_ flag is set before the panel is looked up, so a missing panel is also
 * logged once per entry.
 */
#include "framework/panels/panel_hide_behaviour.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

void PanelHideBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
    done_ = false;
}

void PanelHideBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    if (done_ || state.normalizedTime < 1) return;
    done_ = true;
    if (Panel* panel = animator.Host().Get<Panel>())
        panel->DidHide();
    else
        engine::Log::Error("No Panel found on " + animator.Host().name + " for its hide animation");
}

}  // namespace knickets
