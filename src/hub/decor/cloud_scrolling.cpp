#include "hub/decor/cloud_scrolling.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

void CloudScrolling::Update() {
    engine::Vec3 at = Xform().Position();
    // Left is +x: the street cameras look along -z.
    const bool towardsPlus = _direction == Direction::Left;
    at.x += (towardsPlus ? _speed : -_speed) * engine::Time::Delta();
    if (towardsPlus && at.x > _xLimit) at.x = -_xLimit;
    if (!towardsPlus && at.x < -_xLimit) at.x = _xLimit;
    Xform().SetPosition(at);
}

}  // namespace knickets
