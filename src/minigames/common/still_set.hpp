#pragma once
// Marks a part of a game's set that never moves: once the scene is awake its meshes are merged into a
// draw or two.
#include "engine/scene/component.hpp"

namespace knickets {

class StillSet : public engine::Component {
public:
    void Start() override;
};

}  // namespace knickets
