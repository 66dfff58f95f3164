// The blind-box opening: the screen dims, a big bag wobbles in the middle and begs to be tapped; tapped (or
// bought, when it shakes open by itself) it swells, bursts into confetti and rays, and the figure pops out.
#include "economy/blind_box/blind_box_open_panel.hpp"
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

namespace opening_look {

constexpr float BAG_SIZE = 380;
constexpr float DIM = 0.78f;
constexpr float WIGGLE_SECONDS = 1.8f;  // one wiggle and a rest, over and over, until it is tapped
constexpr float SHAKE_SECONDS = 1.1f;
constexpr float BURST_SECONDS = 0.45f;
constexpr float RAYS_RADIUS = 560;
constexpr float CONFETTI_STRIP = 34;
const char* const BAG = "Bag";
const char* const RAYS = "Rays";

std::shared_ptr<AnimationClip> Wiggle() {
    auto clip = std::make_shared<AnimationClip>("Waiting", WIGGLE_SECONDS, true);
    clip->Rotation(BAG, {{0, {0, 0, 0}},
                         {0.1f, {0, 0, 9}},
                         {0.2f, {0, 0, -8}},
                         {0.3f, {0, 0, 6}},
                         {0.4f, {0, 0, -3}},
                         {0.5f, {0, 0, 0}},
                         {WIGGLE_SECONDS, {0, 0, 0}}});
    clip->Scale(BAG, {{0, {1, 1, 1}},
                      {0.15f, {1.06f, 0.95f, 1}},
                      {0.5f, {1, 1, 1}},
                      {1.2f, {1.02f, 1.02f, 1}},
                      {WIGGLE_SECONDS, {1, 1, 1}}});
    clip->Active(RAYS, {{0, false}});
    return clip;
}

std::shared_ptr<AnimationClip> Shake() {
    // Faster and wilder as it goes, then it opens on its own.
    auto clip = std::make_shared<AnimationClip>("Shaking", SHAKE_SECONDS);
    std::vector<Keyframe<Vec3>> turns{{0, {0, 0, 0}}};
    constexpr int SWINGS = 12;
    for (int i = 1; i <= SWINGS; ++i) {
        const float t = SHAKE_SECONDS * static_cast<float>(i) / SWINGS;
        const float angle = 4.f + 10.f * static_cast<float>(i) / SWINGS;
        turns.push_back({t, {0, 0, i % 2 ? angle : -angle}});
    }
    turns.back().value = {0, 0, 0};
    clip->Rotation(BAG, turns);
    clip->Scale(BAG, {{0, {1, 1, 1}}, {SHAKE_SECONDS, {1.12f, 1.12f, 1}}});
    clip->Active(RAYS, {{0, false}});
    clip->Event(SHAKE_SECONDS, "OpenBlindBox");
    return clip;
}

std::shared_ptr<AnimationClip> Burst() {
    auto clip = std::make_shared<AnimationClip>("Bursting", BURST_SECONDS);
    clip->Rotation(BAG, {{0, {0, 0, 0}}});
    clip->Scale(
        BAG, {{0, {1.1f, 1.1f, 1}}, {0.18f, {1.45f, 0.8f, 1}}, {0.28f, {1.6f, 1.6f, 1}}, {BURST_SECONDS, {0, 0, 1}}});
    clip->Active(RAYS, {{0, true}});
    return clip;
}

std::shared_ptr<AnimationClip> Gone() {
    auto clip = std::make_shared<AnimationClip>("Gone", 1, true);
    clip->Scale(BAG, {{0, {0, 0, 1}}});
    clip->Active(RAYS, {{0, true}});
    return clip;
}

std::shared_ptr<const AnimatorController> BagController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("ForceOpen").AddTrigger("OpenBag");
        auto& base = c->AddLayer("Base");
        base.AddState("Waiting", Wiggle());
        base.AddState("Shaking", Shake());
        base.AddState("Bursting", Burst()).AddTransition("Gone").ExitTime(1);
        base.AddState("Gone", Gone());
        base.AddAnyStateTransition("Shaking").When("ForceOpen");
        base.AddAnyStateTransition("Bursting").When("OpenBag");
        return c;
    }();
    return shared;
}

}  // namespace opening_look

void BuildBlindBoxOpenPanel(Object& canvas) {
    using namespace opening_look;
    Object& host = kit::Element(canvas, "BlindBoxOpenPanel", {0, 0}).Host();
    host.Get<RectTransform>()->Stretch();

    auto& dim = kit::Element(host, "Backdrop", {0, 0});
    dim.Stretch();
    auto& shade = dim.Host().Add<UiImage>();
    shade.color = kit::Colours(kit::Tone::Grape).shade.WithAlpha(DIM);

    Object& rays = kit::Element(host, RAYS, {0, 0}).Host();
    kit::RayBurst(rays, {0, 0, 0}, RAYS_RADIUS, kit::Tone::Lemon);
    kit::Sparkles(rays, {0, 0, 0}, RAYS_RADIUS * 0.6f, 0);
    rays.SetActive(false);

    kit::Picture(host, BAG, "blind-box", Color{1, 1, 1, 1}, Vec2{BAG_SIZE});

    // The whole screen is the bag's tap area: small fingers miss.
    auto& tapArea = kit::Element(host, "TapArea", {0, 0});
    tapArea.Stretch();
    tapArea.Host().Add<TouchCatcher>();
    auto& tap = tapArea.Host().Add<BetterButton>();

    auto& panel = host.Add<BlindBoxOpenPanel>();
    panel.HideWithAnimation = false;
    tap.OnClickHandler().Add(panel, &BlindBoxOpenPanel::TapBlindBox);

    auto& animator = host.Add<Animator>();
    animator.controller = BagController();
    animator.updateMode = Animator::UpdateMode::Normal;  // the reveal's waits are on game time too
    Ref<BlindBoxOpenPanel> ref(panel);
    animator.eventHandlers["OpenBlindBox"] = [ref](const AnimationEvent&) {
        if (ref) ref->OpenBlindBox();
    };
    Ref<Object> burstAt(host);
    panel.onBagBurst = [burstAt] {
        if (!burstAt) return;
        kit::Confetti(*burstAt, {0, 40, 0}, CONFETTI_STRIP);
        kit::Sparkles(*burstAt, {0, 0, 0}, BAG_SIZE * 0.7f, 1.5f);
    };

    panel.blindBoxAnimator = animator;
    panel.tapBoxSound = AudioClip::Load("Audio/Effects/tap");
    panel.revealSound = AudioClip::Load("Audio/Effects/success");
    panel.uILockExclusions = {Ref<Object>(tapArea.Host())};
    ApplyPanelFlags(panel);
    host.SetActive(false);
}

}  // namespace knickets::scenery
