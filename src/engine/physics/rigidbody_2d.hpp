#pragma once
// A 2D body in the x-y plane. Colliders on its object and on descendants without a body of their own make
// up its shape. Angles are degrees about z; the transform shows the pose interpolated between steps.
#include <memory>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

namespace detail {
struct Body2DState;
class World2D;
}  // namespace detail

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

enum Constraints2D : unsigned {
    FREEZE_2D_NONE = 0,
    FREEZE_2D_POSITION_X = 1 << 0,
    FREEZE_2D_POSITION_Y = 1 << 1,
    FREEZE_2D_ROTATION = 1 << 2,
    FREEZE_2D_POSITION = FREEZE_2D_POSITION_X | FREEZE_2D_POSITION_Y,
    FREEZE_2D_ALL = FREEZE_2D_POSITION | FREEZE_2D_ROTATION,
};

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    BodyType2D BodyType() const { return type_; }
    void SetBodyType(BodyType2D type);
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    /// Per second: each step keeps 1 / (1 + step * drag) of the speed.
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    /// Multiplies the world's gravity for this body.
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// A body that is not simulated neither moves nor touches anything.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    unsigned GetConstraints() const { return constraints_; }
    void SetConstraints(unsigned constraints);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    /// The simulation's pose, with any moves made since the last step.
    Vec2 Position() const;
    float Rotation() const;  // degrees
    /// Moves during the next step; moves made between two steps add up.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::World2D;
    void Ready();
    std::unique_ptr<detail::Body2DState> state_;
    BodyType2D type_ = BodyType2D::Dynamic;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    bool simulated_ = true;
    unsigned constraints_ = FREEZE_2D_NONE;
};

}  // namespace engine
