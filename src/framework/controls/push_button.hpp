#pragma once
// The older animated button. A click locks it while its actions run, after the click animation when
// asked to wait; with `disableOnClick` it stays locked until its object is switched on again.
// Its animator hears the triggers "Pressed", "Release" and "ClickButton"; "Button Pressed" is the held state.
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/pointer_event.hpp"
#include "framework/controls/simulated_click.hpp"

namespace knickets {

class PushButton : public engine::Component,
                   public SimulatedClick,
                   public engine::PointerDownHandler,
                   public engine::PointerExitHandler,
                   public engine::PointerClickHandler,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
public:
    bool debugText = false;
    bool interactable = true;
    bool disableOnClick = false;
    engine::Ref<engine::Animator> buttonAnimator;  // the object's own when not set
    bool waitForAnimation = false;
    std::string clickSoundName;  // "bank/clip"
    engine::Signal<> onClickActions;
    bool pressed = false;
    bool locked = false;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    /// A click; a simulated one passes `fakeClick` true and needs no press.
    void OnPointerClick(engine::PointerEvent& e, bool fakeClick);
    void OnPointerClick(bool fakeClick) override;
    void OnPointerClick(engine::PointerEvent& e) override { OnPointerClick(e, false); }
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerExit(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;

    void Wake() override;
    void OnEnable() override;

private:
    engine::Routine PressedRoutine();
    void Release();
    engine::Animator* LiveAnimator() const;
    void Debug(const std::string& line) const;
};

}  // namespace knickets
