#include "minigames/runner/sled_game/sled_game_course.hpp"

#include <cmath>
#include <string>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/ray.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "minigames/runner/sled_game/sled.hpp"
#include "minigames/runner/sled_game/sled_game_pieces.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/motion.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::sled_game {

using namespace engine;
using kit::Tone;

namespace {
constexpr float GROUND_DEPTH = 60;     // world units of snow under the lowest point of a section
constexpr float APPROACH_LENGTH = 80;  // world units of level snow before the start
constexpr float CRUST = 1.1f;          // the bright top layer of the snow
constexpr float GIFT_RADIUS = 1.6f;
constexpr float GIFT_HEIGHT = 2.6f;
// Gifts hang this high over the snow (their centre, world units): a sled riding on the snow, or just
// sailing off a crest, passes under them; one jump lifts it through them. They hang where a sled that
// only rides stays on the snow (measured by riding every section).
constexpr float GIFT_OVER_SNOW = 11;
constexpr float HIGH_GIFT = 16;  // past a ramp: above the arc off the ramp, in reach of a jump from it
constexpr float ROCK_RADIUS = 1.7f;
constexpr float TREE_Z = 6;         // behind the course; the camera looks along +z
constexpr float PRESENT_Z = -0.5f;  // in front of the snow
const char* const GIFT_PICTURES[] = {"Goods/present.png", "Goods/gift-box.png", "Goods/party-cake.png"};

/// Gifts, rocks and markers take their touches but stay out of the rays that feel for the snow: the
/// sled's slope and the camera's look ahead read a gift under them as ground otherwise.
void KeepOutOfRays(Object& trigger) {
    trigger.layer = IGNORE_RAYCAST_LAYER;
}

const std::shared_ptr<Material>& SnowMaterial() {
    static const std::shared_ptr<Material> snow = Material::Create(Color{1, 1, 1, 1}, false);  // vertex colours
    return snow;
}

/// A strip from the surface down to `bottom`, facing the camera, in vertex colours.
std::shared_ptr<Mesh> SnowMesh(const std::vector<Vec2>& top, float bottom) {
    auto mesh = std::make_shared<Mesh>();
    auto band = [&](float upper, float lower, Color colour, float z) {
        for (size_t i = 0; i + 1 < top.size(); ++i) {
            const auto base = static_cast<uint32_t>(mesh->positions.size());
            const Vec2 a = top[i], b = top[i + 1];
            const float aLow = lower < -1e5f ? bottom : a.y - lower, bLow = lower < -1e5f ? bottom : b.y - lower;
            mesh->positions.insert(mesh->positions.end(), {Vec3{a.x, a.y - upper, z}, Vec3{b.x, b.y - upper, z},
                                                           Vec3{b.x, bLow, z}, Vec3{a.x, aLow, z}});
            for (int k = 0; k < 4; ++k) {
                mesh->normals.push_back({0, 0, -1});
                mesh->uvs.push_back({0, 0});
                mesh->colors.push_back(colour);
            }
            // Both faces, so the strip shows whichever way the camera's winding runs.
            mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base,
                                                       base + 2, base + 1, base, base + 3, base + 2});
        }
    };
    band(0, CRUST, Color{1, 1, 1, 1}, -0.02f);
    band(CRUST, -1e6f, Color::Hex("#eef4ff"), 0);  // shaded snow under the bright crust
    mesh->MarkChanged();
    return mesh;
}

struct Course {
    Object& root;
    SledGameSection& section;
    std::vector<Vec2> top;  // the surface, left to right, from the section's origin

    float HeightAt(float x) const {
        for (size_t i = 0; i + 1 < top.size(); ++i)
            if (x <= top[i + 1].x) {
                const float t = (x - top[i].x) / std::max(top[i + 1].x - top[i].x, 1e-3f);
                return Lerp(top[i].y, top[i + 1].y, t);
            }
        return top.back().y;
    }
};

/// Builds the ground from surface points; the first one is the section's entry, the last its exit.
Course Ground(Object& root, std::vector<Vec2> top) {
    auto& section = root.Add<SledGameSection>();
    Object& ground = root.AddChild("Snow");
    float lowest = top.front().y;
    for (Vec2 p : top) lowest = std::min(lowest, p.y);
    const float bottom = lowest - GROUND_DEPTH;
    std::vector<Vec2> outline = top;
    outline.push_back({top.back().x, bottom});
    outline.push_back({top.front().x, bottom});
    auto& polygon = root.Add<PolygonCollider2D>();
    polygon.SetPoints(outline);
    polygon.SetMaterial(0.05f, 0);  // snow: almost no grip
    section.groundCollider = polygon;
    section.ignorePointsBetween = {bottom + 1, std::numeric_limits<float>::max()};
    section.FixOrigin();
    root.tag = GROUND_TAG;
    root.layer = BACKGROUND_LAYER;
    auto& renderer = ground.Add<MeshRenderer>();
    renderer.mesh = SnowMesh(top, bottom);
    renderer.material = SnowMaterial();
    return {root, section, std::move(top)};
}

