/*
 * Moves the enabled agents along paths from NavMesh::CalculatePath, once per frame through
 * StepAll. An agent gets its corners from Plan, at once or when a mesh first exists, and then
 * either walks them or, when stopped or without a path, drifts on its remaining velocity. Turning
 * comes last because it follows the velocity that the walk or drift has just set.
 */
#include "engine/nav/nav_agent.hpp"

#include <algorithm>

#include "engine/nav/nav_mesh.hpp"
#include "engine/scene/object.hpp"

namespace engine {

namespace {

// An agent this close to its destination has arrived, whatever its stopping distance.
constexpr float ARRIVED = 1e-3f;
// How far off the mesh an agent, a warp or a destination may be and still be placed on it.
constexpr float SNAP_DISTANCE = 5;

std::vector<Ref<NavAgent>>& Agents() {
    static std::vector<Ref<NavAgent>> agents;
    return agents;
}

}  // namespace

void NavAgent::OnEnable() {
    NavMesh::Install();
    Agents().emplace_back(this);
}

void NavAgent::OnDisable() {
    // Entries whose agent is gone are swept out along with this one.
    std::erase_if(Agents(), [&](const Ref<NavAgent>& a) { return a.Get() == this || !a; });
    velocity_ = Vec3{0};
    currentSpeed_ = 0;
}

void NavAgent::StepAll(float seconds) {
    // Works on a copy, so that agents enabled or disabled during the loop do not upset the
    // iteration.
    const auto agents = Agents();
    for (const Ref<NavAgent>& ref : agents) {
        NavAgent* agent = ref.Get();
        if (!agent || !agent->ActiveAndEnabled()) continue;
        if (agent->pending_ && NavMesh::Ready()) agent->Plan();
        // A pending path is still planned when no time passes, but nothing moves; Walk divides by
        // seconds and needs it above 0.
        if (seconds <= 0) continue;
        if (agent->HasPath() && !agent->stopped_)
            agent->Walk(seconds);
        else
            agent->Drift(seconds);
        agent->Turn(seconds);
    }
}

bool NavAgent::SetDestination(Vec3 destination) {
    destination_ = destination;
    if (!NavMesh::Ready()) {
        pending_ = true;
        return true;
    }
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(destination, hit, SNAP_DISTANCE)) return false;
    Plan();
    return HasPath();
}

void NavAgent::Plan() {
    pending_ = false;
    NavMesh::CalculatePath(Xform().Position(), destination_, corners_);
    // The first corner is the start of the path, where the agent already stands, so walking aims
    // for the second.
    next_ = corners_.size() > 1 ? 1 : 0;
}

void NavAgent::ResetPath() {
    corners_.clear();
    next_ = 0;
    pending_ = false;
}

// With corners (0,0,0), (3,0,0), (3,0,4) and the agent at (1,0,0) heading for the second, this is
// 2 + 4 = 6.
float NavAgent::RemainingDistance() const {
    if (pending_) return std::numeric_limits<float>::infinity();
    if (corners_.empty() || next_ >= corners_.size()) return 0;
    float total = glm::distance(Xform().Position(), corners_[next_]);
    for (size_t i = next_ + 1; i < corners_.size(); ++i) total += glm::distance(corners_[i - 1], corners_[i]);
    return total;
}

void NavAgent::SetVelocity(Vec3 velocity) {
    velocity_ = velocity;
    currentSpeed_ = glm::length(velocity);
}

bool NavAgent::Warp(Vec3 position) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, SNAP_DISTANCE)) return false;
    ResetPath();
    Xform().SetPosition(hit.position);
    velocity_ = Vec3{0};
    currentSpeed_ = 0;
    return true;
}

void NavAgent::Walk(float seconds) {
    const float remaining = RemainingDistance();
    // With a stopping distance of 0 the first test can never hold, so ARRIVED ends the walk. The
    // corners stay, and HasPath remains true until ResetPath.
    if (remaining < stoppingDistance || remaining <= ARRIVED) {
        velocity_ = Vec3{0};
        currentSpeed_ = 0;
        return;
    }
    // A speed above the limit, say from SetVelocity, is cut to it at once. From rest with
    // acceleration 8, a 0.1 second frame reaches 0.8 and so covers 0.08 units.
    currentSpeed_ = MoveTowards(std::min(currentSpeed_, speed), speed, acceleration * seconds);
    float step = currentSpeed_ * seconds;
    Vec3 position = Xform().Position();
    const Vec3 before = position;
    // A fast agent may pass several corners in one frame.
    while (step > 0 && next_ < corners_.size()) {
        const Vec3 corner = corners_[next_];
        const float gap = glm::distance(position, corner);
        // Takes the corner when the gap is 0 too, so the division below never divides by zero.
        if (gap <= step) {
            position = corner;
            step -= gap;
            ++next_;
        } else {
            position += (corner - position) / gap * step;
            step = 0;
        }
    }
    Xform().SetPosition(position);
    // Taken from the real displacement, so it is shorter than currentSpeed_ when the path bends or
    // ends within the frame.
    velocity_ = (position - before) / seconds;
}

void NavAgent::Drift(float seconds) {
    if (velocity_ == Vec3{0}) return;
    Vec3 next = Xform().Position() + velocity_ * seconds;
    NavMeshHit hit;
    // With no mesh within reach the agent drifts on freely instead of being held back.
    if (NavMesh::SamplePosition(next, hit, SNAP_DISTANCE)) next = hit.position;
    Xform().SetPosition(next);
    currentSpeed_ = MoveTowards(glm::length(velocity_), 0, acceleration * seconds);
    velocity_ = Normalized(velocity_) * currentSpeed_;
}

void NavAgent::Turn(float seconds) {
    const Vec3 flat{velocity_.x, 0, velocity_.z};
    if (!updateRotation || glm::length(flat) < 1e-4f) return;
    // Yaw 0 faces +z and yaw 90 faces +x.
    const float goal = glm::degrees(std::atan2(flat.x, flat.z));
    const float yaw = Xform().Euler().y;
    // Picks the shorter way round: from yaw 350 to goal 10 the difference is -340, which becomes
    // +20. At 120 degrees per second, a 0.1 second frame then turns 12 of them.
    const float turn = std::remainder(goal - yaw, 360.f);
    const float step = std::clamp(turn, -angularSpeed * seconds, angularSpeed * seconds);
    Xform().SetEuler(Vec3{0, yaw + step, 0});
}

}  // namespace engine
