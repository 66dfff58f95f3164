#pragma once
// The older screens' button: pressing plays its animation, then it switches whole screens on and off
// by activation and runs its actions. Buttons of one lock group cannot be clicked while one of them is
// pressed or navigating. Code presses it with OnPointerClick(true).
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "framework/controls/simulated_click.hpp"

namespace knickets {

class UI_Navigation_Button : public engine::Component, public SimulatedClick {
public:
    bool debugText = false;
    std::vector<engine::Ref<engine::Object>> scenesToDisable;
    std::vector<engine::Ref<engine::Object>> scenesToEnable;
    std::vector<engine::Ref<UI_Navigation_Button>> buttonsToLock;
    bool closeOnClick = false;    // play the screens' close animation instead of the button's click
    bool disableOnClick = false;  // stay locked after navigating
    engine::Ref<engine::Animator> buttonAnimator;
    std::shared_ptr<const engine::AnimationClip> buttonAnimation;
    float animationTime = 0;  // seconds
    bool waitForClickButtonTriggerToClear = true;
    engine::ClipPtr clickSound;
    engine::Signal<> onClickActions;
    bool pressed = false;
    bool beingClicked = false;

    bool Interactable() const { return interactable_; }
    /// While pressed, also plays the click.
    void SetInteractable(bool value);

    virtual void OnPointerDown();
    virtual void OnPointerExit();
    void OnPointerClick(bool fakeClick) override;
    void UpdateAnimTime();

    /// Hooks itself to the pointer relay its object carries.
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LockGroup(bool locked);
    engine::Routine Navigate();

    bool interactable_ = true;
};

}  // namespace knickets
