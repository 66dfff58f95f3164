#pragma once
// A 3D body. Colliders on its object and on descendants without a body of their own make up its shape.
// The simulation keeps the true pose; the transform shows it interpolated between steps while drawing.
#include <memory>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

namespace detail {
struct BodyState;
class World3D;
}  // namespace detail

enum class ForceMode {
    Force,           // newtons: acts over the next step only
    Acceleration,    // like Force, ignoring mass
    Impulse,         // newton-seconds: a change of momentum, now
    VelocityChange,  // like Impulse, ignoring mass
};

/// Bits: freeze movement or turning along world axes.
enum Constraints : unsigned {
    FREEZE_NONE = 0,
    FREEZE_POSITION_X = 1 << 0,
    FREEZE_POSITION_Y = 1 << 1,
    FREEZE_POSITION_Z = 1 << 2,
    FREEZE_ROTATION_X = 1 << 3,
    FREEZE_ROTATION_Y = 1 << 4,
    FREEZE_ROTATION_Z = 1 << 5,
    FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z,
    FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z,
    FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION,
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    /// Per second: each step keeps 1 / (1 + step * drag) of the speed.
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    /// A kinematic body is moved by its transform or MovePosition and pushes dynamic ones.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    unsigned GetConstraints() const { return constraints_; }
    void SetConstraints(unsigned constraints);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);

    /// The simulation's pose, with any moves made since the last step.
    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Moves the body during the next step. Moves made between two steps add up, so moving by
    /// speed * frame time every frame covers the distance whatever the step length.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// A push away from `center`, fading linearly to nothing at `radius` (0: no fading). `upwards` lifts
    /// the apparent centre below the body by that much, tipping the push upwards.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::World3D;
    void Ready();
    std::unique_ptr<detail::BodyState> state_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    unsigned constraints_ = FREEZE_NONE;
};

}  // namespace engine
