/*
 * Supplies the look of the pie kitchen: a backdrop of simple blocks and cut-out pictures, one
 * animation controller for the cooks, and functions that create a splat or a burst in the active
 * scene. The backdrop is laid out from BACK_Z towards the camera. The controller and
 * CookarooKnicket meet through the trigger names, and the clip timings have to agree with the
 * waits in that class's routines. Bursts are destroyed after a fixed time.
 */
#include "minigames/arcade/cookaroo/cookaroo_set.hpp"

#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "minigames/arcade/cookaroo/cookaroo_knicket.hpp"
#include "minigames/arcade/cookaroo/pie_splat.hpp"
#include "minigames/common/rig_clip.hpp"
#include "minigames/common/swaying_bunting.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/motion.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::cookaroo {

using namespace engine;
using kit::Tone;

namespace {
using kit::Block;
// The front of the stage is 4.4 nearer, at z 1.8, so places with z between 3.1 and 3.9 stand on
// it, clear of the counter, whose front is near 5.05.
constexpr float BACK_Z = 6.2f;
constexpr float STAGE_WIDTH = 26;
constexpr float TILE = 0.8f;
constexpr float SPLAT_SIZE = 1.35f;  // world units, a few steps from the camera
// The drip draws at 100, the splat at 101 and the topping at 102, before orderOffset is applied.
constexpr int SPLAT_BASE_ORDER = 100;
constexpr float EFFECT_SECONDS = 3;  // scaled: past the longest burst

// The camera looks along +z here, so sprites keep their own facing (-z) and need no turn.
Object& Sticker(Object& parent, const char* name, const std::string& picture, Vec3 at, float height) {
    Object& o = kit::Cutout(parent, name, picture, at, height);
    o.transform.SetLocalEuler({0, 0, 0});
    return o;
}

void Tiles(Object& set) {
    // The wall's front face is at z 6.1 and the tiles are 0.04 thick around 6.08, so their faces
    // stand just in front of it and do not flicker against it.
    Block(set, "Wall", Mesh::Box({STAGE_WIDTH, 12, 0.2f}), kit::Paper(), {0, 4, BACK_Z});
    int row = 0;
    for (float y = -0.6f; y < 9.4f; y += TILE, ++row) {
        int col = 0;
        for (float x = -STAGE_WIDTH / 2; x < STAGE_WIDTH / 2; x += TILE, ++col)
            if ((row + col) % 2 == 0)
                Block(set, "Tile", Mesh::Box({TILE * 0.96f, TILE * 0.96f, 0.04f}), kit::Colours(Tone::Peach).tint,
                      {x + TILE / 2, y + TILE / 2, BACK_Z - 0.12f});
    }
}

void Stage(Object& set) {
    // Centred half its thickness down, so the top is at y 0, where the cooks stand.
    Block(set, "Floor", Mesh::Box({STAGE_WIDTH, 0.3f, 4.4f}), kit::Colours(Tone::Lemon).main,
          {0, -0.15f, BACK_Z - 2.2f});
    Block(set, "Lip", Mesh::RoundedBox({STAGE_WIDTH, 0.4f, 0.4f}, 0.12f, 4), kit::Colours(Tone::Lemon).shade,
          {0, -0.2f, BACK_Z - 4.4f});
    // The kitchen floor between the stage and the player, in big soft squares.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 16; ++j)
            Block(set, "FloorTile", Mesh::Box({1.3f, 0.1f, 1.3f}),
                  (i + j) % 2 ? kit::Colours(Tone::Mint).tint : kit::Colours(Tone::Mint).main,
                  {-10.4f + 1.4f * j, -0.75f, BACK_Z - 5.3f - 1.4f * i});
    // The kitchen counter behind the cooks, with the day's bakes on it.
    Block(set, "Counter", Mesh::RoundedBox({9, 1.1f, 0.9f}, 0.12f, 4), kit::Colours(Tone::Sky).main,
          {0, 0.55f, BACK_Z - 0.7f});
    // Runs from y 1.08 to 1.22, dipping 0.02 into the counter so no gap shows.
    Block(set, "CounterTop", Mesh::RoundedBox({9.2f, 0.14f, 1}, 0.06f, 3), kit::Paper(), {0, 1.15f, BACK_Z - 0.7f});
    const char* bakes[] = {"Goods/stew-pot.png",      "Goods/pie-stack.png",   "Goods/frying-pan.png",
                           "Goods/pie-shortcake.png", "Goods/noodle-bowl.png", "Goods/pie-cookie.png"};
    // Six bakes 1.44 apart run from -3.6 to 3.6, centred on the counter; another bake needs new
    // figures here.
    float x = -3.6f;
    for (const char* bake : bakes) {
        Sticker(set, "Bake", bake, {x, 1.55f, BACK_Z - 0.75f}, 0.7f);
        x += 1.44f;
    }
    SwayingBunting(set, {0, 4.3f, BACK_Z - 1.5f}, {.halfSpan = 6, .spacing = 0.75f, .flagRadius = 0.3f, .sag = 0.01f});
}

std::shared_ptr<const AnimationClip> Clip(const char* name, float length, bool loop, RigKeys rise, RigKeys squash,
                                          RigKeys arm) {
    // The cook throws with the right arm; the left one stays down.
    return RigClip(name, length, loop,
                   RigMotion{.lift = std::move(rise), .squash = std::move(squash), .armRight = std::move(arm)});
}

}  // namespace

