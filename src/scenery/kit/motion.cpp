/*
 * Both movers rewrite the local position on every Update: Bob from the place Start saved, Drift
 * from wherever the object is now.
 */
#include "scenery/kit/motion.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/scene/transform.hpp"

namespace knickets::kit {

using engine::Time;

void Bob::Start() {
    base_ = Xform().LocalPosition();
}

void Bob::Update() {
    // Phase counts in whole cycles, so 0.5 is half a wave ahead.
    const float wave = std::sin((Time::RealNow() * speed_ + phase_) * glm::two_pi<float>());
    // The sine becomes 0 to 1, so a positive height only lifts the object above its base.
    Xform().SetLocalPosition(base_ + engine::Vec3{0, height_ * (0.5f + 0.5f * wave), 0});
}

void Drift::Update() {
    engine::Vec3 p = Xform().LocalPosition();
    p.x += speed_ * Time::UnscaledDelta();
    if (speed_ > 0 && p.x > to_) p.x = from_;
    // Moving left, the ends swap roles; `from_` must be the smaller x either way.
    if (speed_ < 0 && p.x < from_) p.x = to_;
    Xform().SetLocalPosition(p);
}

}  // namespace knickets::kit
