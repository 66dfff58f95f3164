#pragma once
// What every present on screen shares: a dimmed screen with rays, a big wrapped gift that wobbles until it
// is tapped, then hops, bursts and shows what was inside; the whole screen takes the taps.
#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/touch_catcher.hpp"
#include "framework/controls/better_button.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"

namespace knickets::scenery {

inline constexpr const char* GIFT_PICTURE = "Gift";  // the wrapped gift, which the clips move

/// The panel's object, dimmed in this tone, with the rays behind everything else.
engine::Object& GiftBackdrop(engine::Object& canvas, const char* name, kit::Tone dim);
/// The wrapped gift, and the holder of what it reveals (named `contents`), on top of what is there.
engine::Object& GiftAndContents(engine::Object& host, float giftSize, const char* contents);

/// The gift's clips: it wobbles closed, bursts on `open` and ends with "OpenGiftFinished", and stays open.
/// A `hint` (may be null) shows only while the gift waits; `showCenter` adds that bool for the panel to set.
std::shared_ptr<const engine::AnimatorController> GiftClips(const char* contents, const char* open, const char* hint,
                                                            const char* showCenter);

/// The whole screen as the panel's tap area, over everything built so far.
template <class P>
void GiftTapArea(engine::Object& host, P& panel) {
    auto& tapArea = kit::Element(host, "TapArea", {0, 0});
    tapArea.Stretch();
    tapArea.Host().Add<engine::TouchCatcher>();
    tapArea.Host().Add<BetterButton>().OnClickHandler().Add(panel, &P::TapPanel);
}

/// The animator that plays the clips and tells the panel when the gift has opened.
template <class P>
engine::Animator& GiftAnimator(engine::Object& host, P& panel,
                               std::shared_ptr<const engine::AnimatorController> clips) {
    auto& animator = host.Add<engine::Animator>();
    animator.controller = std::move(clips);
    engine::Ref<P> ref(panel);
    animator.eventHandlers["OpenGiftFinished"] = [ref](const engine::AnimationEvent&) {
        if (ref) ref->OpenGiftFinished();
    };
    return animator;
}

}  // namespace knickets::scenery
