#pragma once
// An older screen's switch: a click plays the button's animation, waits its length, then shows the
// next screens and hides the current ones.
#include <memory>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class UI_Navigation_Controller : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> sceneToNav, sceneTwoNav, sceneThreeNav;     // shown
    engine::Ref<engine::Object> sceneCurrent, sceneParent, sceneParentTwo;  // hidden
    std::shared_ptr<const engine::AnimationClip> animClip_Clicked;          // its length is the wait
    bool canInteract = true;
    bool waiting = false;

    void UIButtonClicked();
    void UICloseAnimation();
    /// A switch cut short by hiding its screen can be clicked again.
    void OnEnable() override;

private:
    engine::Routine Switch();
};

}  // namespace knickets
