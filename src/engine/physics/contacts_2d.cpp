// Who touches whom in the plane after a step, and telling the components that listen.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/world_2d.hpp"
#include "engine/scene/object.hpp"

namespace engine::detail {

namespace {

// Checked for trigger pairs, so a trigger doesn't report its own parent or child. Two children of
// one parent don't count as related here.
bool RelatedInPlane(const Object& a, const Object& b) {
    return &a == &b || a.IsChildOf(b) || b.IsChildOf(a);
}

enum class Phase2D { Enter, Stay, Exit };

struct Event2D {
    Phase2D phase;
    Ref<Collider2D> a, b;
    bool trigger;
    std::vector<ContactPoint2D> contacts;
    Vec2 relativeVelocity;
};

// Asked again before each side is told, because a handler that has just run may have destroyed or
// disabled either collider.
bool Live2D(const Ref<Collider2D>& c) {
    return c && !c->IsDestroyed() && c->ActiveAndEnabled();
}

template <class F>
void Tell2D(Collider2D& c, const char* hook, F&& call) {
    std::vector<Object*> hearers{&c.Host()};
    // The body's object hears too, so a script beside the body learns of contacts on child
    // colliders. The host comparison keeps a collider on the body's own object from being told
    // twice.
    if (Rigidbody2D* r = c.AttachedRigidbody(); r && &r->Host() != &c.Host()) hearers.push_back(&r->Host());
    for (Object* o : hearers) {
        std::vector<Ref<Component>> listeners;
        // References to the components are gathered before any handler runs, since a handler may
        // add or remove components and shift the indices. The checks in the next loop then skip
        // those destroyed or disabled in the meantime.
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
    // The event is stored from a's side. With sign -1, a normal of (0, 1) towards a becomes (0,
    // -1) towards b, and a relative velocity of (3, 0) becomes (-3, 0).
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
    // This covers Exit as well: a pair that ended because a collider was destroyed or switched off
    // raises no callback.
    if (!Live2D(e.a) || !Live2D(e.b)) return;
    tell(e.a, e.b, 1.f);
    tell(e.b, e.a, -1.f);
}

// Collects candidates only, as Box2D compares bounding boxes here. A fixture whose shape has
// several children can be reported more than once.
struct FixtureGather : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

}  // namespace

// Builds the pairs touching now, compares them with pairs_ from the previous call, and delivers
// the difference. Solid pairs come from Box2D's contact list, trigger pairs from queries of their
// own.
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
        // Ordering by id gives a pair the same key whichever fixture Box2D calls A. If A has id 7
        // and B id 3, they swap, and the normal from 7 to 3 already points towards the first
        // collider, so the sign becomes 1.
        if (a->state_->id > b->state_->id) std::swap(a, b), sign = 1;
        // Colliders that touch through several fixtures share one entry, and their contact points
        // pile up in it.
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
                    // With triggers 4 and 9, only the pass for 4 records the pair, as (4, 9). A
                    // trigger against a solid keeps the trigger first whatever the ids, so (9, 4)
                    // can occur too.
                    if (other->IsTrigger() && o.id < s.id) continue;  // two triggers meet once
                    if ((s.body && s.body == o.body) || RelatedInPlane(t->Host(), other->Host())) continue;
                    auto movingBody = [](const Rigidbody2D* r) { return r && r->BodyType() != BodyType2D::Static; };
                    // One side needs a non-static body or a set moved flag, otherwise the pair
                    // isn't tested.
                    if (!movingBody(s.body) && !movingBody(o.body) && !s.moved && !o.moved) continue;
                    const auto key = std::make_pair(s.id, o.id);
                    if (now.count(key)) continue;
                    bool touching = false;
                    // Overlapping boxes don't prove contact, so the shapes themselves are tested,
                    // child by child, until one pair overlaps.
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
    // A pair missing from this step ends. It has no contact points left, and its relative velocity
    // is the last one recorded.
    for (auto& [key, pair] : pairs_)
        if (!now.count(key)) events.push_back({Phase2D::Exit, pair.a, pair.b, pair.trigger, {}, pair.relativeVelocity});
    // The new pairs are stored before any handler runs, and the loop below reads only the local
    // event list, so handlers can't disturb the comparison.
    pairs_ = std::move(now);
    for (const Event2D& e : events) Deliver(e);
}

}  // namespace engine::detail
