/*
 * Builds the pie throw's scene from the tables at the top and wires the pieces into
 * CookarooController. The controller is made first, then places, pies and rings are appended to
 * its lists, a pie and its ring in pairs under the same index. Every cook is present at every
 * place, while pies, coin and rings start switched off. Effects and score texts are handed over as
 * plain functions that create their objects on demand.
 */
#include "minigames/arcade/cookaroo/cookaroo_scene.hpp"

#include <array>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/ray.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/round/ui_in_game_effects.hpp"
#include "minigames/arcade/cookaroo/cookaroo_controller.hpp"
#include "minigames/arcade/cookaroo/cookaroo_knicket.hpp"
#include "minigames/arcade/cookaroo/cookaroo_score.hpp"
#include "minigames/arcade/cookaroo/cookaroo_set.hpp"
#include "minigames/arcade/cookaroo/face_camera.hpp"
#include "minigames/arcade/cookaroo/sound_on_enable.hpp"
#include "minigames/arcade/cookaroo/tap_circle.hpp"
#include "minigames/arcade/cookaroo/thrown_pie.hpp"
#include "minigames/common/round_look.hpp"
#include "minigames/common/stage_camera.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::cookaroo {

using namespace engine;
using kit::Tone;

namespace {
constexpr Vec3 CAMERA_AT{0, 1.5f, -5.5f};
constexpr float CAMERA_FOV = 40;
constexpr float STAGE_Z = 3.3f;
constexpr int PIE_COUNT = 6;
constexpr float PIE_HEIGHT = 0.55f;
constexpr float PIE_TAP_RADIUS = 0.5f;  // generous: small fingers

// Row order becomes the order of knickets and knicketsHands at each place, so SetKnicket(3) shows
// the 1.95 cook; moving a row changes what an index means.
struct Cook {
    const char* id;
    float height;
};
// Every place holds every cook; the last is the tall one.
constexpr std::array<Cook, 4> COOKS{{{"3-036", 1.5f}, {"3-048", 1.45f}, {"3-001", 1.45f}, {"2-001", 1.95f}}};

struct PlaceLook {
    float x, z, minX, maxX;
    bool stationary, tallAllowed, jumping, appearing;
};
// The x ranges leave gaps, such as -1.7 to -1.2 between the first two, so neighbours cannot stroll
// into each other. The second place is stationary and never uses its range, as Update then skips
// WalkStep.
constexpr std::array<PlaceLook, 4> PLACES{{
    {-2.7f, STAGE_Z, -3.4f, -1.7f, false, true, false, false},
    {-0.8f, STAGE_Z + 0.6f, -1.2f, -0.4f, true, false, false, true},
    {1.0f, STAGE_Z, 0.4f, 1.8f, false, false, false, false},
    {2.8f, STAGE_Z - 0.2f, 2.2f, 3.5f, false, true, true, false},
}};

struct PieLook {
    const char* picture;
    Color splat;
};
// Built on the first call, so the palette is not asked for colours during program start-up.
const std::array<PieLook, 4>& Pies() {
    static const std::array<PieLook, 4> pies{{{"Goods/cream-pie.png", kit::Paper()},
                                              {"Goods/pie-stack.png", kit::Colours(Tone::Lemon).tint},
                                              {"Goods/pie-shortcake.png", kit::Colours(Tone::Pink).tint},
                                              {"Goods/pie-ice-cream.png", kit::Colours(Tone::Mint).tint}}};
    return pies;
}

CookarooKnicket& Place(Object& stage, const PlaceLook& look, int n) {
    Object& o = stage.AddChild("Place" + std::to_string(n));
    o.transform.SetPosition({look.x, 0, look.z});
    auto& place = o.Add<CookarooKnicket>();
    place.minX = look.minX;
    place.maxX = look.maxX;
    place.stationary = look.stationary;
    place.tallAllowed = look.tallAllowed;
    place.walkSpeed = 0.7f;
    place.minThrowTime = 1.6f;
    if (look.jumping) {
        Object& from = stage.AddChild("JumpFrom" + std::to_string(n));
        // Parented to the stage, so it stays put while Jump moves the place. For the fourth place
        // it lies at x 5.2, z 4.6, outside the strolling range.
        from.transform.SetPosition({look.x + 2.4f, 0, look.z + 1.5f});
        place.jumping = true;
        place.jumpStartTransform = from;
        place.jumpHeight = 1.4f;
        place.jumpDuration = 0.9f;
        place.jumpEaseType = Ease::InOutSine;
    }
    place.appearing = look.appearing;
    place.appearDelay = 1.2f;
    for (const Cook& cook : COOKS) {
        Object& variant = o.AddChild(std::string("Cook ") + cook.id);
        Object& figure = kit::Figure(variant, cook.id, {0, 0, 0}, cook.height);
        // FaceCamera overrides the turn inherited from the place, so the place's yaw shows in
        // where the hand is, not in the figure.
        figure.Add<FaceCamera>(180.f);
        kit::FigureAnimator(figure)->controller = CookController();
        Object& hand = variant.AddChild("Hand");
        // Scaled with the cook: 0.93 units up for height 1.5, 1.21 for the tall one. Hanging from
        // the variant, it swings round as the place turns.
        hand.transform.SetLocalPosition({0.4f, cook.height * 0.62f, -0.3f});
        place.knickets.push_back(variant);
        place.knicketsHands.push_back(hand);
    }
    return place;
}

// Pies and the coin share this maker; splatPrefab is left to the caller, and only the pies are
// given one. The object ends up inactive because ThrowPieIE activates it at the moment of release.
ThrownPie& MakePie(Object& parent, const char* name, const std::string& picture, Color splat) {
    Object& o = parent.AddChild(name);
    auto& body = o.Add<Rigidbody>();
    body.SetUseGravity(false);
    auto& collider = o.Add<SphereCollider>();
    collider.SetRadius(PIE_TAP_RADIUS);
    collider.SetTrigger(true);  // pies pass through one another
    Object& art = kit::Cutout(o, "Art", picture, {0, 0, 0}, PIE_HEIGHT);
    art.Add<FaceCamera>(0.f);
    auto& pie = o.Add<ThrownPie>();
    o.Add<SoundOnEnable>("pie-throw");
    pie.color = splat;
    pie.normalExplodePrefab = MakePuff;
    pie.bonusExplodePrefab = MakeBonusBurst;
    o.SetActive(false);
    return pie;
}

TapCircle& Ring(Object& canvas, int n) {
    Object& o = canvas.AddChild("TapCircle" + std::to_string(n));
    o.Add<RectTransform>().Stretch();
    auto& circle = o.Add<TapCircle>();
    RectTransform& outer = kit::Element(o, "Outer", {400, 400});
    auto& outerImage = outer.Host().Add<UiImage>();
    outerImage.sprite = kit::InterfaceSprite("tap-ring");
    outerImage.color = Color{1, 1, 1, 0.85f};
    // Left on, the ring could take the tap meant for the pie under it.
    outerImage.raycastTarget = false;
    // The inner ring is anchored to the middle 80 percent of the outer one with no size of its
    // own, so resizing the outer ring resizes both: 400 gives 320, 170 gives 136.
    RectTransform& inner = kit::Element(outer.Host(), "Inner", {0, 0});
    inner.anchorMin = {0.1f, 0.1f};
    inner.anchorMax = {0.9f, 0.9f};
    auto& innerImage = inner.Host().Add<UiImage>();
    innerImage.sprite = kit::InterfaceSprite("tap-ring");
    innerImage.raycastTarget = false;
    circle.outerCircle = outerImage;
    circle.innerCircle = innerImage;
    o.SetActive(false);
    return circle;
}

/// The floating "+n": white words with an ink outline in the tone of its band.
template <int Points>
void ScoreText(Vec2 screenPoint) {
    // Points must be 1, 2 or 3, as it indexes tones. It is a template argument because ScorePrefab
    // is a plain function pointer that is passed only the screen point.
    UI_InGameEffects* effects = UI_InGameEffects::Instance();
    if (!effects) return;
    static constexpr Tone tones[] = {Tone::Pink, Tone::Peach, Tone::Mint};
    RectTransform& at = kit::Element(effects->Host(), "Score", {200, 90});
    effects->AddChild(at.Host(), screenPoint);
    kit::Words(at.Host(), "Words", "+" + std::to_string(Points), 64, kit::Paper(), 6).outlineColor =
        kit::Colours(tones[Points - 1]).shade;
    // The words are made first because CookarooScore looks for a Text child when it starts. At 140
    // units a second for 1.1 seconds the text climbs 154 units, faded out for the last 0.1
    // seconds.
    auto& score = at.Host().Add<CookarooScore>();
    score.verticalSpeed = 140;
    score.fadeTime = 1;
    score.runTime = 1.1f;
}

void Round(CookarooController& c) {
    DressRound(c, {.game = Scenes::Cookaroo,
                   .howTo = {"IntroText/Cookaroo1", "IntroText/Cookaroo2", "IntroText/Cookaroo3"},
                   .host = RendererCharacter::Crumble,
                   .inGame = RendererCharacter::Crumble,
                   .tune = "cookaroo"});
    c.onSplatSounds = {AudioClip::Load("Audio/Effects/pie-splat"), AudioClip::Load("Audio/Effects/pie-splat-soft")};
    c.onBonusSound = AudioClip::Load("Audio/Effects/pie-bonus");
    c.stationaryKnicketIndex = {1};
    c.tallKnicketIndex = {3};
    // Better taps get shorter ranges, from 0.2 to 0.4 seconds after a splat down to none after a
    // 3-point tap.
    c.resetTimeModifiers = {{0.2f, 0.4f}, {0.1f, 0.2f}, {0, 0.1f}, {0, 0}};
    c.stopThrowingTimeLeft = 1.2f;
    c.startTargetPieDistance = 4.5f;
    c.targetPieDistance = 2;
    c.minTimeBetweenCoinSpawns = 6;
    // The same three tones as in ScoreText, so a ring and the score it earns match in colour;
    // change them together.
    c.tapCircleGreen = kit::Colours(Tone::Mint).main;
    c.tapCircleOrange = kit::Colours(Tone::Peach).main;
    c.tapCircleRed = kit::Colours(Tone::Pink).main;
    c.scorePrefabs = {ScoreText<1>, ScoreText<2>, ScoreText<3>};
}

}  // namespace

