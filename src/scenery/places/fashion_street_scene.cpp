// Fashion Street: a pink and lilac parade of boutiques under bunting, with a skyline of fancy rooftops
// behind and balloons and hats floating by.
#include "engine/scene/object.hpp"
#include "hub/decor/parrallax.hpp"
#include "scenery/places/more_streets.hpp"
#include "scenery/places/street_pieces.hpp"
#include "scenery/places/street_scene.hpp"

namespace knickets::scenery {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using kit::Tone;

namespace fashion_street {
constexpr float BUNTING_HEIGHT = 4.7f;
constexpr float BUNTING_DEPTH = -1.2f;  // strung behind the shops, so the toppers stand in front
constexpr float SKYLINE_DEPTH = -9;
constexpr float SHOP_GAP = 2.3f;  // from a shop's middle to the gap beside it

/// Rooftops with turrets and a dome, as one outline, right to left on screen (from +x to -x).
std::vector<Vec2> Skyline(float halfWidth) {
    std::vector<Vec2> top;
    for (float x = halfWidth; x > -halfWidth; x -= 6) {
        top.insert(top.end(), {{x, 0},
                               {x, 3.5f},
                               {x - 1, 4.4f},
                               {x - 2, 3.5f},
                               {x - 2, 2.6f},
                               {x - 3.5f, 2.6f},
                               {x - 4, 3.4f},
                               {x - 4.75f, 3.9f},
                               {x - 5.5f, 3.4f},
                               {x - 5.5f, 2.2f}});
    }
    top.push_back({-halfWidth, 0});
    return top;
}

void Dress(const StreetSet& s) {
    const float half = s.width / 2;
    engine::Object& skyline =
        OutlineShape(s.set, "Skyline", Skyline(half), Color::Hex("#e9c6f2"), {0, 0, SKYLINE_DEPTH});
    skyline.Add<ParrallaxChild>();
    // From beside the first shop to beside the last, a string a shop long at a time.
    for (float x = s.firstX + SHOP_GAP; x > s.lastX - SHOP_GAP; x -= 2 * SHOP_GAP)
        Bunting(s.set, {x, BUNTING_HEIGHT, BUNTING_DEPTH}, {x - 2 * SHOP_GAP, BUNTING_HEIGHT, BUNTING_DEPTH},
                {Tone::Pink, Tone::Grape, Tone::Lemon, Tone::Mint});
    Drifter(s.set, "Goods/balloon.png", {0, 6.2f, -3.5f}, 1.0f, 0.35f, half, true);
    Drifter(s.set, "Goods/sun-hat.png", {8, 5.6f, -2.5f}, 0.8f, 0.5f, half, false);
    Drifter(s.set, "Goods/ribbon-bow.png", {-6, 6.6f, -4}, 0.7f, 0.25f, half, true);
}
}  // namespace fashion_street

void BuildFashionStreetScene(engine::Scene& scene) {
    StreetMood mood;
    mood.sky = Color::Hex("#f6d9f4");
    mood.hills = Color::Hex("#f3b8dc");
    mood.pavement = kit::Colours(Tone::Grape).tint;
    mood.kerb = kit::Colours(Tone::Grape).main;
    mood.parallax = true;
    mood.dress = fashion_street::Dress;
    BuildStreetScene(
        scene, {Scenes::FashionStreet, "street-fashion", mood, {{6, {-1.2f, 2.8f, 1.1f}}, {7, {-9.5f, 0, 0.6f}}}},
        {
            {Scenes::MatchThree, "Wardrobe Match", Tone::Sky, {"dress", "scarf", "handbag"}, "matchthree-topper"},
            {Scenes::MemoryMatch,
             "Mirror Mirror",
             Tone::Pink,
             {"ribbon-bow", "mirror", "lipstick"},
             "memorymatch-topper"},
            {Scenes::ShelfRunner, "Shelf Dash", Tone::Lemon, {"handbag", "purse", "shoe"}, "shelfrunner-topper"},
            {Scenes::FashionBoutique, "Boutique", Tone::Grape, {"dress", "sun-hat", "scarf"}, "fashionboutique-topper"},
        },
        {"tee", "cap", "socks"});
}

}  // namespace knickets::scenery
