#include "minigames/arcade/glazelle/glazelle_scene.hpp"

#include <array>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "minigames/arcade/glazelle/glazelle_character.hpp"
#include "minigames/arcade/glazelle/glazelle_controller.hpp"
#include "minigames/arcade/glazelle/glazelle_set.hpp"
#include "minigames/arcade/glazelle/rolling_donut.hpp"
#include "minigames/common/round_look.hpp"
#include "minigames/common/stage_camera.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::glazelle {

using namespace engine;
using kit::Tone;

namespace {
constexpr float RUNNER_X = -4;
constexpr float RUNNER_HEIGHT = 1.7f;
constexpr Vec3 RUNNER_BOX{0.7f, 1.3f, 0.6f};
constexpr float PHYSICS_STEP = 0.02f;  // seconds: a round's physics step, over which a jump's force acts
constexpr float JUMP_SPEED = 8;        // world units per second off the floor: clears one or two doughnuts
constexpr float DOUBLE_JUMP_SPEED = 8.5f;
constexpr float DONUT_RADIUS = 0.45f;
constexpr float THICKNESS = 0.22f;  // world units, front to back
// A doughnut starts this far right of the runner: at its rolling speeds it is just short of the runner
// a second later, when the first round's lesson freezes it.
constexpr float SPAWN_AHEAD = 15.8f;
constexpr float MIN_ROLL = 11.5f, MAX_ROLL = 12.5f;  // world units per second
// The lesson's speech bubble covers the bottom of the screen, the counter's front: the run happens above it.
constexpr Vec3 CAMERA_AT{RUNNER_X + 6.6f, 2.9f, -12.5f};
constexpr Vec3 CAMERA_LOOK{RUNNER_X + 6.6f, -0.3f, 0};
constexpr float CAMERA_FOV = 44;

constexpr std::array<const char*, 3> DONUTS{"Goods/glazed-ring.png", "Goods/berry-ring.png", "Goods/mint-ring.png"};
constexpr std::array<const char*, 4> RUNNERS{"2-001", "2-073", "3-001", "2-018"};

Object& Shadow(Object& parent, float width) {
    Object& o = parent.AddChild("Shadow");
    auto& blob = o.Add<BlobShadow>();
    blob.size = {width, width * 0.4f};
    blob.groundHeight = 0;
    return o;
}

void Roller(RollingDonut& donut) {
    donut.minRollSpeed = MIN_ROLL;
    donut.maxRollSpeed = MAX_ROLL;
    donut.pointX = RUNNER_X;
    donut.minX = RUNNER_X - 6;
    donut.minZ = -6;
}

/// A picture with some thickness: a short disc behind it, and the picture again on its back, so a
/// doughnut knocked sideways shows its edge rather than vanishing into a line.
void Thick(Object& o, const char* picture, float radius, Color edge) {
    Object& disc = o.AddChild("Edge");
    disc.transform.SetLocalEuler({90, 0, 0});
    auto& r = disc.Add<MeshRenderer>();
    r.mesh = Mesh::Cylinder(radius * 0.86f, THICKNESS, 28);
    r.material = Material::Create(edge);
    Sticker(o, "Art", picture, {0, 0, -THICKNESS / 2 - 0.01f}, radius * 2.3f);
    Object& back = Sticker(o, "Back", picture, {0, 0, THICKNESS / 2 + 0.01f}, radius * 2.3f);
    back.transform.SetLocalEuler({0, 180, 0});
}

RollingDonut& MakeDonut(const char* picture, Vec3 at, Quat rotation) {
    Object& o = SceneManager::Active().CreateRoot("Donut");
    o.tag = ROLLING_DONUT_TAG;
    o.transform.SetPosition(at);
    o.transform.SetRotation(rotation);
    auto& body = o.Add<Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    // The solid part is a child: the runner tells a doughnut by its tagged parent.
    Object& solid = o.AddChild("DonutCollider");
    solid.Add<SphereCollider>().SetRadius(DONUT_RADIUS * 0.9f);
    Thick(o, picture, DONUT_RADIUS, kit::Colours(Tone::Peach).main);
    auto& donut = o.Add<RollingDonut>();
    Roller(donut);
    donut.shadowProjector = Shadow(o, DONUT_RADIUS * 2);
    return donut;
}

GlazelleCharacter& MakeRunner(const char* id, Vec3 at) {
    Object& o = SceneManager::Active().CreateRoot("Runner");
    o.tag = "Player";
    o.transform.SetPosition(at);
    auto& body = o.Add<Rigidbody>();
    body.SetMass(1);
    auto& box = o.Add<BoxCollider>();
    box.SetSize(RUNNER_BOX);
    box.SetCenter({0, RUNNER_BOX.y / 2, 0});
    Object& figure = kit::Figure(o, id, {0, 0, 0}, RUNNER_HEIGHT);
    if (Object* art = figure.Find("Rig/Art")) art->transform.SetLocalEuler({0, 0, 0});
    Animator* animator = kit::FigureAnimator(figure);
    if (animator) animator->controller = RunnerController();
    auto& runner = o.Add<GlazelleCharacter>();
    runner.jumpForce = JUMP_SPEED * body.Mass() / PHYSICS_STEP;
    runner.doubleJumpForce = DOUBLE_JUMP_SPEED * body.Mass() / PHYSICS_STEP;
    runner.jumpSounds = {AudioClip::Load("Audio/Effects/runner-jump"),
                         AudioClip::Load("Audio/Effects/runner-jump-high"),
                         AudioClip::Load("Audio/Effects/runner-boing")};
    runner.hitSounds = {AudioClip::Load("Audio/Effects/runner-bonk"), AudioClip::Load("Audio/Effects/runner-oof")};
    if (animator) runner.characterAnimator = *animator;
    runner.characterRigidBody = body;
    return runner;
}

Object& Point(Object& parent, const char* name, Vec3 at) {
    Object& o = parent.AddChild(name);
    o.transform.SetPosition(at);
    return o;
}

void Round(GlazelleController& c) {
    DressRound(c, {.game = Scenes::Glazelle,
                   .howTo = {"IntroText/Glazelle1", "IntroText/Glazelle2", "IntroText/Glazelle3"},
                   .host = RendererCharacter::Sucrette,
                   .inGame = RendererCharacter::Sucrette,
                   .tune = "glazelle",
                   .whistle = false});
    c._pointSfx = AudioClip::Load("Audio/Effects/donut-point");
    c.plusOnePrefab = MakePlusOne;
    for (const char* id : RUNNERS)
        c.characterPrefabs.push_back([id](Vec3 at) -> GlazelleCharacter& { return MakeRunner(id, at); });
    for (const char* picture : DONUTS)
        c.rollingDonutPrefabs.push_back(
            [picture](Vec3 at, Quat rotation) -> RollingDonut& { return MakeDonut(picture, at, rotation); });
}

}  // namespace

