#pragma once
// The character view that panels, bubbles and rounds show: one character at a time, loaded by name on
// first use and kept, hidden, for the next time within the same place.
#include "engine/anim/animator.hpp"
#include "engine/scene/component.hpp"
#include "framework/render_view/renderer_character.hpp"

namespace knickets {

class KnicketRendererController : public engine::Component {
public:
    /// Templates of the characters: this folder and the value's name.
    static constexpr const char* TEMPLATE_FOLDER = "RenderKnickets/";

    engine::Ref<engine::Object> renderCamera;
    engine::Ref<engine::Object> renderParent;

    static KnicketRendererController* Instance();

    /// NONE hides the view.
    void SetCharacter(RendererCharacter character);
    void PlayIdle();
    void PlayCelebration();
    void PlayShortCelebration();
    /// Logs every character whose template is missing.
    void CheckKnicketNames();
    /// The character shown now, or NONE.
    RendererCharacter Shown() const { return shown_; }

    void Start() override;
    void OnDestroy() override;

private:
    void Fire(const char* trigger);
    /// A figure is some 4 MiB of pictures, and each place brings characters of its own: when a place goes,
    /// the view shows nothing and its characters go too.
    void ForgetHidden(engine::Scene& leaving);
    engine::Object* Load(RendererCharacter character);

    engine::Ref<engine::Animator> selectedCharAnimator;
    RendererCharacter shown_ = RendererCharacter::NONE;
};

}  // namespace knickets
