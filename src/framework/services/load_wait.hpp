#pragma once
// Waiting in a routine for a scene to finish loading or unloading. The condition is made here, outside
// the routine: a lambda made inside a coroutine frame has no linkage and trips the unity build.
#include <functional>
#include <memory>

#include "engine/core/routine.hpp"
#include "engine/scene/scene_manager.hpp"

namespace knickets {

inline engine::wait::Until UntilDone(std::shared_ptr<engine::SceneOperation> operation) {
    return engine::wait::Until{[operation] { return operation->done; }};
}

}  // namespace knickets