void BuildGlazelleScene(Scene& scene) {
    Camera& camera = StageCamera(scene, CAMERA_AT, CAMERA_LOOK, kit::Colours(Tone::Peach).tint);
    camera.fieldOfView = CAMERA_FOV;
    StageSun(scene, {40, -20, 0});

    BuildBakerySet(scene.CreateRoot("Set"), RUNNER_X + SPAWN_AHEAD);

    Object& ground = scene.CreateRoot(GROUND_COLLIDER);
    auto& floor = ground.Add<BoxCollider>();
    floor.SetSize({80, 1, 8});
    floor.SetCenter({0, -0.5f, 0});

    Object& controllerObject = scene.CreateRoot("GlazelleController");
    auto& controller = controllerObject.Add<GlazelleController>();
    Round(controller);

    Object& points = scene.CreateRoot("Points");
    controller.characterSpawn = Point(points, "CharacterSpawn", {RUNNER_X - 1.5f, 0, 0});
    controller.characterStartPos = Point(points, "CharacterStart", {RUNNER_X, 0, 0});
    controller.plusOneSpawn = Point(points, "PlusOneSpawn", {RUNNER_X + 0.6f, RUNNER_HEIGHT + 0.2f, 0});
    controller.donutSpawnPoints = {Point(points, "DonutSpawn", {RUNNER_X + SPAWN_AHEAD, DONUT_RADIUS, 0})};

    // The one bonus coin: it rolls in among the doughnuts, never solid, and pays as it passes.
    Object& coinObject = scene.CreateRoot("RollingCoin");
    Thick(coinObject, "Goods/bonus-coin.png", DONUT_RADIUS * 0.95f, kit::Colours(Tone::Lemon).shade);
    auto& coin = coinObject.Add<RollingDonut>();
    Roller(coin);
    coin.isCoin = true;
    coin.shadowProjector = Shadow(coinObject, DONUT_RADIUS * 2);
    Object& sparkle = scene.CreateRoot("CoinSparkle");
    kit::Sparkles(sparkle, {0, 0, 0}, 0.6f, 0);
    sparkle.SetActive(false);
    coin.collectParticle = sparkle;
    controller.rollingCoinPrefab = coin;
}

}  // namespace knickets::glazelle
