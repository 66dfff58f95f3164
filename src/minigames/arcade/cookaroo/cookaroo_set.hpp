#pragma once
// The look of the pie kitchen and of what a pie leaves behind.
#include <memory>

#include "engine/core/math.hpp"

namespace engine {
class AnimatorController;
class Object;
}  // namespace engine

namespace knickets::cookaroo {

void BuildKitchenSet(engine::Object& set);
/// The cooks' motions: Idle, Walk on "WalkStart", Throw and Jump, back to Idle on "Idle".
std::shared_ptr<const engine::AnimatorController> CookController();

// Templates a pie calls for; each makes its copy in the loaded scene.
void MakeSplat(engine::Vec3 at, engine::Color colour, int orderOffset);
void MakePuff(engine::Vec3 at);
void MakeBonusBurst(engine::Vec3 at);

}  // namespace knickets::cookaroo
