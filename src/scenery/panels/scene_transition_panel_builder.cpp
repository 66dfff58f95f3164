// The curtain between two places: the sky, the logo breathing, and a word that something is coming.
#include <memory>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/services/scene_transition_panel.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace {
constexpr Vec2 CURTAIN_LOGO{520, 260};
constexpr float BREATH_SECONDS = 1.4f;

/// The curtain's logo breathes, so the wait never looks stuck; on real time, as loads are.
std::shared_ptr<const AnimatorController> BreathingController() {
    static const auto shared = [] {
        auto c = std::make_shared<AnimatorController>();
        auto breathe = std::make_shared<AnimationClip>("Breathe", BREATH_SECONDS, true);
        breathe->Scale("Logo", {{0, {1, 1, 1}}, {BREATH_SECONDS / 2, {1.06f, 0.96f, 1}}, {BREATH_SECONDS, {1, 1, 1}}});
        c->AddLayer("Base").AddState("Breathe", breathe);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return shared;
}
}  // namespace

void BuildSceneTransitionPanel(Object& canvas) {
    // A friendly curtain: the sky, the logo and a word that something is coming.
    Object& host = canvas.AddChild("SceneTransitionPanel");
    host.Add<RectTransform>().Stretch();
    auto& sky = host.Add<UiImage>();
    sky.color = kit::Colours(Tone::Sky).tint;
    kit::Picture(host, "Logo", "logo", Color{1, 1, 1, 1}, CURTAIN_LOGO).Host().Get<RectTransform>()->anchoredPosition =
        {0, 60};
    Text& words = kit::Label(host, "LoadingPopup/Message/Generic", kit::LABEL_SIZE, true);
    words.Host().Get<RectTransform>()->anchoredPosition = {0, -140};
    auto& breathing = host.Add<Animator>();
    breathing.controller = BreathingController();
    breathing.updateMode = Animator::UpdateMode::Unscaled;
    auto& panel = host.Add<SceneTransitionPanel>();
    ApplyPanelFlags(panel);
    panel.HideWithAnimation = false;
    host.SetActive(false);
}

}  // namespace knickets::scenery
