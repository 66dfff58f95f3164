#pragma once
// The camera and the light every game's scene starts with.
#include "engine/core/math.hpp"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace knickets {

/// The game's main camera at `at`, looking at `target`, over `background`; the caller sets its lens.
engine::Camera& StageCamera(engine::Scene& scene, engine::Vec3 at, engine::Vec3 target, engine::Color background);
/// The one light over the set, turned by `euler` (degrees).
void StageSun(engine::Scene& scene, engine::Vec3 euler);

}  // namespace knickets
