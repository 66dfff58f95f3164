#pragma once
// A street of shops in a row, the first at the screen's left, with trees between them, clouds over
// them, things on the pavement to poke, and figures strolling by. Each street brings its own mood:
// its sky and ground, its backdrop and whatever moves in it, and the lockets hidden in it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "framework/core/scenes.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/places/street_rig.hpp"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace knickets::scenery {

struct ShopRow {
    Scenes game;
    const char* title;
    kit::Tone tone;
    std::vector<std::string> goods;  // names under Goods/
    const char* topper;
};

/// The built set, for a street's own dressing.
struct StreetSet {
    engine::Object& set;
    float firstX;  // the first shop, at the screen's left
    float lastX;
    float width;  // of the whole set
    float ShopX(int i) const;
};

struct StreetMood {
    engine::Color sky = kit::SkyBlue();
    engine::Color hills = engine::Color::Hex("#9fe3a8");
    engine::Color pavement = kit::Colours(kit::Tone::Peach).tint;
    engine::Color kerb = kit::Colours(kit::Tone::Peach).main;
    engine::Color road = kit::Colours(kit::Tone::Grape).tint;
    engine::Color leaves = kit::Leaf();
    bool hillsShown = true;
    bool trees = true;
    bool clouds = true;
    bool parallax = false;                        // the backdrop's layers slide behind the shops as the street scrolls
    std::function<void(const StreetSet&)> dress;  // backdrop, moving things, decorations
};

struct LocketSpot {
    int id;  // hiding place, 0 to 11
    engine::Vec3 at;
};

struct StreetPlan {
    Scenes street;
    const char* tune;  // under Audio/Tunes
    StreetMood mood = {};
    std::vector<LocketSpot> lockets = {};
    StreetLook::ControllerMaker controller = nullptr;  // a plain street's when unset
};

void BuildStreetScene(engine::Scene& scene, const StreetPlan& plan, const std::vector<ShopRow>& shops,
                      const std::vector<std::string>& props);

}  // namespace knickets::scenery
