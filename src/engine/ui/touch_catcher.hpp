#pragma once
// Takes pointer hits over its rectangle and draws nothing: a tap-anywhere area, or a shield that
// keeps taps off what lies below a popup.
#include "engine/ui/graphic.hpp"

namespace engine {

class TouchCatcher : public Graphic {
public:
    void Populate(UiMesh& mesh) override {
        mesh.Clear();
        mesh.texture = nullptr;
    }
};

}  // namespace engine
