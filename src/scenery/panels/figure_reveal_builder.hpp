#pragma once
// What the blind-box opening and the mini-pack opening share on screen: the dimmed screen, the rays, the bag
// in the middle, the whole screen as its tap area, and the animator whose shake opens it.
#include <memory>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "scenery/kit/palette.hpp"

namespace engine {
class Object;
class UiImage;
}  // namespace engine

namespace knickets {
class FigureReveal;
}

namespace knickets::scenery {

struct RevealLook {
    const char* name;  // the panel's object
    const char* bag;   // the bag's object, which the controller's clips move
    float bagSize;
    kit::Tone raysTone;
    float raysRadius;
    float confettiStrip;
    std::shared_ptr<const engine::AnimatorController> controller;
};

struct RevealParts {
    engine::Object& host;
    engine::UiImage& bag;
    engine::Object& tapArea;
};

/// The clips of one bag's opening, by the state each plays in.
struct RevealClips {
    std::shared_ptr<const engine::AnimationClip> waiting, shaking;
    const char* openingState;  // named after how the bag comes open
    std::shared_ptr<const engine::AnimationClip> opening, gone;
};

/// Waits, shakes on "ForceOpen", comes open on "OpenBag" and stays gone.
std::shared_ptr<const engine::AnimatorController> RevealController(const RevealClips& clips);

/// The panel's object and what it shows, before the panel itself is added to `host`.
RevealParts RevealScreen(engine::Object& canvas, const RevealLook& look);
/// Joins the panel to its tap area, animator, burst and sounds. The caller applies its kind's flags.
void WireReveal(FigureReveal& panel, const RevealParts& parts, const RevealLook& look);

}  // namespace knickets::scenery
