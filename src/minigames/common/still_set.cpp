#include "minigames/common/still_set.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

void StillSet::Start() {
    // Not while the scene is built: its renderers only count once they are awake and active.
    engine::StaticBatch::Combine(Host());
}

}  // namespace knickets