std::shared_ptr<const AnimatorController> CookController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto idle = Clip("Idle", 2.4f, true, {}, {{0, Vec3{1}}, {1.2f, Vec3{0.975f, 1.035f, 1}}, {2.4f, Vec3{1}}}, {});
        // The first and last keys match so the loop has no jerk; two hops of 0.09 fit in each 0.52
        // seconds.
        auto walk = Clip(
            "Walk", 0.52f, true,
            {{0, Vec3{0}}, {0.13f, Vec3{0, 0.09f, 0}}, {0.26f, Vec3{0}}, {0.39f, Vec3{0, 0.09f, 0}}, {0.52f, Vec3{0}}},
            {{0, Vec3{1.05f, 0.95f, 1}},
             {0.13f, Vec3{0.97f, 1.04f, 1}},
             {0.26f, Vec3{1.05f, 0.95f, 1}},
             {0.39f, Vec3{0.97f, 1.04f, 1}},
             {0.52f, Vec3{1.05f, 0.95f, 1}}},
            {});
        // The arm is at 130 at 0.15 seconds and swings through to -40 at 0.25; THROW_WIND_UP
        // releases the pie at 0.2, between the two.
        auto toss =
            Clip("Throw", 0.5f, false, {{0, Vec3{0}}, {0.2f, Vec3{0, 0.1f, 0}}, {0.5f, Vec3{0}}},
                 {{0, Vec3{1}}, {0.15f, Vec3{1.08f, 0.92f, 1}}, {0.25f, Vec3{0.94f, 1.08f, 1}}, {0.5f, Vec3{1}}},
                 {{0, Vec3{0}}, {0.15f, Vec3{0, 0, 130}}, {0.25f, Vec3{0, 0, -40}}, {0.5f, Vec3{0}}});
        // CookarooKnicket::Jump triggers this at take-off and again LANDING_SECONDS before
        // touching down, so the second run still has 0.15 seconds to go on the ground.
        auto jump =
            Clip("Jump", 0.4f, false, {}, {{0, Vec3{1.1f, 0.9f, 1}}, {0.15f, Vec3{0.9f, 1.12f, 1}}, {0.4f, Vec3{1}}},
                 {{0, Vec3{0}}, {0.15f, Vec3{0, 0, 70}}, {0.4f, Vec3{0}}});
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger(THROW_TRIGGER).AddTrigger(WALK_START_TRIGGER).AddTrigger(IDLE_TRIGGER).AddTrigger(JUMP_TRIGGER);
        auto& base = c->AddLayer("Base");
        base.AddState("Idle", idle);
        base.AddState("Walk", walk);
        // One-shot states go back to Idle at their end, which suits a cook whom ThrowPieIE has
        // already stopped.
        base.AddState("Throw", toss).AddTransition("Idle").ExitTime(1);
        base.AddState("Jump", jump).AddTransition("Idle").ExitTime(1);
        // ToSelf lets a trigger restart the state it is in, as when a strolling cook turns round
        // and WalkStart fires again during Walk.
        base.AddAnyStateTransition("Idle").When(IDLE_TRIGGER).ToSelf();
        base.AddAnyStateTransition("Walk").When(WALK_START_TRIGGER).ToSelf();
        base.AddAnyStateTransition("Throw").When(THROW_TRIGGER).ToSelf();
        base.AddAnyStateTransition("Jump").When(JUMP_TRIGGER).ToSelf();
        return c;
    }();
    return controller;
}

void BuildKitchenSet(Object& set) {
    Tiles(set);
    Stage(set);
}

void MakeSplat(Vec3 at, Color colour, int orderOffset) {
    Object& o = SceneManager::Active().CreateRoot("PieSplat");
    o.transform.SetPosition(at);
    auto& splat = o.Add<PieSplat>();
    auto sprite = [&](const char* name, const char* picture, Vec3 offset, float size, int order) -> SpriteRenderer& {
        Object& child = Sticker(o, name, picture, offset, size);
        auto& r = *child.Get<SpriteRenderer>();
        r.sortingOrder = SPLAT_BASE_ORDER + order;
        return r;
    };
    splat.slidingSplat = sprite("Drip", "Interface/pie-drip.png", {0.12f, -0.25f, 0}, SPLAT_SIZE * 0.45f, 0);
    splat.mainSplat = sprite("Splat", "Interface/pie-splat.png", {0, 0, 0}, SPLAT_SIZE, 1);
    splat.iceCream = sprite("Topping", "Goods/pie-ice-cream.png", {-0.05f, 0.1f, -0.01f}, SPLAT_SIZE * 0.4f, 2);
    splat.slideDistance = 0.5f;
    // Read after Sticker has sized the drip, so the stretch is 60 percent of its actual scale
    // whatever SPLAT_SIZE is.
    splat.slideScaleAdd = splat.slidingSplat->Host().transform.LocalScale().y * 0.6f;
    splat.slideTime = 1;
    splat.SetColor(colour);
    splat.SetLayerOrderOffset(orderOffset);
}

// The burst gets a root of its own, so it does not depend on the pie that called for it staying
// active.
void MakePuff(Vec3 at) {
    Object& root = SceneManager::Active().CreateRoot("Puff");
    kit::Sparkles(root, at, 0.3f, 0.5f);
    Destroy(root, EFFECT_SECONDS);
}

void MakeBonusBurst(Vec3 at) {
    Object& root = SceneManager::Active().CreateRoot("BonusBurst");
    kit::Confetti(root, at, 0.06f);
    kit::Sparkles(root, at, 0.4f, 0.6f);
    Destroy(root, EFFECT_SECONDS);
}

}  // namespace knickets::cookaroo
