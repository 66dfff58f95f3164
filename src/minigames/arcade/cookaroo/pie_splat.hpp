#pragma once
// A missed pie on the screen: it splats, its topping slides down, and the splat fades away.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class SpriteRenderer;
}

namespace knickets::cookaroo {

class PieSplat : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> mainSplat;
    engine::Ref<engine::SpriteRenderer> slidingSplat;
    engine::Ref<engine::SpriteRenderer> iceCream;
    float splatTime = 0.15f;  // seconds
    float fadeTime = 1.2f;
    float slideTime = 1.4f;
    float slideDistance = 0.6f;
    float slideScaleAdd = 1.2f;
    int numberOfLayers = 3;  // sorting orders one splat uses

    void SetColor(engine::Color color);
    void SetLayerOrderOffset(int offset);

    void Start() override;

private:
    engine::Routine Splat();
};

}  // namespace knickets::cookaroo
