/*
 * Sends named triggers to the active animators under the host, holding back the showing and
 * closing ones until the first-load trigger has been fired.
 */
#include "framework/legacy/ui_canvas_controller.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

void UI_Canvas_Controller::FireOnAnimators(const char* trigger) {
    for (engine::Animator* animator : Host().GetAllInChildren<engine::Animator>())
        if (animator->ActiveAndEnabled()) animator->SetTrigger(trigger);
}

void UI_Canvas_Controller::Start() {
    StartRoutine(FirstLoad());
}

engine::Routine UI_Canvas_Controller::FirstLoad() {
    co_await engine::wait::Seconds{FIRST_LOAD_DELAY};
    FireOnAnimators("CanvasFirstLoad");
    finishLoading = true;
}

void UI_Canvas_Controller::OnEnable() {
    // False until FirstLoad has run, so an early showing does not send CanvasActive ahead of
    // CanvasFirstLoad.
    if (finishLoading) FireOnAnimators("CanvasActive");
}

void UI_Canvas_Controller::CloseAll() {
    if (finishLoading) FireOnAnimators("CloseMe");
}

}  // namespace knickets
