#include "framework/controls/better_button.hpp"

#include "framework/controls/tutorial_status.hpp"
#include "framework/controls/ui_lock.hpp"
#include "framework/controls/ui_sound.hpp"
#include "framework/panels/tab_panel_tab.hpp"

namespace knickets {

void BetterButton::SetInteractable(bool value) {
    SetInteractableSilently(value);
    SetInteractableAnimation(value);
}

void BetterButton::SetInteractableSilently(bool value) {
    interactable = value;
}

void BetterButton::SetInteractableAnimation(bool value) {
    visuallyInteractable = value;
    if (engine::Animator* a = LiveAnimator()) a->SetBool("Disabled", !value);
}

bool BetterButton::FullyInteractable() const {
    return interactable && !UiLock::IsLocked(Host());
}

void BetterButton::SetPulsing(bool value) {
    pulsing = value;
    if (engine::Animator* a = LiveAnimator()) a->SetBool("Pulsing", value);
}

void BetterButton::OnClick() {
    onClickHandler.Raise();
    PlayClick();
}

void BetterButton::PlayClick() {
    // A tab keeps quiet during the tutorial: its page does not change, so no click is heard either.
    const engine::Object* parent = Host().Parent();
    if (parent && parent->Get<TabPanelTab>() && TutorialStatus::IsTutorialActive()) return;
    UiSound::PlayOnce(clickSound);
    if (engine::Animator* a = LiveAnimator()) a->SetTrigger("Clicked");
}

void BetterButton::OnPointerDown(engine::PointerEvent&) {
    if (!FullyInteractable()) return;
    if (engine::Animator* a = LiveAnimator()) a->SetBool("Pressed", true);
    pressed = true;
}

void BetterButton::OnPointerExit(engine::PointerEvent&) {
    if (FullyInteractable() && pressed) CancelPress();
}

void BetterButton::OnPointerClick(engine::PointerEvent&) {
    if (!FullyInteractable() || !pressed) return;
    CancelPress();
    OnClick();
}

void BetterButton::OnInitializePotentialDrag(engine::PointerEvent& e) {
    if (Host().Parent()) engine::events::PassUp<engine::InitializePotentialDragHandler>(Host(), e);
}

void BetterButton::OnBeginDrag(engine::PointerEvent& e) {
    // A list of buttons scrolls under the finger; the button pressed first must not click.
    if (Host().Parent() && engine::events::PassUp<engine::BeginDragHandler>(Host(), e)) OnPointerExit(e);
}

void BetterButton::OnDrag(engine::PointerEvent& e) {
    if (Host().Parent()) engine::events::PassUp<engine::DragHandler>(Host(), e);
}

void BetterButton::OnEndDrag(engine::PointerEvent& e) {
    if (Host().Parent()) engine::events::PassUp<engine::EndDragHandler>(Host(), e);
}

void BetterButton::Wake() {
    animator = Host().Get<engine::Animator>();
    visuallyInteractable = interactable;
}

void BetterButton::OnEnable() {
    // The animator forgot its parameters while it was off.
    SetInteractableAnimation(visuallyInteractable);
    SetPulsing(pulsing);
}

void BetterButton::OnDisable() {
    pressed = false;
}

engine::Animator* BetterButton::LiveAnimator() const {
    engine::Animator* a = animator.Get();
    return a && a->IsInitialised() ? a : nullptr;
}

void BetterButton::CancelPress() {
    if (engine::Animator* a = LiveAnimator()) a->SetBool("Pressed", false);
    pressed = false;
}

}  // namespace knickets
