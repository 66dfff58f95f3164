/*
 * Builds the stage and wires it to the controller. Platform makes the gliding teddy with its
 * catching zone and hands the controller its catch effect, Round supplies the look and the bone
 * factory, and BuildBoneTossScene adds the floor, the two ends of the glide and the throwing
 * point. The rail and throw constants are shared between scenery and play, so that the drawn track
 * and the real glide stay together.
 */
#include "minigames/arcade/bone_toss/bone_toss_scene.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "minigames/arcade/bone_toss/bone.hpp"
#include "minigames/arcade/bone_toss/bone_toss_character_jump.hpp"
#include "minigames/arcade/bone_toss/bone_toss_controller.hpp"
#include "minigames/arcade/bone_toss/bone_toss_set.hpp"
#include "minigames/arcade/bone_toss/catch_burst.hpp"
#include "minigames/common/round_look.hpp"
#include "minigames/common/stage_camera.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/palette.hpp"

namespace knickets::bone_toss {

using namespace engine;
using kit::Tone;

namespace {
constexpr float RAIL_Z = -3.5f;
constexpr float RAIL_HALF = 3;  // the platform glides between x = -3 and 3
constexpr Vec3 THROW_FROM{0, 0.8f, 5.5f};
constexpr Vec3 THROW_TOWARDS{0, 3.13f, 0.5f};  // 25 degrees up: the toss falls onto the leaping teddy
constexpr Vec3 CAMERA_AT{0, 2.9f, 7.2f};
constexpr Vec3 CAMERA_LOOK{0, 1.5f, -3};
constexpr float CAMERA_FOV = 46;
constexpr float PLATFORM_TOP = 0.4f;
constexpr float CATCHER_HEIGHT = 1.5f;
constexpr float LEAP = 0.8f;  // how far the teddy springs up for a bone
constexpr Vec3 CATCH_BOX{1.1f, 1.4f, 0.9f};
constexpr const char* CATCHER = "2-072";

Object& Platform(Scene& scene, BoneTossController& controller) {
    Object& platform = scene.CreateRoot("Platform");
    // The same spot as target A, because the first leg of the glide heads for B.
    platform.transform.SetPosition({-RAIL_HALF, 0, RAIL_Z});
    // Kinematic: its glide carries the teddy's catching box with it.
    auto& body = platform.Add<Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    const kit::ToneColours& lemon = kit::Colours(Tone::Lemon);
    // The deck is 0.3 thick and centred at 0.25, so it spans 0.1 to 0.4 and its top meets the
    // teddy's feet at PLATFORM_TOP.
    Block(platform, "Deck", Mesh::RoundedBox({2, PLATFORM_TOP - 0.1f, 1.4f}, 0.1f, 4), lemon.main,
          {0, PLATFORM_TOP / 2 + 0.05f, 0});
    for (float x : {-0.7f, 0.7f}) {
        Object& wheel = Block(platform, "Wheel", Mesh::Cylinder(0.16f, 0.12f, 20), lemon.shade, {x, 0.14f, 0.72f});
        // Tips the cylinder over so that its round face looks towards the camera.
        wheel.transform.SetLocalEuler({90, 0, 0});
    }

    Object& catcher = kit::Figure(platform, CATCHER, {0, PLATFORM_TOP, 0}, CATCHER_HEIGHT);
    if (Animator* animator = kit::FigureAnimator(catcher)) animator->controller = CatcherController();
    auto& leap = catcher.Add<BoneTossCharacterJump>();
    // Heights are local to the platform, and the grounded one must equal the height the figure was
    // placed at, or the first landing would leave it floating or sunk.
    leap.groundedYPos = PLATFORM_TOP;
    leap.jumpingYPos = PLATFORM_TOP + LEAP;
    leap.groundingEaseType = Ease::OutBounce;
    Object& zone = catcher.AddChild("CatchZone");
    // Bone reads the tag from the object that owns the touched collider, so it belongs on this
    // child and not on the teddy.
    zone.tag = CATCHER_TAG;
    auto& box = zone.Add<BoxCollider>();
    box.SetSize(CATCH_BOX);
    // Raised by half its height, so the box starts at the teddy's feet; as a child of the teddy it
    // leaps along.
    box.SetCenter({0, CATCH_BOX.y / 2, 0});

    // Hangs from the platform and not from the teddy, so it glides along but does not bounce with
    // the landing. It stays off until BoneCaught switches it on.
    Object& effect = platform.AddChild("CatchEffect");
    effect.transform.SetLocalPosition({0, PLATFORM_TOP + CATCHER_HEIGHT, 0});
    kit::Sparkles(effect, {0, 0, 0}, 0.7f, 0);
    effect.Add<CatchBurst>();
    effect.SetActive(false);
    controller.particleEffect = effect;
    return platform;
}

void Round(BoneTossController& c) {
    DressRound(c, {.game = Scenes::BoneToss,
                   .howTo = {"IntroText/BoneToss1", "IntroText/BoneToss2"},
                   .host = RendererCharacter::Bramble,
                   .inGame = RendererCharacter::Bramble,
                   .tune = "bone-toss"});
    c.bonePrefab = MakeBone;
}

}  // namespace

void BuildBoneTossScene(Scene& scene) {
    Camera& camera = StageCamera(scene, CAMERA_AT, CAMERA_LOOK, kit::SkyBlue());
    camera.fieldOfView = CAMERA_FOV;
    StageSun(scene, {45, 160, 0});

    BuildGardenSet(scene.CreateRoot("Set"), RAIL_Z, RAIL_HALF, THROW_FROM.z);
    // The floor under the whole stage: every toss ends on something.
    Object& floor = scene.CreateRoot("Floor");
    auto& ground = floor.Add<BoxCollider>();
    // One unit thick and centred at -0.5, so its top lies at y 0. A bone that touched nothing
    // would never leave activeBones, and no other could be thrown.
    ground.SetSize({200, 1, 200});
    ground.SetCenter({0, -0.5f, 0});

    Object& controllerObject = scene.CreateRoot("BoneTossController");
    auto& controller = controllerObject.Add<BoneTossController>();
    Round(controller);
    controller.platform = Platform(scene, controller);
    Object& points = scene.CreateRoot("Points");
    // The glide takes only the x of the two targets.
    Object& a = points.AddChild("PlatformTargetA");
    a.transform.SetPosition({-RAIL_HALF, 0, RAIL_Z});
    Object& b = points.AddChild("PlatformTargetB");
    b.transform.SetPosition({RAIL_HALF, 0, RAIL_Z});
    controller.platformMoveTargetA = a;
    controller.platformMoveTargetB = b;
    Object& from = points.AddChild("ThrowDirection");
    from.transform.SetPosition(THROW_FROM);
    // Aims from the object's present position, so it has to follow SetPosition; ThrowBone then
    // throws along the resulting forward axis.
    from.transform.LookAt(THROW_TOWARDS);
    controller.throwDirection = from;
}

}  // namespace knickets::bone_toss