void BuildCookarooScene(Scene& scene) {
    Camera& camera = StageCamera(scene, CAMERA_AT, {0, 1.2f, STAGE_Z}, kit::Colours(Tone::Peach).tint);
    camera.fieldOfView = CAMERA_FOV;
    StageSun(scene, {40, 20, 0});

    BuildKitchenSet(scene.CreateRoot("Set"));

    // The controller's own box is the screen the pies fly at; taps look past it.
    Object& controllerObject = scene.CreateRoot("CookarooController");
    controllerObject.layer = IGNORE_RAYCAST_LAYER;
    auto& screen = controllerObject.Add<BoxCollider>();
    // Spans x -1.2 to 1.2 and y 1.05 to 1.85, with its middle 2.5 units in front of the camera.
    screen.SetCenter({0, 1.45f, -3});
    screen.SetSize({2.4f, 0.8f, 0.2f});
    screen.SetTrigger(true);
    auto& controller = controllerObject.Add<CookarooController>();
    Round(controller);
    controller.gameCamera = camera;
    controller.screenCollider = screen;

    Object& stage = scene.CreateRoot("Stage");
    for (size_t i = 0; i < PLACES.size(); ++i) controller.spawnPoints.push_back(Place(stage, PLACES[i], int(i)));

    Object& canvas = scene.CreateRoot("PieCanvas");
    canvas.Add<Canvas>().sortingOrder = 1;
    auto& canvasRect = canvas.Add<RectTransform>();
    canvasRect.Stretch();
    controller.canvasRect = canvasRect;

    Object& pies = scene.CreateRoot("Pies");
    for (int i = 0; i < PIE_COUNT; ++i) {
        // Six pies over four looks: indexes 4 and 5 wrap round to the cream pie and the pie stack.
        const PieLook& look = Pies()[i % Pies().size()];
        ThrownPie& pie = MakePie(pies, "Pie", look.picture, look.splat);
        pie.splatPrefab = MakeSplat;
        controller.thrownPies.push_back(pie);
        controller.tapCircles.push_back(Ring(canvas, i));
    }
    // The coin stays out of thrownPies, has no ring made for it and gets no splatPrefab.
    controller.thrownCoin = MakePie(pies, "Coin", "Goods/bonus-coin.png", kit::Colours(Tone::Lemon).main);
}

}  // namespace knickets::cookaroo
