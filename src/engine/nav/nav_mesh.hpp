#pragma once
// The walkable ground, built from the scene's static solid 3D colliders (floors and maze walls), and the
// queries that agents and game code make on it. One mesh at a time: building again replaces it.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct NavMeshSettings {
    float agentRadius = 0.5f;  // walls keep this far from paths
    float agentHeight = 2;     // ceilings lower than this block
    float maxClimb = 0.4f;     // steps up to this height are walkable
    float maxSlope = 45;       // degrees
    float cellSize = 0;        // world units per grid cell; 0 picks one from the radius and the ground's size
};

/// Walkable areas, as bits; every polygon belongs to the first one.
inline constexpr int ALL_NAV_AREAS = -1;

struct NavMeshHit {
    Vec3 position{0};
    float distance = 0;
};

class NavMesh {
public:
    /// Runs the agents in the animation phase. Safe to call again.
    static void Install();

    /// False, with the reason logged, when there is no walkable ground.
    static bool Build(const NavMeshSettings& settings = {});
    static void Clear();
    static bool Ready();

    /// The nearest point of the mesh within maxDistance.
    static bool SamplePosition(Vec3 near, NavMeshHit& hit, float maxDistance, int areaMask = ALL_NAV_AREAS);
    /// The corners of the shortest walk, start and end included. When `to` cannot be reached the walk
    /// ends at the nearest reachable point, and the result is false.
    static bool CalculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);
};

}  // namespace engine
