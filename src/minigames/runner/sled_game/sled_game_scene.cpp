/*
 * Lays out the sled run once: camera and sky, light, an empty course root, the controller with its
 * settings, the sled and the bonus coin. No snow is made here; the controller receives builders
 * for the sections along with the root to put them under. The objects are tied together by
 * references on the controller, so each is created before the line that hands it over. The
 * follower comes last because it needs both the camera and the sled.
 */
#include "minigames/runner/sled_game/sled_game_scene.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "minigames/common/follow_object.hpp"
#include "minigames/runner/sled_game/sled.hpp"
#include "minigames/runner/sled_game/sled_game_controller.hpp"
#include "minigames/runner/sled_game/sled_game_course.hpp"
#include "minigames/runner/sled_game/sled_game_pieces.hpp"
#include "minigames/runner/sled_game/sled_game_rig.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/motion.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::sled_game {

using namespace engine;
using kit::Tone;

namespace {
// The camera's first position is worked out from this too, so moving the start moves the opening
// view with it.
constexpr Vec3 SLED_START{10, 1.5f, 0};
constexpr float CAMERA_Z = -80;
// The camera looks ahead of the sled, far enough that the snow behind it, switched off 25 units back,
// is out of the picture.
constexpr Vec3 CAMERA_LEAD{18, 6, 0};
constexpr float CAMERA_CATCH_UP = 120;  // world units per second, up and down
constexpr float BACKDROP_Z = 60;        // mountains, far behind the course
constexpr float BACKDROP_SCALE = 0.8f;  // laid out for a view 30 units high; the camera shows 24
constexpr float POP_SIZE = 72;

Object& Mountain(Object& parent, Vec3 at, float width, float height, Color colour) {
    Object& o = parent.AddChild("Mountain");
    o.transform.SetLocalPosition(at);
    auto mesh = std::make_shared<Mesh>();
    // The cap's lower corners lie exactly on the slopes. At 0.72 of the height the mountain has
    // 0.28 of its half-width left, which is 0.14 of the full width: for 60 by 28 that is 8.4
    // either side at a height of 20.16. The cap sits 0.1 nearer the camera so the two faces do not
    // flicker through each other.
    mesh->positions = {{-width / 2, 0, 0}, {0, height, 0},
                       {width / 2, 0, 0},  {-width * 0.14f, height * 0.72f, -0.1f},
                       {0, height, -0.1f}, {width * 0.14f, height * 0.72f, -0.1f}};
    const Color cap = kit::Paper();
    // The peak is stored twice, once per colour, so the edge of the snow stays sharp instead of
    // blending down the slope.
    mesh->colors = {colour, colour, colour, cap, cap, cap};
    for (int i = 0; i < 6; ++i) {
        mesh->normals.push_back({0, 0, -1});
        mesh->uvs.push_back({0, 0});
    }
    mesh->indices = {0, 1, 2, 3, 4, 5, 0, 2, 1, 3, 5, 4};  // both faces
    mesh->MarkChanged();
    auto& r = o.Add<MeshRenderer>();
    r.mesh = mesh;
    // White, so the vertex colours come through untinted.
    r.material = Material::Create(Color{1, 1, 1, 1}, false);
    return o;
}

/// The far mountains and clouds ride along with the camera, so they always fill the sky.
void Backdrop(Object& camera) {
    Object& far = camera.AddChild("Backdrop");
    // The depth is taken from the camera, as this is its child: 60 - (-80) = 140 in front, well
    // inside the far clip of 400. The drop of 14.4 puts the mountains' feet 2.4 below the lower
    // edge of a view 24 high, so their flat base is not seen.
    far.transform.SetLocalPosition({0, -18 * BACKDROP_SCALE, BACKDROP_Z - CAMERA_Z});
    far.transform.SetLocalScale(Vec3{BACKDROP_SCALE});
    const Color lilac = kit::Colours(Tone::Grape).tint, blue = kit::Colours(Tone::Sky).main;
    Mountain(far, {-40, 0, 2}, 60, 28, lilac);
    Mountain(far, {0, 0, 1}, 70, 34, blue);
    Mountain(far, {38, 0, 2}, 56, 24, lilac);
    Mountain(far, {70, 0, 3}, 64, 30, blue);
    for (float x : {-30.f, 8.f, 36.f}) kit::Cloud(far, {x, 34, -1}, 9);
    Object& sun = far.AddChild("Sun");
    sun.transform.SetLocalPosition({-34, 38, 4});  // top left, clear of the score and the clock
    auto& disc = sun.Add<MeshRenderer>();
    disc.mesh = Mesh::Sphere(5, 20);
    disc.material = Material::Create(kit::Colours(Tone::Lemon).main, false);
}

// Returns a builder that runs later, each time a word is needed. It keeps only the pointer to the
// text, so pass a literal or something else that outlives the round.
TemplateBuilder PopUp(const char* text, Tone tone) {
    return [text, tone](Object& root) {
        root.Add<RectTransform>().sizeDelta = {320, 110};
        kit::Words(root, "Words", text, POP_SIZE, kit::Paper(), 7).outlineColor = kit::Colours(tone).shade;
    };
}

Object& GiftCoin(Object& parent) {
    Object& coin = parent.AddChild("SledGameCoin");
    Object& art = kit::Cutout(coin, "Coin", "Goods/bonus-coin.png", {0, 2, -2}, 3);
    art.transform.SetLocalEuler({0, 0, 0});
    auto& pay = coin.Add<SledGameCoin>();
    pay.collectSound = AudioClip::Load("Audio/Effects/coin");
    // A sibling of the coin, not its child, so the coin's bobbing does not carry it along. CoinUp
    // moves it to the coin before showing it.
    Object& sparkle = kit::Sparkles(parent, {0, 0, -2}, 3, 0);
    sparkle.name = "CoinSparkle";
    sparkle.SetActive(false);
    pay.collectVFXPrefab = sparkle;
    coin.Add<kit::Bob>(0.5f, 1.2f, 0.f);
    coin.SetActive(false);  // it pays when shown, so never at load
    return coin;
}

void Round(SledGameController& c) {
    c.game = Scenes::SledGame;
    c.scoreUI = ScoreUI::ScoreAndTimer;
    c.hasCountdown = true;
    c.type = TutorialType::Text;
    c.tutorialMessages = {"IntroText/SledGame1", "IntroText/SledGame2", "IntroText/SledGame3"};
    c.tutorialCharacter = RendererCharacter::Juniper;
    c.backgroundMusic = AudioClip::Load("Audio/Tunes/sled-run");
    c.coinCollectSound = AudioClip::Load("Audio/Effects/coin");
    // Reuses the clip loaded just above, so it must stay below that line.
    c.onCoinSounds = {c.coinCollectSound};
    c.timeRunningOutSound = AudioClip::Load("Audio/Effects/count-tick");
    c.timeUpSound = AudioClip::Load("Audio/Effects/time-up");
    c.collectGiftSFX = AudioClip::Load("Audio/Effects/sled-gift");
    c.completeFlipSFX = AudioClip::Load("Audio/Effects/success");
    c.startSection = StartSectionTemplate();
    c.endSection = EndSectionTemplate();
    c.sections = RandomSectionTemplates();
    c.collectParticle = GiftSparkleTemplate();
    // These amounts are only words. Nothing here ties them to the points the controller gives or
    // takes, so a change in scoring has to be repeated in the text.
    c.onCollectGiftEffect = PopUp("+2", Tone::Mint);
    c.onCompleteFlipEffect = PopUp("Flip! +1", Tone::Pink);
    c.onSledCrashEffect = PopUp("-1", Tone::Grape);
}
}  // namespace

