// The doubler's celebration: no card, just Frostella rising from the foot of the screen with a big "x2",
// and the extra reward falling out of her cheer.
#include <memory>

#include "economy/ads/frostella_panel.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/store_panel_builders.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {

constexpr const char* FROSTELLA_DOLL = "Sorbetta";  // the doll who plays her
constexpr float FROSTELLA_STAGE_UNIT = 60;          // interface units per stage unit
constexpr float FROSTELLA_HEIGHT = 300;
constexpr float FROSTELLA_SIGN_SIZE = 110;
constexpr float FROSTELLA_DOUBLE_SECONDS = 0.6f;
// She cheers beside the figure card of an opening: her stage is set this far left so that her arm clears
// the card's edge instead of lying over it.
constexpr float FROSTELLA_STAGE_LEFT = 150;

/// "double": she jumps for joy and her sign swells.
std::shared_ptr<const AnimatorController> FrostellaCheerController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("double");
        auto& base = c->AddLayer("Base");
        auto rest = std::make_shared<AnimationClip>("Rest", 1);
        rest->Scale("Sign", {{0, {0, 0, 1}}, {1, {0, 0, 1}}});
        auto cheer = std::make_shared<AnimationClip>("Double", FROSTELLA_DOUBLE_SECONDS);
        cheer->Scale("Sign", {{0, {0.2f, 0.2f, 1}},
                              {FROSTELLA_DOUBLE_SECONDS * 0.5f, {1.3f, 1.3f, 1}},
                              {FROSTELLA_DOUBLE_SECONDS, {1, 1, 1}}});
        cheer->Scale("Body", {{0, {1, 1, 1}},
                              {FROSTELLA_DOUBLE_SECONDS * 0.3f, {1.1f, 0.9f, 1}},
                              {FROSTELLA_DOUBLE_SECONDS * 0.6f, {0.95f, 1.1f, 1}},
                              {FROSTELLA_DOUBLE_SECONDS, {1, 1, 1}}});
        auto proud = std::make_shared<AnimationClip>("Proud", 1);
        proud->Scale("Sign", {{0, {1, 1, 1}}, {1, {1, 1, 1}}});
        base.AddState("Rest", rest);
        base.AddState("Double", cheer).AddTransition("Proud").ExitTime(1);
        base.AddState("Proud", proud);
        base.AddAnyStateTransition("Double").When("double");
        return c;
    }();
    return shared;
}

}  // namespace

void BuildFrostellaPanel(Object& canvas) {
    Object& host = canvas.AddChild("FrostellaPanel");
    host.Add<RectTransform>().Stretch();
    Object& stage = kit::Element(host, "Stage", {0, 0}).Host();
    kit::Place(stage, {-FROSTELLA_STAGE_LEFT, 0});

    RectTransform& holder = kit::Element(stage, "Frostella", {FROSTELLA_HEIGHT, FROSTELLA_HEIGHT});
    Object& body = kit::Element(holder.Host(), "Body", {FROSTELLA_HEIGHT, FROSTELLA_HEIGHT}).Host();
    Object& figure = kit::PanelFigureOnShow(body, FROSTELLA_DOLL, {0, -FROSTELLA_HEIGHT / 2}, FROSTELLA_HEIGHT);
    Text& sign =
        kit::Words(holder.Host(), "Sign", "x2", FROSTELLA_SIGN_SIZE, kit::Paper(), FROSTELLA_SIGN_SIZE * 0.12f);
    sign.outlineColor = kit::Colours(kit::Tone::Sky).shade;
    // Over her head rather than at her side: at her right it would go under the card.
    kit::Place(sign.Host(), {-FROSTELLA_HEIGHT * 0.15f, FROSTELLA_HEIGHT * 0.65f});
    auto& animator = holder.Host().Add<Animator>();
    animator.controller = FrostellaCheerController();
    holder.Host().SetActive(false);

    auto& panel = host.Add<FrostellaPanel>();
    panel.HideWithAnimation = false;
    panel.frostella = animator;
    panel.stageUnit = FROSTELLA_STAGE_UNIT;
    const Ref<Object> burstAt(figure);
    panel.permaDoubleUpParticleBlindBox = [burstAt] {
        if (!burstAt) return;
        kit::Confetti(*burstAt, {0, FROSTELLA_HEIGHT, 0}, 24);
        kit::PlayEffect("success");
    };
    panel.permaDoubleUpParticleCoin = [burstAt] {
        if (!burstAt) return;
        kit::Sparkles(*burstAt, {0, FROSTELLA_HEIGHT, 0}, FROSTELLA_HEIGHT / 2);
        kit::PlayEffect("coin");
    };
    host.SetActive(false);
    ApplyPanelFlags(panel);
}

}  // namespace knickets::scenery
