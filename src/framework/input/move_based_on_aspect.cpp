/*
 * Chooses one of four set positions from the screen's width over height when the object is
 * enabled.
 */
#include "framework/input/move_based_on_aspect.hpp"

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

namespace aspect_detail {
constexpr float TOLERANCE = 0.000001f;  // relative

// The tolerance lets a ratio that rounding left just above its class still count as that class.
bool AtMost(float aspect, float threshold) {
    return aspect <= threshold || std::abs(aspect - threshold) <= TOLERANCE * threshold;
}
}  // namespace aspect_detail
using namespace aspect_detail;

void MoveBasedOnAspect::OnEnable() {
    const engine::Vec2 screen = engine::Input::ScreenSize();
    if (screen.y > 0) PlaceFor(screen.x / screen.y);
}

void MoveBasedOnAspect::PlaceFor(float aspect) {
    const std::pair<float, engine::Vec3> classes[] = {
        {1.7777778f, sixteenByNinePos}, {1.6f, sixteenByTenPos}, {1.5f, threeByTwoPos}, {1.3333334f, fourByThreePos}};
    // Later classes are narrower and win.
    for (const auto& [threshold, position] : classes) {
        // Each class that holds the aspect overwrites the one before: 1.5 passes 16:9, 16:10 and
        // 3:2 but not 4:3, so threeByTwoPos stays.
        if (!AtMost(aspect, threshold)) continue;
        if (useLocalPos)
            Xform().SetLocalPosition(position);
        else
            Xform().SetPosition(position);
    }
}

}  // namespace knickets
