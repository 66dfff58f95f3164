// Vacation Street: a seaside promenade on warm sand, the sea glittering behind it with sailing boats,
// palms between the shops and a big sun overhead.
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "hub/decor/parrallax.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/places/more_streets.hpp"
#include "scenery/places/street_pieces.hpp"
#include "scenery/places/street_scene.hpp"

namespace knickets::scenery {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using kit::Tone;

namespace vacation_street {
constexpr float SEA_DEPTH = -3.2f;
constexpr float SEA_TOP = 1.5f;
// Measured from SEA_TOP, so the water ends at about y = -2, below the pavement.
constexpr float SEA_FALL = 3.5f;  // how far the water reaches down behind the shops
constexpr float WAVE = 0.12f;
constexpr float SUN_DEPTH = -12;

/// The sea's top edge: gentle waves, right to left on screen.
std::vector<Vec2> Waves(float halfWidth) {
    std::vector<Vec2> top;
    int i = 0;
    // Heights alternate between 1.38 and 1.62, starting low, with a point every 0.8 units from +x
    // to -x. The last point can stop short of the far end by less than one step.
    for (float x = halfWidth; x >= -halfWidth; x -= 0.8f) top.push_back({x, SEA_TOP + (i++ % 2 ? WAVE : -WAVE)});
    return top;
}

/// An island far out: a low hump in the outline's box.
std::vector<Vec2> Island(float w, float h) {
    // Five points from +x to -x with the base at y = 0. The shoulders differ a little, so the hump
    // is not symmetrical: for 7 by 1.4 they are 0.98 and 1.05 high.
    return {{w / 2, 0}, {w * 0.3f, h * 0.7f}, {0, h}, {-w * 0.3f, h * 0.75f}, {-w / 2, 0}};
}

// Runs after the shops are built but before the camera exists. The parallax layers made here get
// their master later, when BuildStreetScene searches the scene for them.
void Dress(const StreetSet& s) {
    const float half = s.width / 2;
    OutlineBand(s.set, "Sea", Waves(half), kit::Colours(Tone::Sky).main, kit::Colours(Tone::Sky).shade, SEA_FALL,
                {0, 0, SEA_DEPTH});
    // The islands and the sun are parallax layers; the sea is not, so they slide against it as the
    // street scrolls.
    OutlineShape(s.set, "Island", Island(7, 1.4f), Color::Hex("#8fd6a0"), {5, SEA_TOP - 0.2f, SEA_DEPTH - 2})
        .Add<ParrallaxChild>();
    OutlineShape(s.set, "FarIsland", Island(5, 0.9f), Color::Hex("#a9dcc0"), {-9, SEA_TOP - 0.2f, SEA_DEPTH - 3})
        .Add<ParrallaxChild>();
    kit::Sparkles(s.set, {0, SEA_TOP - 0.4f, SEA_DEPTH + 0.2f}, 3.5f, 0);  // the sun on the water
    // Sea, sailboat, canoe and sparkles each stand 0.05 to 0.1 in front of the one before, so no
    // two share a plane. The drifters wrap at the ends of the set.
    Drifter(s.set, "Goods/sailboat.png", {3, SEA_TOP + 0.35f, SEA_DEPTH + 0.1f}, 1.1f, 0.3f, half, true);
    Drifter(s.set, "Goods/canoe.png", {-8, SEA_TOP + 0.1f, SEA_DEPTH + 0.15f}, 0.6f, 0.45f, half, false);
    Drifter(s.set, "Goods/small-plane.png", {0, 7.2f, -6}, 0.9f, 0.8f, half, false);

    engine::Object& sun = s.set.AddChild("Sun");
    sun.transform.SetLocalPosition({2, 7.5f, SUN_DEPTH});
    auto& disc = sun.Add<engine::MeshRenderer>();
    disc.mesh = engine::Mesh::Sphere(1.4f);
    disc.material = engine::Material::Create(kit::Colours(Tone::Lemon).main, false);
    sun.Add<ParrallaxChild>();
    // Half a shop step, 2.3, puts each palm midway between shops. Four shops need five palms, at x
    // = 9.2, 4.6, 0, -4.6 and -9.2, so the loop's end must follow the number of shops below.
    for (int i = 0; i <= 4; ++i) kit::Cutout(s.set, "Palm", "Goods/palm.png", {s.ShopX(i) + 2.3f, 1.1f, -0.5f}, 2.4f);
}
}  // namespace vacation_street

void BuildVacationStreetScene(engine::Scene& scene) {
    StreetMood mood;
    mood.sky = Color::Hex("#bfe9ff");
    mood.pavement = Color::Hex("#ffe9b0");
    mood.kerb = kit::Colours(Tone::Lemon).main;
    mood.hillsShown = false;
    // The kit's trees would stand in the same gaps as the palms.
    mood.trees = false;
    mood.parallax = true;
    mood.dress = vacation_street::Dress;
    // The plan takes a copy of the mood, so it must be complete by now. Shops are listed from
    // screen left to right, and each prop stands in the gap after the shop with the same index,
    // here at x = 4.6, 0 and -4.6.
    BuildStreetScene(
        scene, {Scenes::VacationStreet, "street-vacation", mood, {{10, {3.4f, 2.8f, 1.1f}}, {11, {-8.6f, 0.1f, 2.7f}}}},
        {
            {Scenes::SledGame, "Snow Slide", Tone::Sky, {"sled", "skis", "snowflake"}, "sledgame-topper"},
            {Scenes::Surfing, "Surf Shack", Tone::Mint, {"sunglasses", "shell", "tropical-fish"}, "surfing-topper"},
            {Scenes::JetGame, "Jet Set", Tone::Peach, {"small-plane", "rocket", "compass"}, "jetgame-topper"},
            {Scenes::LuggageStack,
             "Luggage Stack",
             Tone::Lemon,
             {"luggage", "camera", "world-map"},
             "luggagestack-topper"},
        },
        {"beach-umbrella", "sandals", "shaved-ice"});
}

}  // namespace knickets::scenery
