/*
 * Builds the scenery around the doors. BuildHouse stacks the fixed blocks, from hills and walls to
 * roof, windows and pavement, while BuildEvening adds flat cutouts, two endless tweens and a leaf
 * particle system. Both take the house width and share the wall and roof heights, so a change to
 * one of those carries through to the parts measured from it. Blocks are placed by their middles,
 * hence the halved sizes in the sums.
 */
#include "minigames/puzzle/trick_or_treat/trick_or_treat_set.hpp"

#include "engine/anim/tween.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_rig.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::trick_or_treat {

using namespace engine;
using kit::Tone;

namespace {
constexpr float WALL_HEIGHT = 5.2f;
// The wall runs from here to 2.0, which tucks its top 0.05 behind the roof's lower edge at 1.95.
constexpr float WALL_BOTTOM = -3.2f;
constexpr float WALL_Z = -0.45f;  // the wall's front face is at the doors' plane
// The ledge is 0.22 thick and fills -0.79 to -0.57, between the lower doors' tops at -1.1 and the
// upper doors' feet at -0.55.
constexpr float LEDGE_Y = -0.68f;
constexpr float ROOF_Y = 1.95f;  // the eaves
constexpr float OWL_BOB = 0.08f;
constexpr float OWL_SECONDS = 1.4f;
constexpr float LEAF_RATE = 1.6f;  // a second

void Walls(Object& set, float width) {
    kit::Block(set, "Wall", Mesh::Box({width, WALL_HEIGHT, 0.9f}), kit::Colours(Tone::Peach).tint,
               {0, WALL_BOTTOM + WALL_HEIGHT / 2, WALL_Z});
    // Timber bands and a ledge between the floors.
    kit::Block(set, "Ledge", Mesh::RoundedBox({width + 0.3f, 0.22f, 0.5f}, 0.08f, 3), kit::Colours(Tone::Peach).shade,
               {0, LEDGE_Y, 0.1f});
    // Nine beams make eight equal bays, with one beam on each end of the wall. At a width of 10.4
    // they stand 1.3 apart. Their faces come 0.02 in front of the wall, which keeps the two
    // surfaces from flickering through each other.
    for (int i = 0; i <= 8; ++i)
        kit::Block(set, "Beam", Mesh::Box({0.14f, WALL_HEIGHT - 0.4f, 0.06f}), kit::Colours(Tone::Peach).main,
                   {-width / 2 + width * static_cast<float>(i) / 8, WALL_BOTTOM + WALL_HEIGHT / 2, -0.01f});
}

void Roof(Object& set, float width) {
    kit::Block(set, "Roof", Mesh::RoundedBox({width + 0.8f, 0.9f, 1.2f}, 0.2f, 4), kit::Colours(Tone::Grape).shade,
               {0, ROOF_Y + 0.45f, -0.2f});
    // Sixteen equal slots across the eaves with a scallop in the middle of each, hence the added
    // half. At a width of 10.4 the slots are about 0.69 wide and the row runs from -5.16 to 5.16.
    for (int i = 0; i < 16; ++i) {
        const Color c = i % 2 ? kit::Colours(Tone::Grape).main : kit::Colours(Tone::Grape).tint;
        Object& tile = kit::Block(
            set, "Scallop", Mesh::Sphere(0.36f, 14), c,
            {-(width + 0.6f) / 2 + (width + 0.6f) * (static_cast<float>(i) + 0.5f) / 16, ROOF_Y - 0.05f, 0.35f});
        tile.transform.SetLocalScale({1, 0.6f, 0.4f});
    }
    kit::Block(set, "Chimney", Mesh::RoundedBox({0.6f, 1.2f, 0.6f}, 0.08f, 3), kit::Colours(Tone::Peach).shade,
               {width * 0.32f, ROOF_Y + 1.1f, -0.4f});
}

void Windows(Object& set, float width) {
    // Tall lit windows at either end of both floors.
    for (int row = 0; row < 2; ++row) {
        for (float side : {-1.f, 1.f}) {
            const float x = side * (width / 2 - 0.4f);
            const float bottom = row == 0 ? -2.5f : 0.05f;
            kit::Block(set, "WindowFrame", Mesh::RoundedBox({0.6f, 1.1f, 0.1f}, 0.12f, 3),
                       kit::Colours(Tone::Grape).main, {x, bottom + 0.55f, 0.0f});
            // The pane is smaller than its frame and 0.03 further forward, so the frame shows as a
            // rim around it instead of covering it.
            kit::Block(set, "WindowGlow", Mesh::RoundedBox({0.44f, 0.92f, 0.1f}, 0.1f, 3),
                       kit::Colours(Tone::Lemon).tint, {x, bottom + 0.55f, 0.03f});
        }
    }
}

// The top of the slab lies exactly at WALL_BOTTOM, so the house stands on it. The extra 12 units
// carry the street 6 past either side of the house.
void Pavement(Object& set, float width) {
    kit::Block(set, "Pavement", Mesh::Box({width + 12, 1.4f, 3}), kit::Colours(Tone::Grape).tint,
               {0, WALL_BOTTOM - 0.7f, 0.5f});
    kit::Block(set, "Kerb", Mesh::RoundedBox({width + 12, 0.16f, 0.3f}, 0.05f, 3), kit::Colours(Tone::Grape).main,
               {0, WALL_BOTTOM - 0.05f, 1.8f});
}

}  // namespace

