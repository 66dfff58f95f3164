/*
 * Builds the shared parts of a present's screen: the backdrop, the gift with the holder of its
 * contents, and the state machine that animates them. The clips find their objects by name under
 * the animator's object, so the names given to GiftAndContents and GiftClips must agree. Control
 * runs from "Closed" through "Open" to "Opened", and the burst's closing event tells the panel
 * that the gift has opened.
 */
#include "scenery/panels/gift_screen_builder.hpp"

#include "engine/anim/animation_clip.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/effects.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
constexpr float GIFT_DIM = 0.7f;
constexpr float GIFT_RAYS_RADIUS = 520;
constexpr float GIFT_OPEN_SECONDS = 0.7f;
constexpr float GIFT_IDLE_SECONDS = 2;
constexpr float GIFT_REVEAL_AT = 0.45f;  // seconds into the burst when the contents appear
}  // namespace

Object& GiftBackdrop(Object& canvas, const char* name, kit::Tone dim) {
    Object& host = kit::Element(canvas, name, {0, 0}).Host();
    host.Get<RectTransform>()->Stretch();
    auto& backdrop = kit::Element(host, "Backdrop", {0, 0});
    backdrop.Stretch();
    backdrop.Host().Add<UiImage>().color = kit::Colours(dim).shade.WithAlpha(GIFT_DIM);
    kit::RayBurst(host, {0, 40, 0}, GIFT_RAYS_RADIUS, kit::Tone::Lemon);
    return host;
}

// The gift is added before the holder, so the contents show in front of it.
Object& GiftAndContents(Object& host, float giftSize, const char* contents) {
    kit::Picture(host, GIFT_PICTURE, "gift", Color{1, 1, 1, 1}, Vec2{giftSize});
    return kit::Element(host, contents, {0, 0}).Host();
}

std::shared_ptr<const AnimatorController> GiftClips(const char* contents, const char* open, const char* hint,
                                                    const char* showCenter) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger(open);
    // The bool is only declared; no transition here reads it.
    if (showCenter) c->AddBool(showCenter);
    auto& base = c->AddLayer("Base");
    auto idle = std::make_shared<AnimationClip>("Closed", GIFT_IDLE_SECONDS, true);
    // The wobble takes the first 0.6 seconds of the two-second loop, and the gift rests for the
    // other 1.4.
    idle->Scale(GIFT_PICTURE, {{0, {1, 1, 1}},
                               {0.2f, {1.08f, 0.92f, 1}},
                               {0.4f, {0.96f, 1.05f, 1}},
                               {0.6f, {1, 1, 1}},
                               {GIFT_IDLE_SECONDS, {1, 1, 1}}});
    idle->Active(contents, {{0, false}});
    auto burst = std::make_shared<AnimationClip>("Open", GIFT_OPEN_SECONDS);
    burst->Scale(GIFT_PICTURE,
                 {{0, {1, 1, 1}}, {0.15f, {1.2f, 0.8f, 1}}, {0.35f, {0.9f, 1.25f, 1}}, {GIFT_OPEN_SECONDS, {0, 0, 1}}});
    burst->Active(contents, {{0, false}, {GIFT_REVEAL_AT, true}});
    // The contents grow from 0.3 to full size between 0.45 and 0.7 seconds, while the gift shrinks
    // to nothing.
    burst->Scale(contents, {{GIFT_REVEAL_AT, {0.3f, 0.3f, 1}}, {GIFT_OPEN_SECONDS, {1, 1, 1}}});
    burst->Event(GIFT_OPEN_SECONDS, "OpenGiftFinished");
    auto opened = std::make_shared<AnimationClip>("Opened", 1, true);
    // Holds the values the burst ended on, so nothing jumps when the state changes.
    opened->Scale(GIFT_PICTURE, {{0, {0, 0, 1}}});
    opened->Active(contents, {{0, true}});
    opened->Scale(contents, {{0, {1, 1, 1}}});
    // Each of the three clips sets the hint, so its visibility is settled in every state.
    if (hint) {
        idle->Active(hint, {{0, true}});
        burst->Active(hint, {{0, false}});
        opened->Active(hint, {{0, false}});
    }
    base.AddState("Closed", idle);
    base.AddState("Open", burst).AddTransition("Opened").ExitTime(1);
    base.AddState("Opened", opened);
    // Works from any state, so firing the trigger again once opened would play the burst again.
    base.AddAnyStateTransition("Open").When(open);
    return c;
}

}  // namespace knickets::scenery