/// A downhill run with rolls: `length` long, falling `drop`, `bumps` humps of `bumpHeight`. Ends flat and
/// the humps are round at the top and bottom, so no kink throws the sled.
std::vector<Vec2> Slope(float length, float drop, int bumps, float bumpHeight, int pointsPerUnit = 1) {
    std::vector<Vec2> top;
    const int n = std::max(2, static_cast<int>(length * static_cast<float>(pointsPerUnit) / 3));
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // Smooth in and out, so that sections meet flat-ish and without a kink.
        const float fall = drop * (t - std::sin(2 * 3.14159f * t) / (2 * 3.14159f));
        const float hump = bumpHeight * (1 - std::cos(2 * 3.14159f * t * static_cast<float>(bumps))) / 2;
        top.push_back({length * t, -fall + hump});
    }
    return top;
}

void GiftGroup(Course& c, SledGameSection& section, const std::vector<Vec2>& spots) {
    Object& group = c.root.AddChild("Gifts");
    for (Vec2 at : spots) {
        Object& gift = group.AddChild("Gift");
        gift.transform.SetLocalPosition({at.x, c.HeightAt(at.x) + at.y, PRESENT_Z});
        KeepOutOfRays(gift);
        auto& trigger = gift.Add<CircleCollider2D>();
        trigger.SetRadius(GIFT_RADIUS);
        trigger.SetTrigger(true);
        auto& candy = gift.Add<SledGameCandy>();
        for (const char* picture : GIFT_PICTURES) {
            Object& art = kit::Cutout(gift, "Present", picture, {0, -GIFT_HEIGHT / 2, 0}, GIFT_HEIGHT);
            art.transform.SetLocalEuler({0, 0, 0});  // cut-outs face a street camera; this one looks along +z
            art.Add<kit::Bob>(0.25f, 1.4f, at.x);
            candy.candies.push_back(art);
        }
    }
    section.giftSections.push_back(group);
}

void Rock(Course& c, float x) {
    Object& rock = c.root.AddChild("SkiRock");
    const float y = c.HeightAt(x);
    rock.transform.SetLocalPosition({x, y + ROCK_RADIUS * 0.4f, PRESENT_Z});
    KeepOutOfRays(rock);
    auto& hit = rock.Add<CircleCollider2D>();
    hit.SetRadius(ROCK_RADIUS * 0.8f);
    hit.SetTrigger(true);
    auto& r = rock.Add<MeshRenderer>();
    r.mesh = Mesh::Sphere(ROCK_RADIUS, 10);
    r.material = Material::Create(kit::Colours(Tone::Grape).shade, false);
    Object& cap = rock.AddChild("Cap");
    cap.transform.SetLocalPosition({0, ROCK_RADIUS * 0.55f, -0.3f});
    cap.transform.SetLocalScale({1, 0.45f, 1});
    auto& snowCap = cap.Add<MeshRenderer>();
    snowCap.mesh = Mesh::Sphere(ROCK_RADIUS * 0.8f, 10);
    snowCap.material = Material::Create(kit::Paper(), false);
    // A hop off the top when the sled comes down on it from the air.
    Object& top = c.root.AddChild("SkiRockTop");
    top.transform.SetLocalPosition({x, y + ROCK_RADIUS * 1.6f, PRESENT_Z});
    KeepOutOfRays(top);
    auto& box = top.Add<BoxCollider2D>();
    box.SetSize({ROCK_RADIUS * 2.2f, 0.8f});
    box.SetTrigger(true);
}

void Trees(Course& c, int count, uint32_t seed) {
    const float length = c.top.back().x;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = length * (static_cast<float>(i) + 0.3f + static_cast<float>(seed % 40) / 100) / count;
        const float height = 5 + static_cast<float>(seed >> 8 & 7);
        kit::Tree(c.root, {x, c.HeightAt(x) - 0.5f, TREE_Z}, height);
    }
}

/// Level snow behind the start line, so the first view has no edge of the world in it.
void Approach(Object& root) {
    Object& approach = root.AddChild("Approach");
    approach.tag = GROUND_TAG;
    approach.layer = BACKGROUND_LAYER;
    const std::vector<Vec2> top{{-APPROACH_LENGTH, 0}, {0, 0}};
    const float bottom = -GROUND_DEPTH;
    approach.Add<PolygonCollider2D>().SetPoints({top[0], top[1], {0, bottom}, {-APPROACH_LENGTH, bottom}});
    auto& renderer = approach.Add<MeshRenderer>();
    renderer.mesh = SnowMesh(top, bottom);
    renderer.material = SnowMaterial();
}

