#pragma once
// The sled and its riders, built for the scene: body, runners, feelers, snowball and sprays.
#include "engine/core/math.hpp"

namespace engine {
class Object;
}

namespace knickets::sled_game {

class Sled;

Sled& BuildSled(engine::Object& parent, engine::Vec3 at);

}  // namespace knickets::sled_game
