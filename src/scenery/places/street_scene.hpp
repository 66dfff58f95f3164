#pragma once
// A street of shops in a row, the first at the screen's left, with trees between them, clouds over
// them, things on the pavement to poke, and figures strolling by.
#include <string>
#include <vector>

#include "framework/core/scenes.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/places/street_rig.hpp"

namespace engine {
class Scene;
}

namespace knickets::scenery {

struct ShopRow {
    Scenes game;
    const char* title;
    kit::Tone tone;
    std::vector<std::string> goods;  // names under Goods/
    const char* topper;
};

struct StreetPlan {
    Scenes street;
    const char* tune;  // under Audio/Tunes
};

void BuildStreetScene(engine::Scene& scene, const StreetPlan& plan, const std::vector<ShopRow>& shops,
                      const std::vector<std::string>& props);

}  // namespace knickets::scenery
