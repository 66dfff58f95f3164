#pragma once
// Small touch and feedback visuals for trying things out: a "missed" cross that rises and fades, and a
// marker that shows whether the finger is down.
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/graphic.hpp"

namespace knickets {

class MissCross : public engine::Component {
public:
    static constexpr float RISE = 2;  // world units
    static constexpr float RISE_SECONDS = 1.5f;
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float SHOWN_SECONDS = 0.3f;  // between fading in and fading out

    void Start() override;

private:
    engine::Routine Show();
    void Rise();  // one frame after it starts
};

class TapOnTapO : public engine::Component {
public:
    engine::Ref<engine::Object> touchOn;
    engine::Ref<engine::Object> touchOff;

    void Update() override;
};

}  // namespace knickets
