/*
 * Reacts to sweets touching the bag and its surroundings: it lets them in, reports them, steers
 * them or bounces them. Each handler first looks for a Candy on the object or its parents, and the
 * three triggers ignore anything else.
 */
#include "minigames/arcade/candy_shop/candy_triggers.hpp"

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/candy_shop/candy.hpp"

namespace knickets::candy_shop {

using namespace engine;

namespace {
/// The candy of a collider, on its own object or its body's.
Candy* CandyOf(Collider2D& collider) {
    if (Candy* candy = collider.Host().GetInParent<Candy>()) return candy;
    return nullptr;
}
}  // namespace

void BagEntryTrigger::OnTriggerEnter2D(Collider2D& other) {
    Candy* candy = CandyOf(other);
    if (candy && candy->ActiveAndEnabled()) candy->EnterBag();
}

void OnCandyHit::OnTriggerEnter2D(Collider2D& other) {
    if (Candy* candy = CandyOf(other)) onCandyEnter.Raise(*candy);
}

void Vortex::OnTriggerEnter2D(Collider2D& other) {
    Candy* candy = CandyOf(other);
    if (!candy || candy->group == CandyGroup::Fish) return;
    const Vec3 from = candy->Host().transform.Position();
    const Vec3 to = Xform().Position();
    // Depth is left out and the speed is the same at any distance. A sweet exactly at the middle
    // is stopped, which avoids dividing by zero.
    const Vec2 towards{to.x - from.x, to.y - from.y};
    const float length = glm::length(towards);
    candy->Body().SetVelocity(length > 0 ? towards / length * vortexSpeed : Vec2{0});
}

void BounceScript::OnCollisionEnter2D(const Collision2D& collision) {
    Object* other = collision.Other();
    if (other) {
        if (const Candy* candy = other->GetInParent<Candy>(); candy && candy->isInBag) return;
    }
    Rigidbody2D* body = collision.rigidbody.Get();
    if (!body || collision.contacts.empty()) return;
    // The force is split among the contacts, so 30 over two contacts gives 15 each and the total
    // size does not grow with their number.
    const float share = bounceForce / static_cast<float>(collision.contacts.size());
    for (const ContactPoint2D& contact : collision.contacts)
        body->AddForceAtPosition(-share * contact.normal, contact.point);
}

}  // namespace knickets::candy_shop
