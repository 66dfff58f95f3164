#pragma once
// The player's candy bag along the bottom of the shop. It follows the finger sideways from wherever the
// finger went down, and after a fish it shakes, locked, and spits a dead fish back out.
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AnimationClip;
class Animator;
class Object;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace knickets::candy_shop {

inline constexpr const char* LOCK_TRIGGER = "Lock";

class CandyBag : public engine::Component {
public:
    float moveSpeed = 12;  // world units per second
    float xBounds = 2.4f;  // the bag's x stays within -xBounds .. +xBounds
    /// Spat out after a fish; each has a 3D body and waits inactive.
    std::vector<engine::Ref<engine::Object>> deadFish;
    /// The shake after a fish; its length is how long the bag stays locked.
    std::shared_ptr<const engine::AnimationClip> lockAnim;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> particles;

    bool locked = false;
    float startX = 0, touchStartX = 0, targetX = 0;  // world x

    void LockBag();
    void PlayParticles();
    void ReturnToCentre() { targetX = 0; }
    bool IsLocked() const { return locked; }

    void Wake() override;
    void Update() override;

private:
    void FollowFinger();
    engine::Routine ThrowFishLater();
    engine::Routine UnlockLater();
    engine::Routine ReclaimFish(engine::Ref<engine::Object> fish);
    void ThrowFish(engine::Object& fish);

    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace knickets::candy_shop
