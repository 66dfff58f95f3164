/*
 * Puts together what the openings of a bag have in common, in three steps that depend on each
 * other. RevealController turns a set of clips into a state machine, which travels in the look;
 * RevealScreen lays out the objects those clips move; WireReveal then joins a panel to them. A tap
 * goes to the panel's TapBlindBox, a clip's "OpenBlindBox" event comes back to its OpenBlindBox,
 * and onBagBurst throws the confetti.
 */
#include "scenery/panels/figure_reveal_builder.hpp"

#include "economy/blind_box/figure_reveal.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/touch_catcher.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/widgets/element.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
constexpr float REVEAL_DIM = 0.78f;
const char* const REVEAL_RAYS = "Rays";  // the clips switch them on at the burst
}  // namespace

std::shared_ptr<const AnimatorController> RevealController(const RevealClips& clips) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("ForceOpen").AddTrigger("OpenBag");
    auto& base = c->AddLayer("Base");
    base.AddState("Waiting", clips.waiting);
    base.AddState("Shaking", clips.shaking);
    // Exit time 1 lets the opening clip play to its end before "Gone" takes over. The caller picks
    // this state's name, so it must differ from the other three.
    base.AddState(clips.openingState, clips.opening).AddTransition("Gone").ExitTime(1);
    base.AddState("Gone", clips.gone);
    base.AddAnyStateTransition("Shaking").When("ForceOpen");
    base.AddAnyStateTransition(clips.openingState).When("OpenBag");
    return c;
}

RevealParts RevealScreen(Object& canvas, const RevealLook& look) {
    Object& host = kit::Element(canvas, look.name, {0, 0}).Host();
    host.Get<RectTransform>()->Stretch();

    auto& dim = kit::Element(host, "Backdrop", {0, 0});
    dim.Stretch();
    dim.Host().Add<UiImage>().color = kit::Colours(kit::Tone::Grape).shade.WithAlpha(REVEAL_DIM);

    // Added after the backdrop and before the bag, so the rays lie between the two.
    Object& rays = kit::Element(host, REVEAL_RAYS, {0, 0}).Host();
    kit::RayBurst(rays, {0, 0, 0}, look.raysRadius, look.raysTone);
    kit::Sparkles(rays, {0, 0, 0}, look.raysRadius * 0.6f, 0);
    rays.SetActive(false);

    UiImage& bag = kit::Picture(host, look.bag, "blind-box", Color{1, 1, 1, 1}, Vec2{look.bagSize});

    // The whole screen is the bag's tap area: small fingers miss.
    auto& tapArea = kit::Element(host, "TapArea", {0, 0});
    // Added last, so it lies over the bag and catches the taps.
    tapArea.Stretch();
    tapArea.Host().Add<TouchCatcher>();
    return {host, bag, tapArea.Host()};
}

void WireReveal(FigureReveal& panel, const RevealParts& parts, const RevealLook& look) {
    panel.HideWithAnimation = false;
    parts.tapArea.Add<BetterButton>().OnClickHandler().Add(panel, &FigureReveal::TapBlindBox);

    auto& animator = parts.host.Add<Animator>();
    animator.controller = look.controller;
    animator.updateMode = Animator::UpdateMode::Normal;  // the reveal's waits are on game time too
    // The handler keeps a Ref and tests it, so an event that comes after the panel is gone does
    // nothing.
    Ref<FigureReveal> ref(panel);
    animator.eventHandlers["OpenBlindBox"] = [ref](const AnimationEvent&) {
        if (ref) ref->OpenBlindBox();
    };
    Ref<Object> burstAt(parts.host);
    // Strip and size are copied because the look may no longer exist when the bag bursts.
    panel.onBagBurst = [burstAt, strip = look.confettiStrip, size = look.bagSize] {
        if (!burstAt) return;
        kit::Confetti(*burstAt, {0, 40, 0}, strip);
        kit::Sparkles(*burstAt, {0, 0, 0}, size * 0.7f, 1.5f);
    };

    panel.blindBoxAnimator = animator;
    panel.tapBoxSound = AudioClip::Load("Audio/Effects/tap");
    panel.revealSound = AudioClip::Load("Audio/Effects/success");
    panel.uILockExclusions = {Ref<Object>(parts.tapArea)};
}

}  // namespace knickets::scenery
