#pragma once
// The door grid's moving parts: a hinged door with its doorway, and the friends in costume and the
// pranksters that wait behind it, each with its own little animator.
#include <memory>

#include "engine/core/math.hpp"
#include "scenery/kit/palette.hpp"

namespace engine {
class AnimatorController;
class Object;
}  // namespace engine

namespace knickets::trick_or_treat {

class TrickOrTreatGridCell;

inline constexpr float DOOR_WIDTH = 1.3f;  // world units
inline constexpr float DOOR_HEIGHT = 2.0f;

/// "Open" swings the door out towards the street; "Close" shuts it again.
std::shared_ptr<const engine::AnimatorController> DoorController();
/// "Scare" pops a friend into the doorway, waving; "Success" is its happy jump when tapped.
std::shared_ptr<const engine::AnimatorController> FriendController();
/// "Scare" lifts a prankster into view, swaying; "Fail" is its giggle when it has caught the child out.
std::shared_ptr<const engine::AnimatorController> PranksterController();

/// A door of the house, its bottom middle at `at`, with its friends and pranksters behind it.
TrickOrTreatGridCell& Door(engine::Object& parent, const std::string& name, engine::Vec3 at, kit::Tone tone);

}  // namespace knickets::trick_or_treat
