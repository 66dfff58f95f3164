#pragma once
// One falling thing: a sweet, the fish or a coin. It tumbles at a lively spin and never falls faster
// than a child can follow.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "minigames/arcade/candy_shop/candy_group.hpp"

namespace engine {
class Object;
class Rigidbody2D;
}  // namespace engine

namespace knickets::candy_shop {

class Candy : public engine::Component {
public:
    CandyGroup group = CandyGroup::Chocolate;
    /// Optional halo shown on the wanted sweet, the fish and coins.
    engine::Ref<engine::Object> candyGlow;
    /// Passed the bag's mouth, so the bag may keep it.
    bool isInBag = false;
    /// Past the mouth, sweets fall through one another: two side by side would otherwise wedge across
    /// the basket's rim and never drop in.
    void EnterBag();

    /// Drops the candy from `startPos`, spinning at `spinSpeed` degrees per second, slowed by `drag`.
    void Initialize(bool isWanted, engine::Vec3 startPos, float spinSpeed, float drag);
    engine::Rigidbody2D& Body();

    void Wake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace knickets::candy_shop
