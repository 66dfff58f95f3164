/*
 * Builds the shop around the run, the runner's animations and the floating "+1". BuildBakerySet
 * stacks plain shapes and flat pictures in layers of depth: the camera looks in from negative z,
 * so the wall stands at 5, the counter's front at -1.6, and a smaller z is nearer the viewer.
 * RunnerController hands out one shared state machine, driven by trigger names, so its strings
 * must agree with the ones GlazelleCharacter fires. MakePlusOne works on the screen instead, and
 * needs the effects overlay and a main camera.
 */
#include "minigames/arcade/glazelle/glazelle_set.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/round/ui_in_game_effects.hpp"
#include "minigames/arcade/glazelle/point_pop_up.hpp"
#include "minigames/common/rig_clip.hpp"
#include "minigames/common/swaying_bunting.hpp"
#include "scenery/kit/motion.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::glazelle {

using namespace engine;
using kit::Tone;

namespace {
using kit::Block;
constexpr float WALL_Z = 5;
constexpr float SET_WIDTH = 40;
constexpr float STRIPE = 0.9f;
constexpr float TILE = 1.3f;
constexpr float FLIP_SECONDS = 0.45f;
constexpr int FLIP_KEYS = 8;
constexpr float FLIP_MIDDLE = 0.7f;  // world units from the runner's feet to its middle

// Stripes are one STRIPE wide and start two apart, so the paper wall shows between them. The
// wall's front face is at 5 - 0.1 = 4.9, and a stripe 0.04 thick centred at 4.88 lies right
// against it.
void Wall(Object& set) {
    Block(set, "Wall", Mesh::Box({SET_WIDTH, 14, 0.2f}), kit::Paper(), {0, 5, WALL_Z});
    int i = 0;
    for (float x = -SET_WIDTH / 2; x < SET_WIDTH / 2; x += STRIPE * 2, ++i)
        Block(set, "Stripe", Mesh::Box({STRIPE, 14, 0.04f}), kit::Colours(i % 2 ? Tone::Pink : Tone::Peach).tint,
              {x + STRIPE / 2, 5, WALL_Z - 0.12f});
    // A skirting of icing along the bottom of the wall, scalloped.
    Block(set, "Skirting", Mesh::Box({SET_WIDTH, 1.1f, 0.1f}), kit::Colours(Tone::Pink).main,
          {0, 0.55f, WALL_Z - 0.2f});
    // The discs sit on the skirting's top edge, 0.55 + 1.1 / 2 = 1.1. With radius 0.4 and a step
    // of 0.8 they just touch, which makes the scallops.
    for (float x = -SET_WIDTH / 2; x < SET_WIDTH / 2; x += 0.8f) {
        Object& drop = Block(set, "Drip", Mesh::Cylinder(0.4f, 0.08f, 20), kit::Colours(Tone::Pink).main,
                             {x, 1.1f, WALL_Z - 0.22f});
        drop.transform.SetLocalEuler({90, 0, 0});
    }
}

void Shelves(Object& set) {
    const char* rows[2][6] = {{"Goods/glazed-ring.png", "Goods/croissant.png", "Goods/berry-ring.png",
                               "Goods/custard-cup.png", "Goods/mint-ring.png", "Goods/glazed-ring.png"},
                              {"Goods/berry-ring.png", "Goods/mint-ring.png", "Goods/custard-cup.png",
                               "Goods/glazed-ring.png", "Goods/croissant.png", "Goods/berry-ring.png"}};
    const float heights[2] = {3.1f, 5.2f};
    for (int r = 0; r < 2; ++r) {
        const float y = heights[r];
        Block(set, "Shelf", Mesh::RoundedBox({13, 0.18f, 0.7f}, 0.06f, 3), kit::Colours(Tone::Sky).main,
              {1, y, WALL_Z - 0.5f});
        // Six bakes 2.1 apart run from x = -4.2 to 6.3, inside the shelf's span of -5.5 to 7.5.
        for (int i = 0; i < 6; ++i)
            Sticker(set, "Bake", rows[r][i], {-4.2f + 2.1f * i, y + 0.55f, WALL_Z - 0.6f}, 0.95f);
    }
}

// The slab's top is at y = 0, level with the top of the scene's ground collider, so the runner's
// feet meet what is drawn. In depth it spans 1.7 - 3.3 = -1.6 to 5, which ties it to FRONT_Z and
// WALL_Z.
void Floor(Object& set) {
    // The counter top, from the wall to the counter's front edge.
    Block(set, "Floor", Mesh::Box({SET_WIDTH, 0.4f, 6.6f}), kit::Colours(Tone::Lemon).tint, {0, -0.2f, 1.7f});
    // Lays every other square as on a chessboard and lets the slab's paler tint be the rest. Tiles
    // span y = 0 to 0.02, so their tops never share a plane with the slab and flicker.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 30; ++j)
            if ((i + j) % 2 == 0)
                Block(set, "FloorTile", Mesh::Box({TILE, 0.02f, TILE}), kit::Colours(Tone::Lemon).main,
                      {-19.5f + TILE * j, 0.01f, 4.4f - TILE * i});
}

void Counter(Object& set) {
    // The runner runs along the shop's long counter; its front fills the bottom of the screen.
    const kit::ToneColours& sky = kit::Colours(Tone::Sky);
    // FRONT_Z has to stay at the front edge of Floor's slab, or a gap or a step opens between top
    // and front.
    constexpr float FRONT_Z = -1.6f, DROP = 7;
    // Set back by half its thickness, which puts the front face exactly on FRONT_Z; the
    // decorations below are placed from there.
    Block(set, "CounterFront", Mesh::Box({SET_WIDTH, DROP, 0.3f}), sky.tint, {0, -DROP / 2, FRONT_Z + 0.15f});
    Block(set, "CounterLip", Mesh::RoundedBox({SET_WIDTH, 0.32f, 0.5f}, 0.12f, 4), kit::Paper(), {0, -0.12f, FRONT_Z});
    // Icing dripping over the edge, and a row of doughnut portholes along the front.
    for (float x = -SET_WIDTH / 2; x < SET_WIDTH / 2; x += 0.9f) {
        // The lip reaches down to -0.12 - 0.16 = -0.28 and stands further forward, so it hides the
        // top of each disc and the rest hangs out below as a drip.
        Object& drip = Block(set, "Icing", Mesh::Cylinder(0.42f, 0.06f, 20), kit::Colours(Tone::Pink).main,
                             {x, -0.35f, FRONT_Z - 0.05f});
        drip.transform.SetLocalEuler({90, 0, 0});
    }
    const char* treats[] = {"Goods/glazed-ring.png", "Goods/berry-ring.png", "Goods/mint-ring.png"};
    int i = 0;
    for (float x = -SET_WIDTH / 2 + 1.5f; x < SET_WIDTH / 2; x += 3, ++i) {
        Object& window =
            Block(set, "Porthole", Mesh::Cylinder(0.8f, 0.05f, 28), kit::Paper(), {x, -2.3f, FRONT_Z - 0.02f});
        window.transform.SetLocalEuler({90, 0, 0});
        // The porthole's face is at FRONT_Z - 0.045, so at FRONT_Z - 0.08 the picture lies just in
        // front of it. The three treats take turns by i % 3.
        Sticker(set, "Treat", treats[i % 3], {x, -2.3f, FRONT_Z - 0.08f}, 1.2f);
        for (float y : {-1.1f, -3.5f})
            Block(set, "Stripe", Mesh::Box({0.9f, 0.1f, 0.02f}), sky.main, {x, y, FRONT_Z - 0.02f});
    }
}

// `x` is where doughnuts start, 11.8 in the scene. They roll at z = 0 while the body's front is at
// 1.4 - 1.1 = 0.3, so they appear before the chute and never pass through the machine.
void Machine(Object& set, float x) {
    // The doughnut machine: the doughnuts come out of its chute at the right of the shop.
    const kit::ToneColours& pink = kit::Colours(Tone::Pink);
    Block(set, "Machine", Mesh::RoundedBox({3.2f, 3.4f, 2.2f}, 0.4f, 5), pink.main, {x + 1.2f, 1.7f, 1.4f});
    Block(set, "MachineTop", Mesh::RoundedBox({3.5f, 0.35f, 2.4f}, 0.15f, 3), kit::Paper(), {x + 1.2f, 3.5f, 1.4f});
    Object& chute = Block(set, "Chute", Mesh::Cylinder(0.75f, 0.2f, 28), pink.shade, {x - 0.4f, 0.8f, 0.25f});
    chute.transform.SetLocalEuler({90, 0, 0});
    Object& window =
        Block(set, "Window", Mesh::Cylinder(0.55f, 0.1f, 28), kit::Colours(Tone::Sky).tint, {x + 1.2f, 2.3f, 0.25f});
    window.transform.SetLocalEuler({90, 0, 0});
    Sticker(set, "InTheWindow", "Goods/glazed-ring.png", {x + 1.2f, 2.3f, 0.15f}, 0.8f).Add<kit::Bob>(0.06f, 0.7f, 0.f);
    Sticker(set, "Topper", "Goods/glazelle-topper.png", {x + 1, 4.6f, 1}, 1.9f).Add<kit::Bob>(0.08f, 0.4f, 0.3f);
}

// Builds the clips first, then the states and the transitions that use them. The looping clips,
// Idle and Walk, end on the keys they began with, so the loop has no visible jump.
std::shared_ptr<const AnimatorController> BuildRunnerController() {
    auto idle = RigClip("Idle", 1.2f, true, {}, {{0, Vec3{1}}, {0.6f, Vec3{0.96f, 1.05f, 1}}, {1.2f, Vec3{1}}}, {},
                        {{0, Vec3{0}}, {0.6f, Vec3{0, 0, 10}}, {1.2f, Vec3{0}}});
    auto jump =
        RigClip("Jump", 0.5f, false, {}, {{0, Vec3{0.9f, 1.15f, 1}}, {0.25f, Vec3{1.05f, 0.97f, 1}}, {0.5f, Vec3{1}}},
                {}, {{0, Vec3{0, 0, 0}}, {0.12f, Vec3{0, 0, 120}}, {0.5f, Vec3{0, 0, 100}}});
    // The second jump is a somersault about the runner's middle: the rig turns at the feet, so it shifts as
    // it turns to keep the middle still.
    RigKeys flipTurn, flipShift;
    // Nine keys make eight steps of 45 degrees, 0.056 s each. The shift follows a circle, so keys
    // at the two ends alone would not do.
    for (int k = 0; k <= FLIP_KEYS; ++k) {
        const float t = FLIP_SECONDS * static_cast<float>(k) / FLIP_KEYS;
        const float a = glm::radians(360.f * static_cast<float>(k) / FLIP_KEYS);
        flipTurn.push_back({t, Vec3{0, 0, 360.f * static_cast<float>(k) / FLIP_KEYS}});
        // Turning by a takes the middle from (0, m) to (-m sin a, m cos a), and this shift brings
        // it back to (0, m). At 90 degrees it is (0.7, 0.7), at 180 degrees (0, 1.4).
        flipShift.push_back({t, Vec3{FLIP_MIDDLE * std::sin(a), FLIP_MIDDLE * (1 - std::cos(a)), 0}});
    }
    auto flip =
        RigClip("DoubleJump", FLIP_SECONDS, false, flipShift, {{0, Vec3{0.9f, 1.1f, 1}}, {FLIP_SECONDS, Vec3{1}}},
                flipTurn, {{0, Vec3{0, 0, 150}}, {FLIP_SECONDS, Vec3{0, 0, 100}}});
    auto land =
        RigClip("Land", 0.3f, false, {}, {{0, Vec3{1.2f, 0.8f, 1}}, {0.15f, Vec3{0.95f, 1.05f, 1}}, {0.3f, Vec3{1}}},
                {}, {{0, Vec3{0, 0, 40}}, {0.3f, Vec3{0}}});
    // Used while the runner is off the floor, so it goes back to Jump at its end; the two ground
    // bumps below go back to Idle.
    auto bumpAir =
        RigClip("HitAir", 0.6f, false, {}, {{0, Vec3{1.15f, 0.85f, 1}}, {0.3f, Vec3{0.95f, 1.05f, 1}}, {0.6f, Vec3{1}}},
                {{0, Vec3{0}}, {0.15f, Vec3{0, 0, -25}}, {0.45f, Vec3{0, 0, 10}}, {0.6f, Vec3{0}}},
                {{0, Vec3{0, 0, 160}}, {0.6f, Vec3{0, 0, 60}}});
    auto bumpWobble = RigClip(
        "HitGround", 0.7f, false, {}, {{0, Vec3{1.2f, 0.82f, 1}}, {0.25f, Vec3{0.92f, 1.08f, 1}}, {0.7f, Vec3{1}}},
        {{0, Vec3{0}}, {0.1f, Vec3{0, 0, 18}}, {0.3f, Vec3{0, 0, -14}}, {0.5f, Vec3{0, 0, 7}}, {0.7f, Vec3{0}}},
        {{0, Vec3{0, 0, -40}}, {0.35f, Vec3{0, 0, 60}}, {0.7f, Vec3{0}}});
    auto bumpSpin =
        RigClip("HitGroundSpin", 0.7f, false, {{0, Vec3{0}}, {0.2f, Vec3{0, 0.25f, 0}}, {0.4f, Vec3{0}}},
                {{0, Vec3{1.15f, 0.85f, 1}}, {0.7f, Vec3{1}}},
                {{0, Vec3{0}}, {0.35f, Vec3{0, 0, -30}}, {0.7f, Vec3{0}}}, {{0, Vec3{0, 0, 90}}, {0.7f, Vec3{0}}});
    // Two hops to a loop, at 0.13 and 0.39 s: squashed when low, stretched when high. The last
    // list swings over and back once in the same time.
    auto walk = RigClip(
        "Walk", 0.52f, true,
        {{0, Vec3{0}}, {0.13f, Vec3{0, 0.09f, 0}}, {0.26f, Vec3{0}}, {0.39f, Vec3{0, 0.09f, 0}}, {0.52f, Vec3{0}}},
        {{0, Vec3{1.05f, 0.95f, 1}},
         {0.13f, Vec3{0.97f, 1.04f, 1}},
         {0.26f, Vec3{1.05f, 0.95f, 1}},
         {0.39f, Vec3{0.97f, 1.04f, 1}},
         {0.52f, Vec3{1.05f, 0.95f, 1}}},
        {}, {{0, Vec3{0, 0, 25}}, {0.26f, Vec3{0, 0, -25}}, {0.52f, Vec3{0, 0, 25}}});

    auto c = std::make_shared<AnimatorController>();
    // Matched by text: StartWalkAnim, StartJumpAnim and StartIdle on the runner fire "Walk",
    // "Jump" and "Idle", so a renamed trigger must change on both sides.
    for (const char* t : {"Jump", "DoubleJump", "Land", "Hit", "Walk", "Idle"}) c->AddTrigger(t);
    c->AddBool("Airborne").AddInt("RandomHit");
    auto& base = c->AddLayer("Base");
    base.AddState("Idle", idle);
    base.AddState("Jump", jump);
    // Exit time 1 means the end of the clip. The somersault falls back to Jump because the runner
    // is still in the air; Jump has no exit of its own and lasts until a trigger such as Land.
    base.AddState("DoubleJump", flip).AddTransition("Jump").ExitTime(1);
    base.AddState("Land", land).AddTransition("Idle").ExitTime(1);
    base.AddState("HitAir", bumpAir).AddTransition("Jump").ExitTime(1);
    base.AddState("HitGround", bumpWobble).AddTransition("Idle").ExitTime(1);
    base.AddState("HitGroundSpin", bumpSpin).AddTransition("Idle").ExitTime(1);
    base.AddState("Walk", walk);
    // ToSelf lets the trigger restart a clip that is already playing, so a repeated jump or bump
    // shows again from its start.
    base.AddAnyStateTransition("Jump").When("Jump").ToSelf();
    base.AddAnyStateTransition("DoubleJump").When("DoubleJump").ToSelf();
    base.AddAnyStateTransition("Land").When("Land").ToSelf();
    // The three answers to Hit shut each other out: Airborne picks this one, otherwise RandomHit
    // picks the wobble with 0 or the spin with 1. Any other RandomHit on the ground matches none
    // of them.
    base.AddAnyStateTransition("HitAir").When("Hit").When("Airborne").ToSelf();
    base.AddAnyStateTransition("HitGround")
        .When("Hit")
        .When("Airborne", ConditionMode::IfNot)
        .When("RandomHit", ConditionMode::Equals, 0)
        .ToSelf();
    base.AddAnyStateTransition("HitGroundSpin")
        .When("Hit")
        .When("Airborne", ConditionMode::IfNot)
        .When("RandomHit", ConditionMode::Equals, 1)
        .ToSelf();
    // Walk and Idle go without ToSelf, so asking again for the one that is playing does not start
    // its loop over.
    base.AddAnyStateTransition("Walk").When("Walk");
    base.AddAnyStateTransition("Idle").When("Idle");
    return c;
}

}  // namespace

