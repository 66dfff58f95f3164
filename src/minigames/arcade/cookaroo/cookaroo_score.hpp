#pragma once
// The "+1", "+2", "+3" that floats up from a tapped pie and fades.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Text;
}

namespace knickets::cookaroo {

class CookarooScore : public engine::Component {
public:
    float verticalSpeed = 1;  // units of its parent per second
    float fadeTime = 1;       // seconds
    engine::Ref<engine::Text> richText;
    float runTime = 2;  // seconds of life
    float randomX = 0;  // sideways speed: -1 or 0

    void Start() override;
    void Update() override;
};

}  // namespace knickets::cookaroo
