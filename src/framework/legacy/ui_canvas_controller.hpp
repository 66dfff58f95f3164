#pragma once
// An older screen's animators: a quarter second after it first starts they play their first-load
// animation, then "CanvasActive" at each showing and "CloseMe" when the screen closes.
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class UI_Canvas_Controller : public engine::Component {
public:
    static constexpr float FIRST_LOAD_DELAY = 0.25f;  // seconds of game time
    bool finishLoading = false;

    void CloseAll();
    void Start() override;
    void OnEnable() override;

private:
    void FireOnAnimators(const char* trigger);
    engine::Routine FirstLoad();
};

}  // namespace knickets