// Clears whatever turn the cutout came with, so the picture stands square to its parent. The
// doughnuts need that too: their front and back pictures must lie parallel to the disc between
// them.
Object& Sticker(Object& parent, const char* name, const std::string& picture, Vec3 at, float height) {
    Object& o = kit::Cutout(parent, name, picture, at, height);
    o.transform.SetLocalEuler({0, 0, 0});
    return o;
}

// The bunting hangs at z = 4, in front of the shelves, whose front edge is at 4.5 - 0.35 = 4.15.
void BuildBakerySet(Object& set, float machineX) {
    Wall(set);
    Shelves(set);
    Floor(set);
    Counter(set);
    Machine(set, machineX);
    SwayingBunting(set, {1, 7.2f, WALL_Z - 1}, {.halfSpan = 9, .spacing = 0.8f, .flagRadius = 0.32f, .sag = 0.0075f});
}

// Built on the first call and kept until the program ends. The runners share it, so it is handed
// out const and must hold nothing that belongs to one runner.
std::shared_ptr<const AnimatorController> RunnerController() {
    static const std::shared_ptr<const AnimatorController> controller = BuildRunnerController();
    return controller;
}

// The rotation is ignored, as the "+1" lies flat on the screen. Without an overlay or a camera
// nothing is shown, and the point still counts.
void MakePlusOne(Vec3 at, Quat) {
    UI_InGameEffects* effects = UI_InGameEffects::Instance();
    const Camera* camera = Camera::Main();
    if (!effects || !camera) return;
    RectTransform& pop = kit::Element(effects->Host(), "PlusOne", {200, 90});
    // The world point is turned into a screen position once, here, when the "+1" is made.
    effects->AddChild(pop.Host(), Vec2(camera->WorldToScreen(at)));
    kit::Words(pop.Host(), "Words", "+1", 64, kit::Paper(), 6).outlineColor = kit::Colours(Tone::Pink).shade;
    pop.Host().Add<PointPopUp>();
}

}  // namespace knickets::glazelle
