#pragma once
// Builds the navigation mesh when its scene starts, after every collider of the scene is in place.
#include "engine/nav/nav_mesh.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class NavMeshSurface : public Component {
public:
    NavMeshSettings settings;

    void Start() override { NavMesh::Build(settings); }
    void OnDestroy() override { NavMesh::Clear(); }
    /// Before other starts, so that agents starting in the same frame find the mesh.
    int ExecutionOrder() const override { return -1000; }
};

}  // namespace engine
