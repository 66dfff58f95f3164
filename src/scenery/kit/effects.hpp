#pragma once
// The kit's effects. Each places itself under `parent` (a world object, or an interface element, where
// sizes are interface units) and tidies itself away when it is done, unless it is told to last.
//
//   kit::Confetti(panel, {0, 120, 0}, 40);
//   kit::PopIn(panel);
#include <string>

#include "engine/core/math.hpp"
#include "scenery/kit/palette.hpp"

namespace engine {
class Object;
class Tween;
}  // namespace engine

namespace knickets::kit {

/// Plays "Audio/Effects/<name>" once, at `pitch`; the sound cleans itself up when it ends.
void PlayEffect(const std::string& name, float pitch = 1, float volume = 1);

/// Twinkling stars around a point, within `radius`; they stop after `seconds` (never, for 0 or less).
engine::Object& Sparkles(engine::Object& parent, engine::Vec3 at, float radius, float seconds = 2.5f);
/// A burst of paper strips in the six tones, thrown up and drifting down. `scale` is one strip's length.
engine::Object& Confetti(engine::Object& parent, engine::Vec3 at, float scale);
/// Soft rays turning slowly behind a prize, `radius` long. It lasts until its parent goes.
engine::Object& RayBurst(engine::Object& parent, engine::Vec3 at, float radius, Tone tone = Tone::Lemon);

/// Springs a panel or button into view from nothing, with a pop.
engine::Tween& PopIn(engine::Object& target);
/// Squashes it away with a pop, then switches it off.
engine::Tween& PopOut(engine::Object& target);

}  // namespace knickets::kit
