/*
 * Runs one pooled candy through its falls. Initialize readies it for a new drop, EnterBag marks it
 * as caught, and FixedUpdate holds its speed and spin in range. The isInBag flag and the collision
 * group change together, and Initialize must undo both because the same object falls again and
 * again.
 */
#include "minigames/arcade/candy_shop/candy.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/candy_shop/candy_constants.hpp"

namespace knickets::candy_shop {

using namespace engine;

namespace {
constexpr int IN_BAG_GROUP = -1;  // a collision group: sweets in it pass through one another
}

void Candy::Wake() {
    Body();
}

// Found on first use and then kept, so Initialize works whether or not Wake has run. The host must
// carry a Rigidbody2D.
Rigidbody2D& Candy::Body() {
    if (!body_) body_ = Host().Get<Rigidbody2D>();
    return *body_;
}

void Candy::Initialize(bool isWanted, Vec3 startPos, float spinSpeed, float drag) {
    Host().SetActive(true);
    Host().transform.SetPosition(startPos);
    Rigidbody2D& body = Body();
    body.SetVelocity({0, 0});
    body.SetAngularVelocity(spinSpeed);
    body.SetLinearDrag(drag);
    isInBag = false;
    if (auto* collider = Host().Get<Collider2D>()) collider->SetCollisionGroup(0);
    if (candyGlow) {
        const bool glow = isWanted || group == CandyGroup::Coin || group == CandyGroup::Fish;
        candyGlow->SetActive(glow);
    }
}

void Candy::EnterBag() {
    isInBag = true;
    if (auto* collider = Host().Get<Collider2D>()) collider->SetCollisionGroup(IN_BAG_GROUP);
}

void Candy::FixedUpdate() {
    Rigidbody2D& body = Body();
    const Vec2 velocity = body.Velocity();
    // Direction is kept and only the length is cut: (3, -6), about 6.7 long, becomes about (2.24,
    // -4.47).
    if (glm::length(velocity) > CandyMovement::MaxVelocity)
        body.SetVelocity(glm::normalize(velocity) * CandyMovement::MaxVelocity);

    float spin = body.AngularVelocity();
    if (std::abs(spin) > CandyMovement::MaxAngularVelocity)
        spin = spin > 0 ? CandyMovement::MaxAngularVelocity : -CandyMovement::MaxAngularVelocity;
    // Falling candy always tumbles; a caught one may settle. No spin at all turns the negative way.
    if (!isInBag && std::abs(spin) < CandyMovement::MinAngularVelocity) {
        // A spin of 5 becomes something from 20 to 24, so slow tumblers don't all turn alike.
        const float lively = CandyMovement::MinAngularVelocity * Random::Range(1.f, 1.2f);
        spin = spin > 0 ? lively : -lively;
    }
    body.SetAngularVelocity(spin);
}

}  // namespace knickets::candy_shop
