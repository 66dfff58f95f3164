/*
 * Turns local position, rotation and scale into world values and back. Setters store the local
 * part and call Invalidate, which marks the whole subtree; LocalToWorld rebuilds its cached matrix
 * on the next request, asking the parent first. The world setters convert into the parent's space
 * and end in the local setters, so their changes take the same path.
 */
#include "engine/scene/transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.hpp"

namespace engine {

namespace {
Vec3 SafeInverse(Vec3 s) {
    return {s.x == 0 ? 0 : 1 / s.x, s.y == 0 ? 0 : 1 / s.y, s.z == 0 ? 0 : 1 / s.z};
}
Mat4 LocalMatrix(Vec3 p, Quat r, Vec3 s) {
    Mat4 m = glm::mat4_cast(r);
    // Scaling the columns gives T * R * S: with position 5 and scale 2 on x and no rotation, local
    // x 1 lands at 7.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(p, 1);
    return m;
}
Mat4 InverseLocalMatrix(Vec3 p, Quat r, Vec3 s) {
    // (T R S)^-1 = S^-1 R^-1 T^-1, with 1/0 taken as 0.
    const Vec3 inv = SafeInverse(s);
    // The conjugate is the inverse only for a unit quaternion, which SetLocalRotation keeps by
    // normalizing.
    Mat4 m = glm::mat4_cast(glm::conjugate(r));
    Mat4 scale(1);
    scale[0][0] = inv.x;
    scale[1][1] = inv.y;
    scale[2][2] = inv.z;
    return scale * m * glm::translate(Mat4(1), -p);
}
}  // namespace

void Transform::Invalidate() {
    dirty_ = true;
    ++version_;
    // Goes down even when already dirty, because the version of each descendant must rise on every
    // change.
    for (int i = 0; i < owner_.ChildCount(); ++i) owner_.Child(i).transform.Invalidate();
}

void Transform::SetLocalPosition(Vec3 p) {
    if (p == position_) return;
    position_ = p;
    Invalidate();
}
void Transform::SetLocalRotation(Quat q) {
    rotation_ = glm::normalize(q);
    Invalidate();
}
void Transform::SetLocalScale(Vec3 s) {
    if (s == scale_) return;
    scale_ = s;
    Invalidate();
}

const Mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        const Mat4 local = LocalMatrix(position_, rotation_, scale_);
        const Object* parent = owner_.Parent();
        world_ = parent ? parent->transform.LocalToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Mat4 Transform::WorldToLocal() const {
    Mat4 m = InverseLocalMatrix(position_, rotation_, scale_);
    for (const Object* p = owner_.Parent(); p; p = p->Parent()) {
        const Transform& t = p->transform;
        // Multiplied on the right, so a world point meets the topmost parent's inverse first and
        // this object's own last.
        m = m * InverseLocalMatrix(t.position_, t.rotation_, t.scale_);
    }
    return m;
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat Transform::Rotation() const {
    Quat q = rotation_;
    for (const Object* p = owner_.Parent(); p; p = p->Parent()) q = p->transform.rotation_ * q;
    return q;
}

// A product per component that ignores rotations: 3 on x under a parent of 2 gives 6, whichever
// way the child is turned.
Vec3 Transform::LossyScale() const {
    Vec3 s = scale_;
    for (const Object* p = owner_.Parent(); p; p = p->Parent()) s *= p->transform.scale_;
    return s;
}

void Transform::SetPosition(Vec3 p) {
    const Object* parent = owner_.Parent();
    SetLocalPosition(parent ? parent->transform.InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
    const Object* parent = owner_.Parent();
    SetLocalRotation(parent ? glm::conjugate(parent->transform.Rotation()) * q : q);
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    const Vec3 dir = Normalized(target - Position());
    if (dir == Vec3{0}) return;
    // quatLookAtLH points +z at the target, which is this engine's forward.
    SetRotation(glm::quatLookAtLH(dir, up));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = glm::angleAxis(glm::radians(degrees), Normalized(axis));
    // Turning (3, 0, 0) about (1, 0, 0) by 90 degrees on z takes the offset (2, 0, 0) to (0, 2, 0)
    // and ends at (1, 2, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

}  // namespace engine
