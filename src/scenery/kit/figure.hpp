#pragma once
// A figure that lives: body, face, arms and feet from its baked rig, moved by one shared animator
// controller. A figure without rig parts stands as its single picture and does the same motions by
// squash and bob. Figures stand with their feet on their object's origin and face the camera.
//
//   Object& pip = kit::Figure(street, "2-001", {1, 0, 0.4f});
//   kit::FigureAnimator(pip)->SetTrigger(kit::CELEBRATE);
//   kit::WalkTo(pip, -3);
#include <memory>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class Animator;
class AnimatorController;
class Object;
class Tween;
}  // namespace engine

namespace knickets::kit {

// The controller's triggers and its one bool.
inline constexpr const char* IDLE = "Idle";
inline constexpr const char* CELEBRATE = "Celebrate";
inline constexpr const char* CELEBRATE_SHORT = "CelebrateShort";
inline constexpr const char* SULK = "Sulk";
inline constexpr const char* WALKING = "Walking";

/// The controller every figure plays: Idle (breathing), Walk, Celebrate, CelebrateShort and Sulk; the last
/// three go back to Idle when they end.
const std::shared_ptr<const engine::AnimatorController>& FigureController();

/// Builds figure `id` ("2-001") under `parent`, `height` world units tall, feet at `at`. A figure that is only
/// ever drawn small may take its pictures at most `pictureSide` pixels on a side (0: as they are).
engine::Object& Figure(engine::Object& parent, const std::string& id, engine::Vec3 at, float height = 1.4f,
                       int pictureSide = 0);

/// The same figure on the interface, for panels: `height` interface units tall, its feet's middle at `at`
/// (anchored position). It moves on real time, so it cheers over a paused game.
engine::Object& PanelFigure(engine::Object& parent, const std::string& id, engine::Vec2 at, float height);
/// The same, for a panel kept all game long: its rig is put together each time the figure shows, and let go
/// when it hides, so that its pictures (some 4 MiB) are not held in every place.
engine::Object& PanelFigureOnShow(engine::Object& parent, const std::string& id, engine::Vec2 at, float height);
/// The rig of a panel figure, `height` interface units tall, under `figure`; what the two above build.
engine::Object& PanelStage(engine::Object& figure, const std::string& id, float height);

/// The animator of a figure made by either of the above.
engine::Animator* FigureAnimator(engine::Object& figure);

/// A figure's moment of joy: the jump (a small hop when not `big`), confetti and sparkles over its head,
/// and the success sound. Works for street and panel figures alike.
void Cheer(engine::Object& figure, bool big = true);
/// A kind little droop with a soft sound, for a miss.
void Sulk(engine::Object& figure);

/// Sends a figure along the pavement to `x` at `speed` world units per second, hopping as it goes, turned
/// the way it walks; it stops and breathes again when it gets there.
engine::Tween& WalkTo(engine::Object& figure, float x, float speed = 1.2f);

}  // namespace knickets::kit
