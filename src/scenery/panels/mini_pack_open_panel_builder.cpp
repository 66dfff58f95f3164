// The mini pack opening: the screen dims and the dropped pack, big now, bobs in the middle until it is
// tapped; then it puffs up, tears open in a shower of confetti, and its two figures come out one by one.
#include "economy/vending/mini_pack_open_panel.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/panels/economy_panel_builders.hpp"
#include "scenery/panels/figure_reveal_builder.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace pack_look {

constexpr float PACK_SIZE = 340;
constexpr float BOB_SECONDS = 1.6f;
constexpr float SHAKE_SECONDS = 1.1f;
constexpr float TEAR_SECONDS = 0.45f;
constexpr float RAYS_RADIUS = 520;
constexpr float CONFETTI_STRIP = 30;
// The clips find what they move by these names. PACK also goes into the RevealLook, so the object
// and its clips agree.
const char* const PACK = "Pack";
const char* const RAYS = "Rays";

// Made on the first call and shared from then on; it is const, so one panel can't alter it for
// another.
std::shared_ptr<const AnimatorController> PackController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        // The first and last keys match, so the loop has no jump: up 18 units at 0.8 seconds and
        // back at 1.6, rocking 4 degrees either way.
        auto bob = std::make_shared<AnimationClip>("Waiting", BOB_SECONDS, true);
        bob->Position(PACK, {{0, {0, 0, 0}}, {BOB_SECONDS / 2, {0, 18, 0}}, {BOB_SECONDS, {0, 0, 0}}});
        bob->Rotation(PACK, {{0, {0, 0, -4}}, {BOB_SECONDS / 2, {0, 0, 4}}, {BOB_SECONDS, {0, 0, -4}}});
        // Rays are switched off outright, as an earlier opening ends with them on.
        bob->Active(RAYS, {{0, false}});
        auto shake = std::make_shared<AnimationClip>("Shaking", SHAKE_SECONDS);
        // The swings widen from 8 to 14 degrees, then the pack comes upright just as the event at
        // 1.1 seconds asks for the opening.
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
        // Squashed wide, then puffed to one and a half times, then shrunk to nothing. The middle
        // keys are fixed times, so TEAR_SECONDS must stay above 0.3.
        tear->Scale(PACK,
                    {{0, {1, 1, 1}}, {0.2f, {1.3f, 0.85f, 1}}, {0.3f, {1.5f, 1.5f, 1}}, {TEAR_SECONDS, {0, 0, 1}}});
        tear->Active(RAYS, {{0, true}});
        // Holds the pack at zero size with the rays still on while the figures are shown.
        auto gone = std::make_shared<AnimationClip>("Gone", 1, true);
        gone->Scale(PACK, {{0, {0, 0, 1}}});
        gone->Active(RAYS, {{0, true}});

        // The name here must match the tear clip's own.
        return RevealController({bob, shake, "Tearing", tear, gone});
    }();
    return shared;
}

}  // namespace pack_look

void BuildMiniPackOpenPanel(Object& canvas) {
    using namespace pack_look;
    // The same look goes to the screen and to the wiring, so both work from one set of names and
    // sizes.
    const RevealLook revealLook{"MiniPackOpenPanel", PACK,           PACK_SIZE,       kit::Tone::Mint,
                                RAYS_RADIUS,         CONFETTI_STRIP, PackController()};
    const RevealParts parts = RevealScreen(canvas, revealLook);
    auto& panel = parts.host.Add<MiniPackOpenPanel>();
    WireReveal(panel, parts, revealLook);
    panel.image = parts.bag;
    ApplyPanelFlags(panel);
    // Hidden last, once the panel is fully wired.
    parts.host.SetActive(false);
}

}  // namespace knickets::scenery