void BuildHouse(Object& set, float width) {
    // Low autumn hills far behind the house.
    kit::Block(set, "Hills", Mesh::RoundedBox({width + 14, 3, 1}, 1.2f, 6), Color::Hex("#e8a77c"), {0, -2.2f, -6});
    Walls(set, width);
    Roof(set, width);
    Windows(set, width);
    Pavement(set, width);
}

void BuildEvening(Object& root, float width) {
    // Pumpkins at either end of the house and a garland of leaves under the roof.
    for (float side : {-1.f, 1.f}) {
        kit::Cutout(root, "Pumpkin", "Goods/pumpkin-lamp.png", {side * (width / 2 + 0.6f), WALL_BOTTOM + 0.4f, 0.6f},
                    0.8f);
        kit::Cutout(root, "Pumpkin", "Goods/pumpkin-lamp.png", {side * (width / 2 + 1.3f), WALL_BOTTOM + 0.3f, 0.9f},
                    0.6f);
    }
    // Dividing by 10 for 11 leaves puts the first and the last right at the two ends of the house.
    for (int i = 0; i < 11; ++i) {
        Object& leaf = kit::Cutout(root, "GarlandLeaf", "Goods/autumn-leaf.png",
                                   {-width / 2 + width * static_cast<float>(i) / 10, ROOF_Y - 0.38f, 0.5f}, 0.36f);
        // This replaces the whole rotation, so the half turn about y has to be given along with
        // the tilt, which alternates from leaf to leaf.
        leaf.transform.SetLocalEuler({0, 180, i % 2 ? 18.f : -18.f});
    }
    Object& moon = kit::Cutout(root, "Moon", "Goods/harvest-moon.png", {-width * 0.12f, ROOF_Y + 1.3f, -2}, 1.2f);
    // The target is a full scale and not a factor, so it is worked out from the size the cutout
    // already has. The yoyo loop swells the moon by 6% and back without end.
    Tween::Scale(moon, moon.transform.LocalScale() * 1.06f, 2.2f, Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // An owl keeps watch from the roof, bobbing.
    Object& owl = kit::Cutout(root, "Owl", "Goods/night-owl.png", {width * 0.18f, ROOF_Y + 1.25f, 0.3f}, 0.8f);
    // The tween takes a height to reach, so the bob is added to where the owl already stands.
    Tween::MoveY(owl, owl.transform.Position().y + OWL_BOB, OWL_SECONDS, Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // Leaves drift down across the whole evening.
    Object& wind = root.AddChild("FallingLeaves");
    wind.transform.SetLocalPosition({0, 1.5f, 1.2f});
    auto& fx = wind.Add<ParticleSystem>();
    fx.sprite = Sprites::Get("Goods/autumn-leaf.png");
    fx.loop = true;
    fx.duration = 4;
    // With lives of 5 to 7 seconds this keeps about ten leaves in the air once the flow has
    // settled.
    fx.rateOverTime = LEAF_RATE;
    fx.shape = ParticleSystem::Shape::Sphere;  // born all over the view, so the air is never empty
    fx.shapeRadius = width / 2 + 2;
    fx.startLifetime = {5, 7};
    fx.startSpeed = {0.3f, 0.6f};
    fx.startSize = {0.18f, 0.32f};
    fx.startRotation = {0, 360};
    fx.angularVelocity = {-70, 70};
    fx.gravityModifier = 0.012f;
    // Leaves grow in over the first tenth of their life and shrink away over the last, so none
    // pops in or out in plain view.
    fx.sizeOverLifetime.keys = {{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}};
}

}  // namespace knickets::trick_or_treat
