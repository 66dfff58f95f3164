#pragma once
// A string of little triangular flags across the top of a game's set, sagging in the middle and swaying.
#include "engine/core/math.hpp"

namespace engine {
class Object;
}  // namespace engine

namespace knickets {

struct BuntingLook {
    float halfSpan = 6;       // world units either side of the middle
    float spacing = 0.75f;    // between flags
    float flagRadius = 0.3f;  // of each triangle
    float sag = 0.01f;        // drop per square unit from the middle
};

engine::Object& SwayingBunting(engine::Object& set, engine::Vec3 at, const BuntingLook& look);

}  // namespace knickets
