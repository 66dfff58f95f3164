// The mini pack opening: the screen dims and the dropped pack, big now, bobs in the middle until it is
// tapped; then it puffs up, tears open in a shower of confetti, and its two figures come out one by one.
#include "economy/vending/mini_pack_open_panel.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/touch_catcher.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/panels/economy_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace pack_look {

constexpr float PACK_SIZE = 340;
constexpr float DIM = 0.78f;
constexpr float BOB_SECONDS = 1.6f;
constexpr float SHAKE_SECONDS = 1.1f;
constexpr float TEAR_SECONDS = 0.45f;
constexpr float RAYS_RADIUS = 520;
constexpr float CONFETTI_STRIP = 30;
const char* const PACK = "Pack";
const char* const RAYS = "Rays";

std::shared_ptr<const AnimatorController> PackController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto bob = std::make_shared<AnimationClip>("Waiting", BOB_SECONDS, true);
        bob->Position(PACK, {{0, {0, 0, 0}}, {BOB_SECONDS / 2, {0, 18, 0}}, {BOB_SECONDS, {0, 0, 0}}});
        bob->Rotation(PACK, {{0, {0, 0, -4}}, {BOB_SECONDS / 2, {0, 0, 4}}, {BOB_SECONDS, {0, 0, -4}}});
        bob->Active(RAYS, {{0, false}});
        auto shake = std::make_shared<AnimationClip>("Shaking", SHAKE_SECONDS);
        shake->Rotation(PACK, {{0, {0, 0, 0}},
                               {0.2f, {0, 0, 8}},
                               {0.4f, {0, 0, -10}},
                               {0.6f, {0, 0, 12}},
                               {0.8f, {0, 0, -14}},
                               {SHAKE_SECONDS, {0, 0, 0}}});
        shake->Active(RAYS, {{0, false}});
        shake->Event(SHAKE_SECONDS, "OpenBlindBox");
        auto tear = std::make_shared<AnimationClip>("Tearing", TEAR_SECONDS);
        tear->Rotation(PACK, {{0, {0, 0, 0}}});
        tear->Scale(PACK,
                    {{0, {1, 1, 1}}, {0.2f, {1.3f, 0.85f, 1}}, {0.3f, {1.5f, 1.5f, 1}}, {TEAR_SECONDS, {0, 0, 1}}});
        tear->Active(RAYS, {{0, true}});
        auto gone = std::make_shared<AnimationClip>("Gone", 1, true);
        gone->Scale(PACK, {{0, {0, 0, 1}}});
        gone->Active(RAYS, {{0, true}});

        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("ForceOpen").AddTrigger("OpenBag");
        auto& base = c->AddLayer("Base");
        base.AddState("Waiting", bob);
        base.AddState("Shaking", shake);
        base.AddState("Tearing", tear).AddTransition("Gone").ExitTime(1);
        base.AddState("Gone", gone);
        base.AddAnyStateTransition("Shaking").When("ForceOpen");
        base.AddAnyStateTransition("Tearing").When("OpenBag");
        return c;
    }();
    return shared;
}

}  // namespace pack_look

void BuildMiniPackOpenPanel(Object& canvas) {
    using namespace pack_look;
    Object& host = kit::Element(canvas, "MiniPackOpenPanel", {0, 0}).Host();
    host.Get<RectTransform>()->Stretch();

    auto& dim = kit::Element(host, "Backdrop", {0, 0});
    dim.Stretch();
    dim.Host().Add<UiImage>().color = kit::Colours(kit::Tone::Grape).shade.WithAlpha(DIM);

    Object& rays = kit::Element(host, RAYS, {0, 0}).Host();
    kit::RayBurst(rays, {0, 0, 0}, RAYS_RADIUS, kit::Tone::Mint);
    kit::Sparkles(rays, {0, 0, 0}, RAYS_RADIUS * 0.6f, 0);
    rays.SetActive(false);

    UiImage& pack = kit::Picture(host, PACK, "blind-box", Color{1, 1, 1, 1}, Vec2{PACK_SIZE});

    auto& tapArea = kit::Element(host, "TapArea", {0, 0});
    tapArea.Stretch();
    tapArea.Host().Add<TouchCatcher>();
    auto& tap = tapArea.Host().Add<BetterButton>();

    auto& panel = host.Add<MiniPackOpenPanel>();
    panel.HideWithAnimation = false;
    tap.OnClickHandler().Add(panel, &MiniPackOpenPanel::TapBlindBox);

    auto& animator = host.Add<Animator>();
    animator.controller = PackController();
    animator.updateMode = Animator::UpdateMode::Normal;
    Ref<MiniPackOpenPanel> ref(panel);
    animator.eventHandlers["OpenBlindBox"] = [ref](const AnimationEvent&) {
        if (ref) ref->OpenBlindBox();
    };
    Ref<Object> burstAt(host);
    panel.onBagBurst = [burstAt] {
        if (!burstAt) return;
        kit::Confetti(*burstAt, {0, 40, 0}, CONFETTI_STRIP);
        kit::Sparkles(*burstAt, {0, 0, 0}, PACK_SIZE * 0.7f, 1.5f);
    };

    panel.image = pack;
    panel.blindBoxAnimator = animator;
    panel.tapBoxSound = AudioClip::Load("Audio/Effects/tap");
    panel.revealSound = AudioClip::Load("Audio/Effects/success");
    panel.uILockExclusions = {Ref<Object>(tapArea.Host())};
    ApplyPanelFlags(panel);
    host.SetActive(false);
}

}  // namespace knickets::scenery