void StartSection(Object& root) {
    std::vector<Vec2> top{{0, 0}, {12, 0}, {24, -0.3f}};
    for (Vec2 p : Slope(60, 18, 0, 0)) top.push_back({24 + p.x + 3, p.y - 0.3f});
    Course c = Ground(root, std::move(top));
    Approach(root);
    GiftGroup(c, c.section, {{50, GIFT_OVER_SNOW}, {70, GIFT_OVER_SNOW}});
    Trees(c, 4, 7);
}

void RollingHills(Object& root) {
    Course c = Ground(root, Slope(110, 30, 3, 4));
    GiftGroup(c, c.section, {{86, GIFT_OVER_SNOW}, {100, GIFT_OVER_SNOW}});
    GiftGroup(c, c.section, {{93, GIFT_OVER_SNOW}});
    Trees(c, 5, 11);
}

void Kicker(Object& root) {
    // Down, up a ramp that throws the sled high, then a long landing slope.
    std::vector<Vec2> top;
    for (Vec2 p : Slope(40, 14, 0, 0)) top.push_back(p);
    top.push_back({48, -12.5f});
    top.push_back({54, -9.5f});
    top.push_back({58, -7});
    for (Vec2 p : Slope(60, 26, 0, 0)) top.push_back({62 + p.x, -9 + p.y});
    Course c = Ground(root, std::move(top));
    GiftGroup(c, c.section, {{62, HIGH_GIFT}});
    GiftGroup(c, c.section, {{66, HIGH_GIFT + 1}});
    Trees(c, 4, 23);
}

void RockRun(Object& root) {
    Course c = Ground(root, Slope(100, 24, 1, 2));
    Rock(c, 55);
    GiftGroup(c, c.section, {{25, GIFT_OVER_SNOW}, {45, GIFT_OVER_SNOW}});
    GiftGroup(c, c.section, {{35, GIFT_OVER_SNOW}});
    Trees(c, 4, 31);
}

void BigDrop(Object& root) {
    std::vector<Vec2> top{{0, 0}, {14, -1}, {22, -3}};
    for (Vec2 p : Slope(70, 40, 0, 0)) top.push_back({26 + p.x, -3.5f + p.y});
    Course c = Ground(root, std::move(top));
    GiftGroup(c, c.section, {{30, GIFT_OVER_SNOW}, {38, GIFT_OVER_SNOW}});
    GiftGroup(c, c.section, {{34, GIFT_OVER_SNOW}});
    Trees(c, 5, 41);
}

void EndSection(Object& root) {
    std::vector<Vec2> top;
    for (Vec2 p : Slope(40, 10, 0, 0)) top.push_back(p);
    top.push_back({60, -10});
    top.push_back({300, -10});  // the run-out, well past where the sled stops
    Course c = Ground(root, std::move(top));
    Object& noJump = root.AddChild("DisableJumpTrigger");
    noJump.transform.SetLocalPosition({30, c.HeightAt(30) + 6, 0});
    KeepOutOfRays(noJump);
    auto& box = noJump.Add<BoxCollider2D>();
    box.SetSize({2, 30});
    box.SetTrigger(true);
    Object& finish = root.AddChild("EndGameTrigger");
    finish.transform.SetLocalPosition({62, -4, 0});
    KeepOutOfRays(finish);
    auto& line = finish.Add<BoxCollider2D>();
    line.SetSize({2, 30});
    line.SetTrigger(true);
    // The finish banner: two poles and bunting.
    for (float x : {60.f, 70.f}) {
        Object& pole = root.AddChild("Pole");
        pole.transform.SetLocalPosition({x, -10 + 4, 1});
        auto& r = pole.Add<MeshRenderer>();
        r.mesh = Mesh::Box({0.4f, 8, 0.4f});
        r.material = Material::Create(kit::Colours(Tone::Pink).shade, false);
    }
    Object& banner = root.AddChild("Banner");
    banner.transform.SetLocalPosition({65, -3, 1});
    auto& flag = banner.Add<MeshRenderer>();
    flag.mesh = Mesh::Quad({10.4f, 2});
    flag.material = Material::Create(kit::Colours(Tone::Lemon).main, false);
    c.section.giftSections.clear();
    Trees(c, 8, 53);
}
}  // namespace

TemplateBuilder StartSectionTemplate() {
    return StartSection;
}

TemplateBuilder EndSectionTemplate() {
    return EndSection;
}

std::vector<TemplateBuilder> RandomSectionTemplates() {
    return {RollingHills, Kicker, RockRun, BigDrop};
}

TemplateBuilder GiftSparkleTemplate() {
    return [](Object& root) { kit::Sparkles(root, {0, 0, -1}, 2.5f, 1.2f); };
}

}  // namespace knickets::sled_game
