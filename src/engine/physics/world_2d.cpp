/*
 * Keeps a Box2D world in line with the scene's 2D colliders and bodies. A collider's fixtures hang
 * on the Box2D body of the nearest registered Rigidbody2D at or above its object, or else on a
 * static body of its own. Resolve picks that body, Detach undoes the link, and BuildFixtures turns
 * the collider's outline into shapes in the body's frame. Adding or removing a body marks the
 * attachments dirty, and colliders find their new body in the next Sync. Mass is flagged in the
 * same way and worked out later by UpdateMass.
 */
#include "engine/physics/world_2d.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

namespace engine::detail {

namespace {

// Shoelace formula; the absolute value makes the winding irrelevant. The square (0,0), (1,0),
// (1,1), (0,1) sums to 2, which gives an area of 1.
float Area(const std::vector<b2Vec2>& p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return std::abs(area) / 2;
}

}  // namespace

// An object's pose in the plane: x, y and the angle of its x axis in degrees.
Vec3 PlanePose(const Transform& t) {
    const Vec3 p = t.Position();
    const Vec3 x = t.Rotation() * Vec3{1, 0, 0};
    return {p.x, p.y, glm::degrees(std::atan2(x.y, x.x))};
}

// A world point in the frame of a body at `pose`.
Vec2 IntoFrame(Vec3 pose, Vec2 world) {
    const float a = glm::radians(pose.z);
    const Vec2 d = world - Vec2{pose.x, pose.y};
    // Turns the offset back by the pose's angle. With the pose (1, 0, 90), the world point (1, 2)
    // has the offset (0, 2) and lands at (2, 0).
    return {std::cos(a) * d.x + std::sin(a) * d.y, -std::sin(a) * d.x + std::cos(a) * d.y};
}

// Treats x, y and angle as one vector, so both poses must give their angle in the same unit.
bool Close(Vec3 a, Vec3 b) {
    return glm::length(a - b) < PLANE_POSE_EPSILON;
}

void SetRotationFromAngle(Transform& t, float degrees) {
    t.SetRotation(FromEuler(Vec3{0, 0, degrees}));
}

World2D& World2D::Get() {
    // Never destroyed: colliders that outlive the frame loop may still leave it at exit.
    static World2D* world = new World2D;
    return *world;
}

World2D::World2D() : world_(b2Vec2(0, -9.81f)) {}

Vec2 World2D::Gravity() const {
    return FromB2(world_.GetGravity());
}
void World2D::SetGravity(Vec2 g) {
    world_.SetGravity(ToB2(g));
}

bool World2D::Queryable(const Collider2D& c, LayerMask mask, Triggers triggers) {
    const int layer = c.Host().layer;
    // The ignore layer is refused even when the mask includes it.
    if (layer == IGNORE_RAYCAST_LAYER || !(mask & LayerBit(layer))) return false;
    return triggers == Triggers::Collide || !c.IsTrigger();
}

bool World2D::Contains(const Collider2D& c, Vec2 point) {
    // Box2D edges have no inside, so a chain collider contains no point.
    for (const b2Fixture* f : c.state_->fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

void World2D::AddCollider(Collider2D& c) {
    Collider2DState& s = *c.state_;
    if (s.registered) return;
    s.registered = true;
    // Every registration gets a fresh id, so a pair recorded under an earlier one cannot be
    // mistaken for a new touch.
    s.id = ++nextId_;
    s.dirty = true;
    s.moved = false;
    colliders_.push_back(&c);
    Resolve(s);
}

void World2D::RemoveCollider(Collider2D& c) {
    Collider2DState& s = *c.state_;
    if (!s.registered) return;
    Detach(s);
    s.registered = false;
    std::erase(colliders_, &c);
    std::erase_if(pairs_, [&](const auto& p) { return p.first.first == s.id || p.first.second == s.id; });
}

void World2D::AddBody(Rigidbody2D& r) {
    Body2DState& b = *r.state_;
    if (b.registered) return;
    b.registered = true;
    const Vec3 pose = PlanePose(r.Xform());
    b2BodyDef def;
    def.position.Set(pose.x, pose.y);
    def.angle = glm::radians(pose.z);
    b.body = world_.CreateBody(&def);
    b.previous = b.current = pose;
    b.writtenVersion = r.Xform().Version();
    b.massDirty = true;
    bodies_.push_back(&r);
    // A plain b2BodyDef makes a static body; this call gives it its real type along with the other
    // settings.
    ApplySettings(r);
    attachmentsDirty_ = true;
}

void World2D::RemoveBody(Rigidbody2D& r) {
    Body2DState& b = *r.state_;
    if (!b.registered) return;
    // Must come before DestroyBody, which frees the fixtures too and would leave the colliders'
    // fixture pointers dangling. The loop runs over the world's list because Detach erases from
    // the body's own.
    for (Collider2D* c : colliders_)
        if (c->state_->body == &r) Detach(*c->state_);
    world_.DestroyBody(b.body);
    b.body = nullptr;
    b.colliders.clear();
    b.registered = false;
    std::erase(bodies_, &r);
    attachmentsDirty_ = true;
}

void World2D::ApplySettings(Rigidbody2D& r) {
    b2Body* body = r.state_->body;
    if (!body) return;
    // Indexed by BodyType2D, so the order must match that enum.
    static constexpr b2BodyType TYPES[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    if (body->GetType() != TYPES[int(r.type_)]) {
        body->SetType(TYPES[int(r.type_)]);
        r.state_->massDirty = true;
    }
    body->SetLinearDamping(r.linearDrag_);
    body->SetAngularDamping(r.angularDrag_);
    body->SetGravityScale(r.gravityScale_);
    body->SetFixedRotation(r.constraints_ & FREEZE_2D_ROTATION);
    body->SetEnabled(r.simulated_);
    body->SetSleepingAllowed(false);
    body->SetAwake(true);
    // Frozen axes are held at the place where the body is now, so any change of settings anchors
    // them anew.
    r.state_->frozenPosition = FromB2(body->GetPosition());
    // Changing the type or the fixed rotation makes Box2D work out the mass from the fixtures
    // again, so the wanted mass has to be put back.
    r.state_->massDirty = true;
}

void World2D::Detach(Collider2DState& s) {
    for (b2Fixture* f : s.fixtures) f->GetBody()->DestroyFixture(f);
    s.fixtures.clear();
    if (s.body) {
        std::erase(s.body->state_->colliders, &s.owner);
        s.body->state_->massDirty = true;
    }
    if (s.ownBody) world_.DestroyBody(s.ownBody);
    s.ownBody = nullptr;
    s.body = nullptr;
}

void World2D::Resolve(Collider2DState& s) {
    Collider2D& c = s.owner;
    Rigidbody2D* body = nullptr;
    // The search climbs from the collider's own object and stops at the first one with a
    // registered body, so the nearest wins. If one object has several, the last in the list is
    // taken.
    for (Object* o = &c.Host(); o && !body; o = o->Parent())
        for (Rigidbody2D* r : o->GetAll<Rigidbody2D>())
            if (r->state_->registered) body = r;
    // After RemoveBody a collider has neither body and need not be dirty. Without the test for
    // ownBody, null would match null here and it would stay without fixtures.
    if (body == s.body && (body || s.ownBody) && !s.dirty) return;
    Detach(s);
    s.body = body;
    if (body) {
        body->state_->colliders.push_back(&c);
        body->state_->massDirty = true;
    } else {
        const Vec3 pose = PlanePose(c.Xform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(pose.x, pose.y);
        def.angle = glm::radians(pose.z);
        s.ownBody = world_.CreateBody(&def);
        s.placedVersion = c.Xform().Version();
    }
    BuildFixtures(s);
}

void World2D::BuildFixtures(Collider2DState& s) {
    Collider2D& c = s.owner;
    for (b2Fixture* f : s.fixtures) f->GetBody()->DestroyFixture(f);
    s.fixtures.clear();
    b2Body* body = s.body ? s.body->state_->body : s.ownBody;
    const Transform& t = c.Xform();
    // Both poses come from transforms, not from Box2D. While drawing shows the body between two
    // steps, its children are shifted with it, and the shift cancels out.
    const Vec3 bodyPose = s.body ? PlanePose(s.body->Xform()) : PlanePose(t);
    auto local = [&](Vec2 p) { return ToB2(IntoFrame(bodyPose, Vec2(t.TransformPoint(Vec3{p, 0})))); };

    b2FixtureDef def;
    // Density 1 makes Box2D's mass equal to the area; UpdateMass scales it to the mass that was
    // asked for.
    def.density = 1;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.isTrigger_;
    if (c.isTrigger_) def.filter.maskBits = 0;  // sensors are tested by hand, between any kinds of body
    // Box2D lets fixtures that share a positive group collide whatever their masks, and keeps
    // those that share a negative one apart.
    def.filter.groupIndex = static_cast<int16_t>(c.group_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // CreateFixture copies the shape, so callers may pass one from their stack.
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        s.fixtures.push_back(body->CreateFixture(&def));
    };

    const auto pieces = c.LocalPieces();
    const Vec3 scale = t.LossyScale();
    // A negative radius means the collider is not a circle. The larger scale axis counts, since
    // the shape has to stay round: radius 0.5 at scale (2, -3) becomes 1.5.
    if (c.CircleRadius() >= 0) {
        // A circle with no size (a ball that grows from nothing) has no shape yet: a sliver of one would
        // give the body a turning inertia that rounds to nothing, which the library refuses.
        const float radius = c.CircleRadius() * std::max(std::abs(scale.x), std::abs(scale.y));
        if (radius >= b2_linearSlop) {
            b2CircleShape circle;
            circle.m_p = local(c.Offset());
            circle.m_radius = radius;
            add(circle);
        }
    } else if (c.IsChain()) {
        const auto& points = pieces.empty() ? std::vector<Vec2>{} : pieces[0];
        // Each neighbouring pair of points becomes an edge: four points make three, and one point
        // or none makes nothing.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            b2EdgeShape edge;
            const b2Vec2 a = local(points[i]), b = local(points[i + 1]);
            if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
            edge.SetTwoSided(a, b);
            add(edge);
        }
    } else {
        for (const auto& piece : pieces) {
            std::vector<b2Vec2> points;
            for (Vec2 p : piece) points.push_back(local(p));
            // b2PolygonShape takes from 3 to b2_maxPolygonVertices points and needs some area. A
            // piece outside these limits is left out, and the other pieces still count.
            if (points.size() < 3 || points.size() > b2_maxPolygonVertices) continue;
            if (Area(points) < b2_linearSlop * b2_linearSlop) continue;
            b2PolygonShape polygon;
            polygon.Set(points.data(), int32(points.size()));
            add(polygon);
        }
    }
    const Vec3 colliderPose = PlanePose(t);
    // Sync compares against these to notice a collider that moved within its body or changed
    // scale.
    s.builtRelative = Vec3{IntoFrame(bodyPose, Vec2(colliderPose)), colliderPose.z - bodyPose.z};
    s.builtScale = scale;
    s.dirty = false;
    if (s.body) s.body->state_->massDirty = true;
}

void World2D::UpdateMass(Body2DState& b) {
    b.body->ResetMassData();
    if (b.body->GetType() == b2_dynamicBody) {
        b2MassData data;
        b.body->GetMassData(&data);
        const float computed = data.mass;
        const float mass = b.owner.mass_;
        // Inertia grows in proportion to mass for the same shape: a computed mass of 4 with
        // inertia 2 becomes inertia 5 at mass 10. With a computed mass of 0 there is nothing to
        // scale, so a tenth of the mass is used.
        data.I = computed > 0 ? data.I * mass / computed : mass * 0.1f;
        data.mass = mass;
        b.body->SetMassData(&data);
    }
    b.massDirty = false;
}

}  // namespace engine::detail