void BuildSledGameScene(Scene& scene) {
    Object& cameraObject = scene.CreateRoot("Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.Add<Camera>();
    camera.orthographic = true;
    camera.nearClip = 1;
    camera.farClip = 400;
    camera.backgroundColor = Color::Hex("#a9dcf7");  // a clear winter sky, darker than the snow
    // Starts at (28, 7.5, -80), the same lead the follower keeps, so the picture does not jump
    // when following begins.
    cameraObject.transform.SetPosition(SLED_START + CAMERA_LEAD + Vec3{0, 0, CAMERA_Z});
    Backdrop(cameraObject);
    Object& sun = scene.CreateRoot("Sun");
    sun.Add<Light>();
    sun.transform.SetEuler({40, 20, 0});

    Object& course = scene.CreateRoot("Course");
    Object& controllerObject = scene.CreateRoot("SledGameController");
    auto& controller = controllerObject.Add<SledGameController>();
    Round(controller);
    controller.courseRoot = course;
    controller.gameCamera = camera;
    Sled& sled = BuildSled(scene.CreateRoot("Riders"), SLED_START);
    controller.sled = sled;
    controller.giftCoin = GiftCoin(scene.CreateRoot("Bonus"));

    auto& follow = cameraObject.Add<FollowObject>();
    follow.followObject = sled.Host();
    follow.offset = CAMERA_LEAD;
    follow.stepSpeed = CAMERA_CATCH_UP;
    follow.snapX = true;
    follow.snapY = true;
    controller.cameraFollow = follow;
}

}  // namespace knickets::sled_game
