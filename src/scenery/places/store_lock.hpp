#pragma once
// The padlock that hangs in front of a shop building while its shop is locked.
#include "engine/core/math.hpp"
#include "framework/core/scenes.hpp"

namespace engine {
class Object;
}

namespace knickets::scenery {

/// Hangs the padlock of `game`'s shop on `building`, at `at` in the building's space; it shows and hides
/// itself as the shop locks and opens.
engine::Object& AddStoreLock(engine::Object& building, Scenes game, engine::Vec3 at);

}  // namespace knickets::scenery
