#include "engine/physics/world_2d.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

namespace engine::detail {

namespace {

// Box2D's solver passes per step; its manual's suggested values.
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr float PLANE_POSE_EPSILON = 1e-5f;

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
    return {std::cos(a) * d.x + std::sin(a) * d.y, -std::sin(a) * d.x + std::cos(a) * d.y};
}

bool Close(Vec3 a, Vec3 b) {
    return glm::length(a - b) < PLANE_POSE_EPSILON;
}

bool RelatedInPlane(const Object& a, const Object& b) {
    return &a == &b || a.IsChildOf(b) || b.IsChildOf(a);
}

float Area(const std::vector<b2Vec2>& p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return std::abs(area) / 2;
}

void SetRotationFromAngle(Transform& t, float degrees) {
    t.SetRotation(FromEuler(Vec3{0, 0, degrees}));
}

}  // namespace

World2D& World2D::Get() {
    static World2D world;
    return world;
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
    if (layer == IGNORE_RAYCAST_LAYER || !(mask & LayerBit(layer))) return false;
    return triggers == Triggers::Collide || !c.IsTrigger();
}

void World2D::AddCollider(Collider2D& c) {
    Collider2DState& s = *c.state_;
    if (s.registered) return;
    s.registered = true;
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
    ApplySettings(r);
    attachmentsDirty_ = true;
}

void World2D::RemoveBody(Rigidbody2D& r) {
    Body2DState& b = *r.state_;
    if (!b.registered) return;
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
    r.state_->frozenPosition = FromB2(body->GetPosition());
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
    for (Object* o = &c.Host(); o && !body; o = o->Parent())
        for (Rigidbody2D* r : o->GetAll<Rigidbody2D>())
            if (r->state_->registered) body = r;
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
    const Vec3 bodyPose = s.body ? PlanePose(s.body->Xform()) : PlanePose(t);
    auto local = [&](Vec2 p) { return ToB2(IntoFrame(bodyPose, Vec2(t.TransformPoint(Vec3{p, 0})))); };

    b2FixtureDef def;
    def.density = 1;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.isTrigger_;
    if (c.isTrigger_) def.filter.maskBits = 0;  // sensors are tested by hand, between any kinds of body
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        s.fixtures.push_back(body->CreateFixture(&def));
    };

    const auto pieces = c.LocalPieces();
    const Vec3 scale = t.LossyScale();
    if (c.CircleRadius() >= 0) {
        b2CircleShape circle;
        circle.m_p = local(c.Offset());
        circle.m_radius = std::max(c.CircleRadius() * std::max(std::abs(scale.x), std::abs(scale.y)), 1e-4f);
        add(circle);
    } else if (c.IsChain()) {
        const auto& points = pieces.empty() ? std::vector<Vec2>{} : pieces[0];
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
            if (points.size() < 3 || points.size() > b2_maxPolygonVertices) continue;
            if (Area(points) < b2_linearSlop * b2_linearSlop) continue;
            b2PolygonShape polygon;
            polygon.Set(points.data(), int32(points.size()));
            add(polygon);
        }
    }
    const Vec3 colliderPose = PlanePose(t);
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
        data.I = computed > 0 ? data.I * mass / computed : mass * 0.1f;
        data.mass = mass;
        b.body->SetMassData(&data);
    }
    b.massDirty = false;
}

void World2D::PullBody(Body2DState& b) {
    Transform& t = b.owner.Xform();
    if (t.Version() == b.writtenVersion) return;
    const Vec3 pose = PlanePose(t);
    b.body->SetTransform(b2Vec2(pose.x, pose.y), glm::radians(pose.z));
    b.previous = b.current = pose;
    b.frozenPosition = Vec2(pose);
    b.writtenVersion = t.Version();
    b.interpolate = false;
}

void World2D::Sync() {
    if (attachmentsDirty_) {
        attachmentsDirty_ = false;
        for (Collider2D* c : std::vector<Collider2D*>(colliders_)) Resolve(*c->state_);
    }
    for (Rigidbody2D* r : bodies_) PullBody(*r->state_);
    for (Collider2D* c : colliders_) {
        Collider2DState& s = *c->state_;
        const Transform& t = c->Xform();
        if (s.dirty || s.builtScale != t.LossyScale()) {
            BuildFixtures(s);
        } else if (s.body) {
            const Vec3 bodyPose = PlanePose(s.body->Xform());
            const Vec3 pose = PlanePose(t);
            if (!Close(Vec3{IntoFrame(bodyPose, Vec2(pose)), pose.z - bodyPose.z}, s.builtRelative)) BuildFixtures(s);
        }
        if (s.ownBody && s.placedVersion != t.Version()) {
            const Vec3 pose = PlanePose(t);
            const b2Vec2 before = s.ownBody->GetPosition();
            if (!Close(Vec3{FromB2(before), s.ownBody->GetAngle()}, Vec3{pose.x, pose.y, glm::radians(pose.z)}))
                s.moved = true;
            s.ownBody->SetTransform(b2Vec2(pose.x, pose.y), glm::radians(pose.z));
            s.placedVersion = t.Version();
        }
    }
    for (Rigidbody2D* r : bodies_)
        if (r->state_->massDirty) UpdateMass(*r->state_);
}

