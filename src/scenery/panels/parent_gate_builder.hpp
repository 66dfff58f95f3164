#pragma once
// The grown-ups' gate, built wherever a scene needs its own (the start scene, the settings).
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class Object;
}

namespace knickets {
class ParentGatePanel;
}

namespace knickets::scenery {

ParentGatePanel& BuildParentGatePanel(engine::Object& canvas);

/// What the gate asks about: plain colours a parent names at a glance, and shapes, each with its term.
struct GateChoices {
    std::vector<std::string> colourNames;
    std::vector<engine::Color> colours;
    std::vector<std::string> shapeNames;
    std::vector<engine::SpriteRef> shapeImages;
};
GateChoices TheGateChoices();

}  // namespace knickets::scenery
