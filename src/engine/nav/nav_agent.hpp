#pragma once
// Walks its object over the navigation mesh to a destination, turning it to face the way it goes.
// Agents move in the animation phase, after the frame hooks, by the scaled frame time.
#include <limits>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class NavAgent : public Component {
public:
    float speed = 3.5f;          // world units per second, at most
    float acceleration = 8;      // world units per second per second
    float angularSpeed = 120;    // degrees per second
    float stoppingDistance = 0;  // arrives once nearer than this to the destination
    bool updateRotation = true;

    /// False when there is no mesh near the destination. Until a mesh exists the path is pending.
    bool SetDestination(Vec3 destination);
    Vec3 Destination() const { return destination_; }
    void ResetPath();
    /// Waiting for a mesh to plan on.
    bool PathPending() const { return pending_; }
    bool HasPath() const { return !corners_.empty(); }
    /// Along the path; infinite while pending, 0 without a path. Strictly below the stopping distance once
    /// the agent has arrived.
    float RemainingDistance() const;

    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }
    Vec3 Velocity() const { return velocity_; }
    /// The agent drifts with this velocity, and a walking agent goes on at its speed.
    void SetVelocity(Vec3 velocity);
    /// Moves straight to a point of the mesh, dropping the path.
    bool Warp(Vec3 position);

    void OnEnable() override;
    void OnDisable() override;

    /// Moves every enabled agent by one frame.
    static void StepAll(float seconds);

private:
    void Plan();
    void Walk(float seconds);
    void Drift(float seconds);
    void Turn(float seconds);

    Vec3 destination_{0};
    std::vector<Vec3> corners_;
    size_t next_ = 0;
    bool pending_ = false;
    bool stopped_ = false;
    Vec3 velocity_{0};
    float currentSpeed_ = 0;
};

}  // namespace engine