void World2D::Step(float dt) {
    Sync();
    struct Saved {
        b2Vec2 velocity;
        float spin;
    };
    std::vector<Saved> saved(bodies_.size());
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body2DState& b = *bodies_[i]->state_;
        b2Body& body = *b.body;
        saved[i] = {body.GetLinearVelocity(), body.GetAngularVelocity()};
        const bool kinematic = body.GetType() == b2_kinematicBody;
        if (b.hasMove) {
            if (kinematic)
                body.SetLinearVelocity(ToB2((b.movePosition - FromB2(body.GetPosition())) / dt));
            else
                body.SetTransform(ToB2(b.movePosition), body.GetAngle());
            b.frozenPosition = b.movePosition;
        }
        if (b.hasTurn) {
            const float target = glm::radians(b.moveRotation);
            if (kinematic)
                body.SetAngularVelocity((target - body.GetAngle()) / dt);
            else
                body.SetTransform(body.GetPosition(), target);
        }
    }
    world_.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& r = *bodies_[i];
        Body2DState& b = *r.state_;
        b2Body& body = *b.body;
        if (body.GetType() == b2_kinematicBody) {
            if (b.hasMove) body.SetLinearVelocity(saved[i].velocity);
            if (b.hasTurn) body.SetAngularVelocity(saved[i].spin);
        }
        if (r.constraints_ & FREEZE_2D_POSITION) {
            b2Vec2 p = body.GetPosition(), v = body.GetLinearVelocity();
            if (r.constraints_ & FREEZE_2D_POSITION_X) p.x = b.frozenPosition.x, v.x = 0;
            if (r.constraints_ & FREEZE_2D_POSITION_Y) p.y = b.frozenPosition.y, v.y = 0;
            body.SetTransform(p, body.GetAngle());
            body.SetLinearVelocity(v);
        }
        b.hasMove = b.hasTurn = false;
        const Vec3 pose{FromB2(body.GetPosition()), glm::degrees(body.GetAngle())};
        if (Close(pose, b.current) && !b.interpolate) continue;
        b.previous = b.current;
        b.current = pose;
        b.interpolate = !Close(b.previous, b.current);
        Transform& t = r.Xform();
        t.SetPosition(Vec3{pose.x, pose.y, t.Position().z});
        if (std::abs(b.previous.z - pose.z) > PLANE_POSE_EPSILON) SetRotationFromAngle(t, pose.z);
        b.writtenVersion = t.Version();
    }
    CollectContacts();
}

void World2D::Interpolate(float alpha) {
    for (Rigidbody2D* r : bodies_) {
        Body2DState& b = *r->state_;
        if (!b.interpolate) continue;
        Transform& t = r->Xform();
        if (t.Version() != b.writtenVersion) continue;
        const Vec3 pose = glm::mix(b.previous, b.current, alpha);
        t.SetPosition(Vec3{pose.x, pose.y, t.Position().z});
        if (std::abs(b.previous.z - b.current.z) > PLANE_POSE_EPSILON) SetRotationFromAngle(t, pose.z);
        b.writtenVersion = t.Version();
    }
}

