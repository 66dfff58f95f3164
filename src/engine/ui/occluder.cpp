/*
 * Keeps one shared list that occluders join when enabled and leave when disabled.
 */
#include "engine/ui/occluder.hpp"

#include <algorithm>

namespace engine {

namespace {
std::vector<Occluder*>& LiveOccluders() {
    static std::vector<Occluder*> live;
    return live;
}
}  // namespace

// Not a copy: enabling or disabling an occluder in mid-loop invalidates the iterators.
const std::vector<Occluder*>& Occluder::All() {
    return LiveOccluders();
}

void Occluder::OnEnable() {
    LiveOccluders().push_back(this);
}

void Occluder::OnDisable() {
    std::erase(LiveOccluders(), this);
}

}  // namespace engine
