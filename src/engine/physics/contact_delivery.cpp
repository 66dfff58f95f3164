/*
 * Turns one contact event into hook calls for the listeners on both sides. Deliver picks the hook
 * by trigger flag and phase and tells side a first, then side b, with normals and relative
 * velocity reversed for b. Tell finds the objects that should hear it and calls their
 * CollisionHandler components through Faults::Guard. A hook can disable or destroy things, so
 * liveness is checked again before each side and each component.
 */
#include "engine/physics/contact_delivery.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"

namespace engine::detail {

namespace {

bool Live(const Ref<Collider>& c) {
    return c && !c->IsDestroyed() && c->ActiveAndEnabled();
}

// The collider's object hears it, and so does its body's object when that is another one.
std::vector<Object*> Hearers(Collider& c) {
    std::vector<Object*> hearers{&c.Host()};
    if (Rigidbody* r = c.AttachedRigidbody(); r && &r->Host() != &c.Host()) hearers.push_back(&r->Host());
    return hearers;
}

template <class F>
void Tell(Collider& c, const char* hook, F&& call) {
    for (Object* o : Hearers(c)) {
        // The list is taken before the first call, because a hook that adds or removes components
        // would shift the indices. The refs let the loop below skip a component that has gone
        // since.
        std::vector<Ref<Component>> listeners;
        for (int i = 0; i < o->ComponentCount(); ++i) listeners.emplace_back(&o->ComponentAt(i));
        for (const Ref<Component>& ref : listeners) {
            Component* component = ref.Get();
            if (!component || component->IsDestroyed() || !component->ActiveAndEnabled()) continue;
            // CollisionHandler is a mix-in that does not derive from Component, so it takes a
            // dynamic cast to find it.
            if (auto* handler = dynamic_cast<CollisionHandler*>(component))
                Faults::Guard(hook, [&] { call(*handler); });
        }
    }
}

// The event is written from side a's view, so a gets sign 1 and b gets -1: a normal of (0, 1, 0)
// reaches b as (0, -1, 0). Positions and separations are the same for both. Both refs must be
// live, since other is dereferenced.
Collision MakeCollision(const Ref<Collider>& self, const Ref<Collider>& other, const std::vector<ContactPoint>& points,
                        Vec3 relativeVelocity, float sign) {
    Collision collision;
    collision.thisCollider = self;
    collision.collider = other;
    collision.rigidbody = other->AttachedRigidbody();
    collision.relativeVelocity = relativeVelocity * sign;
    collision.contacts = points;
    for (ContactPoint& p : collision.contacts) p.normal *= sign;
    return collision;
}

}  // namespace

void Deliver(const ContactEvent& e) {
    // Either side being gone or disabled drops the event for both, Exit included.
    if (!Live(e.a) || !Live(e.b)) return;
    if (e.trigger) {
        auto tell = [&](const Ref<Collider>& hearer, const Ref<Collider>& other) {
            // Matters for the second call: the first side's hooks may have destroyed or disabled
            // either collider.
            if (!Live(hearer) || !Live(other)) return;
            Collider& o = *other;
            switch (e.phase) {
                case ContactPhase::Enter:
                    Tell(*hearer, "OnTriggerEnter", [&](auto& h) { h.OnTriggerEnter(o); });
                    break;
                case ContactPhase::Stay:
                    Tell(*hearer, "OnTriggerStay", [&](auto& h) { h.OnTriggerStay(o); });
                    break;
                case ContactPhase::Exit:
                    Tell(*hearer, "OnTriggerExit", [&](auto& h) { h.OnTriggerExit(o); });
                    break;
            }
        };
        tell(e.a, e.b);
        tell(e.b, e.a);
        return;
    }
    auto tell = [&](const Ref<Collider>& hearer, const Ref<Collider>& other, float sign) {
        if (!Live(hearer) || !Live(other)) return;
        // Built anew for each side, so flipping the normals for b does not touch the event's own
        // contacts.
        const Collision c = MakeCollision(hearer, other, e.contacts, e.relativeVelocity, sign);
        switch (e.phase) {
            case ContactPhase::Enter:
                Tell(*hearer, "OnCollisionEnter", [&](auto& h) { h.OnCollisionEnter(c); });
                break;
            case ContactPhase::Stay:
                Tell(*hearer, "OnCollisionStay", [&](auto& h) { h.OnCollisionStay(c); });
                break;
            case ContactPhase::Exit:
                Tell(*hearer, "OnCollisionExit", [&](auto& h) { h.OnCollisionExit(c); });
                break;
        }
    };
    tell(e.a, e.b, 1.f);
    tell(e.b, e.a, -1.f);
}

}  // namespace engine::detail