namespace {

enum class Phase2D { Enter, Stay, Exit };

struct Event2D {
    Phase2D phase;
    Ref<Collider2D> a, b;
    bool trigger;
    std::vector<ContactPoint2D> contacts;
    Vec2 relativeVelocity;
};

bool Live2D(const Ref<Collider2D>& c) {
    return c && !c->IsDestroyed() && c->ActiveAndEnabled();
}

template <class F>
void Tell2D(Collider2D& c, const char* hook, F&& call) {
    std::vector<Object*> hearers{&c.Host()};
    if (Rigidbody2D* r = c.AttachedRigidbody(); r && &r->Host() != &c.Host()) hearers.push_back(&r->Host());
    for (Object* o : hearers) {
        std::vector<Ref<Component>> listeners;
        for (int i = 0; i < o->ComponentCount(); ++i) listeners.emplace_back(&o->ComponentAt(i));
        for (const Ref<Component>& ref : listeners) {
            Component* component = ref.Get();
            if (!component || component->IsDestroyed() || !component->ActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<CollisionHandler2D*>(component))
                Faults::Guard(hook, [&] { call(*handler); });
        }
    }
}

void Deliver(const Event2D& e) {
    auto tell = [&](const Ref<Collider2D>& self, const Ref<Collider2D>& other, float sign) {
        if (!Live2D(self) || !Live2D(other)) return;
        if (e.trigger) {
            Collider2D& o = *other;
            switch (e.phase) {
                case Phase2D::Enter:
                    Tell2D(*self, "OnTriggerEnter2D", [&](auto& h) { h.OnTriggerEnter2D(o); });
                    break;
                case Phase2D::Stay:
                    Tell2D(*self, "OnTriggerStay2D", [&](auto& h) { h.OnTriggerStay2D(o); });
                    break;
                case Phase2D::Exit:
                    Tell2D(*self, "OnTriggerExit2D", [&](auto& h) { h.OnTriggerExit2D(o); });
                    break;
            }
            return;
        }
        Collision2D c;
        c.thisCollider = self;
        c.collider = other;
        c.rigidbody = other->AttachedRigidbody();
        c.relativeVelocity = e.relativeVelocity * sign;
        c.contacts = e.contacts;
        for (ContactPoint2D& p : c.contacts) p.normal *= sign;
        switch (e.phase) {
            case Phase2D::Enter:
                Tell2D(*self, "OnCollisionEnter2D", [&](auto& h) { h.OnCollisionEnter2D(c); });
                break;
            case Phase2D::Stay:
                Tell2D(*self, "OnCollisionStay2D", [&](auto& h) { h.OnCollisionStay2D(c); });
                break;
            case Phase2D::Exit:
                Tell2D(*self, "OnCollisionExit2D", [&](auto& h) { h.OnCollisionExit2D(c); });
                break;
        }
    };
    if (!Live2D(e.a) || !Live2D(e.b)) return;
    tell(e.a, e.b, 1.f);
    tell(e.b, e.a, -1.f);
}

struct FixtureGather : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

}  // namespace

void World2D::CollectContacts() {
    std::map<std::pair<uint64_t, uint64_t>, Pair> now;
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b || a == b || a->IsTrigger() || b->IsTrigger()) continue;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal points from A to B; ours point towards the first collider of the pair.
        float sign = -1;
        if (a->state_->id > b->state_->id) std::swap(a, b), sign = 1;
        Pair& pair = now[{a->state_->id, b->state_->id}];
        pair.a = a;
        pair.b = b;
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            pair.contacts.push_back({FromB2(wm.points[i]), FromB2(wm.normal) * sign, wm.separations[i]});
        auto velocity = [](Collider2D& c) {
            Rigidbody2D* r = c.AttachedRigidbody();
            return r ? r->Velocity() : Vec2{0};
        };
        pair.relativeVelocity = velocity(*a) - velocity(*b);
    }

    for (Collider2D* t : colliders_) {
        Collider2DState& s = *t->state_;
        if (!t->IsTrigger()) continue;
        for (b2Fixture* mine : s.fixtures) {
            if (!mine->GetBody()->IsEnabled()) continue;
            for (int child = 0; child < mine->GetShape()->GetChildCount(); ++child) {
                FixtureGather gather;
                world_.QueryAABB(&gather, mine->GetAABB(child));
                for (b2Fixture* f : gather.found) {
                    Collider2D* other = ColliderOf(f);
                    if (!other || other == t) continue;
                    Collider2DState& o = *other->state_;
                    if (other->IsTrigger() && o.id < s.id) continue;  // two triggers meet once
                    if ((s.body && s.body == o.body) || RelatedInPlane(t->Host(), other->Host())) continue;
                    auto movingBody = [](const Rigidbody2D* r) { return r && r->BodyType() != BodyType2D::Static; };
                    if (!movingBody(s.body) && !movingBody(o.body) && !s.moved && !o.moved) continue;
                    const auto key = std::make_pair(s.id, o.id);
                    if (now.count(key)) continue;
                    bool touching = false;
                    for (int oc = 0; oc < f->GetShape()->GetChildCount() && !touching; ++oc)
                        touching = b2TestOverlap(mine->GetShape(), child, f->GetShape(), oc,
                                                 mine->GetBody()->GetTransform(), f->GetBody()->GetTransform());
                    if (!touching) continue;
                    Pair& pair = now[key];
                    pair.a = t;
                    pair.b = other;
                    pair.trigger = true;
                }
            }
        }
    }

    std::vector<Event2D> events;
    for (auto& [key, pair] : now)
        events.push_back({pairs_.count(key) ? Phase2D::Stay : Phase2D::Enter, pair.a, pair.b, pair.trigger,
                          pair.contacts, pair.relativeVelocity});
    for (auto& [key, pair] : pairs_)
        if (!now.count(key)) events.push_back({Phase2D::Exit, pair.a, pair.b, pair.trigger, {}, pair.relativeVelocity});
    pairs_ = std::move(now);
    for (const Event2D& e : events) Deliver(e);
}

}  // namespace engine::detail
