// The blind-box opening: the screen dims, a big bag wobbles in the middle and begs to be tapped; tapped (or
// bought, when it shakes open by itself) it swells, bursts into confetti and rays, and the figure pops out.
#include "economy/blind_box/blind_box_open_panel.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/object.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/panels/economy_panel_builders.hpp"
#include "scenery/panels/figure_reveal_builder.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace opening_look {

constexpr float BAG_SIZE = 380;
constexpr float WIGGLE_SECONDS = 1.8f;  // one wiggle and a rest, over and over, until it is tapped
constexpr float SHAKE_SECONDS = 1.1f;
constexpr float BURST_SECONDS = 0.45f;
constexpr float RAYS_RADIUS = 560;
constexpr float CONFETTI_STRIP = 34;
const char* const BAG = "Bag";
const char* const RAYS = "Rays";

// The rocking is over by 0.5 s, and the last two rotation keys are both upright, so the bag stands
// straight for the remaining 1.3 s. First and last keys match in rotation and scale, so the loop
// restarts without a jump.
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
    // Each clip here keys the rays as well as the bag, so whether they show never depends on the
    // clip that played before.
    clip->Active(RAYS, {{0, false}});
    return clip;
}

std::shared_ptr<AnimationClip> Shake() {
    // Faster and wilder as it goes, then it opens on its own.
    auto clip = std::make_shared<AnimationClip>("Shaking", SHAKE_SECONDS);
    std::vector<Keyframe<Vec3>> turns{{0, {0, 0, 0}}};
    constexpr int SWINGS = 12;
    // Odd swings lean one way and even ones the other, each wider than the last: the first reaches
    // about 4.8 degrees at 0.09 s, the eleventh about 13.2 at 1.01 s.
    for (int i = 1; i <= SWINGS; ++i) {
        const float t = SHAKE_SECONDS * static_cast<float>(i) / SWINGS;
        const float angle = 4.f + 10.f * static_cast<float>(i) / SWINGS;
        turns.push_back({t, {0, 0, i % 2 ? angle : -angle}});
    }
    // The twelfth swing would end at -14 degrees. Setting it upright lets the burst, which starts
    // at zero rotation, follow without a snap.
    turns.back().value = {0, 0, 0};
    clip->Rotation(BAG, turns);
    clip->Scale(BAG, {{0, {1, 1, 1}}, {SHAKE_SECONDS, {1.12f, 1.12f, 1}}});
    clip->Active(RAYS, {{0, false}});
    // Set at the clip's full length, so the swings have all played before the event fires.
    clip->Event(SHAKE_SECONDS, "OpenBlindBox");
    return clip;
}

std::shared_ptr<AnimationClip> Burst() {
    auto clip = std::make_shared<AnimationClip>("Bursting", BURST_SECONDS);
    // A single key holds the bag upright throughout, whatever tilt it had when the burst began.
    clip->Rotation(BAG, {{0, {0, 0, 0}}});
    // It squashes wide and low at 0.18 s, swells to 1.6 at 0.28 s, then shrinks to nothing by 0.45
    // s.
    clip->Scale(
        BAG, {{0, {1.1f, 1.1f, 1}}, {0.18f, {1.45f, 0.8f, 1}}, {0.28f, {1.6f, 1.6f, 1}}, {BURST_SECONDS, {0, 0, 1}}});
    clip->Active(RAYS, {{0, true}});
    return clip;
}

// Holds the pose the burst ends in, bag at zero size and rays on, for as long as the state lasts;
// the one-second length has no visible effect.
std::shared_ptr<AnimationClip> Gone() {
    auto clip = std::make_shared<AnimationClip>("Gone", 1, true);
    clip->Scale(BAG, {{0, {0, 0, 1}}});
    clip->Active(RAYS, {{0, true}});
    return clip;
}

// Built on the first call and shared by later ones, so the clips are made once.
std::shared_ptr<const AnimatorController> BagController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        return RevealController({Wiggle(), Shake(), "Bursting", Burst(), Gone()});
    }();
    return shared;
}

}  // namespace opening_look

void BuildBlindBoxOpenPanel(Object& canvas) {
    using namespace opening_look;
    const RevealLook revealLook{"BlindBoxOpenPanel", BAG, BAG_SIZE, kit::Tone::Lemon, RAYS_RADIUS, CONFETTI_STRIP,
                                BagController()};
    const RevealParts parts = RevealScreen(canvas, revealLook);
    // The panel has to exist before it can be wired to the parts, and the host is switched off
    // only when everything is in place.
    auto& panel = parts.host.Add<BlindBoxOpenPanel>();
    WireReveal(panel, parts, revealLook);
    ApplyPanelFlags(panel);
    parts.host.SetActive(false);
}

}  // namespace knickets::scenery
