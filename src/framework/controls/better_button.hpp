#pragma once
// The game's button. Whether it works (`interactable`) and whether it looks enabled
// (`visuallyInteractable`) are separate, so the tutorial can freeze a button that still looks alive.
// It answers only when the interface lock lets its object through, clicks only when pressed and
// released on it, and hands drags on to the scroll view it sits in, cancelling its press.
//
// Its animator, when it has one, hears the bools "Disabled", "Pulsing", "Pressed" and the trigger "Clicked".
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/pointer_event.hpp"

namespace knickets {

class BetterButton : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerExitHandler,
                     public engine::PointerClickHandler,
                     public engine::InitializePotentialDragHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    bool interactable = true;
    bool visuallyInteractable = true;  // taken from `interactable` when the object is made
    bool pulsing = false;
    engine::Signal<> onClickHandler;
    engine::ClipPtr clickSound;
    engine::Ref<engine::Animator> animator;
    bool pressed = false;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Changes whether presses are taken, not the look.
    virtual void SetInteractableSilently(bool value);
    /// Changes the look, not whether presses are taken.
    virtual void SetInteractableAnimation(bool value);
    bool VisuallyInteractable() const { return visuallyInteractable; }
    /// Interactable, and not held still by the interface lock.
    bool FullyInteractable() const;
    bool Pulsing() const { return pulsing; }
    void SetPulsing(bool value);
    engine::Signal<>& OnClickHandler() { return onClickHandler; }

    /// What an accepted click does: the click event, then the click's sound and animation.
    virtual void OnClick();
    void PlayClick();

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerExit(engine::PointerEvent& e) override;
    /// The toolkit's click: accepted only for a press that is still on this button.
    void OnPointerClick(engine::PointerEvent& e) override;
    void OnInitializePotentialDrag(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The animator, when there is one and it is playing.
    engine::Animator* LiveAnimator() const;
    void CancelPress();
};

}  // namespace knickets
