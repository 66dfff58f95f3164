/*
 * Two flags guard the click: canInteract drops on a click and returns when the timed routine ends,
 * while waiting marks a routine in flight, so that enabling the screen again can release a click
 * whose routine never finished.
 */
#include "framework/legacy/ui_navigation_controller.hpp"

#include "engine/scene/object.hpp"

namespace knickets {

void UI_Navigation_Controller::OnEnable() {
    if (waiting) {
        waiting = false;
        canInteract = true;
    }
}

void UI_Navigation_Controller::UIButtonClicked() {
    if (!canInteract) return;
    canInteract = false;
    if (animator) animator->SetTrigger("ClickButton");
    if (Host().ActiveInHierarchy()) StartRoutine(Switch());
}

void UI_Navigation_Controller::UICloseAnimation() {
    if (animator) animator->SetTrigger("CloseMe");
}

engine::Routine UI_Navigation_Controller::Switch() {
    waiting = true;
    // Without a clip the wait is 0 seconds.
    co_await engine::wait::Seconds{animClip_Clicked ? animClip_Clicked->Length() : 0.f};
    for (auto* shown : {&sceneToNav, &sceneTwoNav, &sceneThreeNav})
        if (*shown) (*shown)->SetActive(true);
    for (auto* hidden : {&sceneCurrent, &sceneParent, &sceneParentTwo})
        if (*hidden) (*hidden)->SetActive(false);
    waiting = false;
    canInteract = true;
}

}  // namespace knickets
