#pragma once
// Where an object is: local position, rotation and scale under its parent. A zero scale component is
// legal everywhere, so the inverse is built from the parts, never by inverting a matrix.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalScale() const { return scale_; }
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
    void LookAt(Vec3 target, Vec3 up = {0, 1, 0});
    void Translate(Vec3 delta) { SetLocalPosition(position_ + delta); }
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(rotation_ * FromEuler(eulerDegrees)); }
    /// Turns about a world point and axis, moving the position with it.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    /// Rises whenever this transform or one above it changes; colliders and caches compare it.
    uint64_t Version() const { return version_; }

    /// Called when the parent changes or moves.
    void Invalidate();

private:
    Object& owner_;
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    mutable Mat4 world_{1};
    mutable bool dirty_ = true;
    uint64_t version_ = 0;
};

}  // namespace engine
