#pragma once
// Puts an object where it suits the screen's shape, each time it is switched on: the narrowest of
// 16:9, 16:10, 3:2 and 4:3 that still holds the screen decides. Wider screens keep the scene's place.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class MoveBasedOnAspect : public engine::Component {
public:
    bool useLocalPos = false;
    engine::Vec3 fourByThreePos{0}, threeByTwoPos{0}, sixteenByTenPos{0}, sixteenByNinePos{0};

    void OnEnable() override;
    /// Applies the rule for a given aspect (width / height).
    void PlaceFor(float aspect);
};

}  // namespace knickets
