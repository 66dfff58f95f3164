/*
 * Assembles the door game's scene in code. BuildTrickOrTreatScene sets up the camera, the sun, the
 * house and the evening around it, then fills a grid with two floors of doors, and last makes the
 * controller, which is given the filled grid and the hidden gift coin. Sounds are loaded here,
 * while the tap bursts and the score popup are handed over as functions that fill an object when
 * called. Positions are world units seen by a flat, orthographic camera, so z only decides what
 * stands in front.
 */
#include "minigames/puzzle/trick_or_treat/trick_or_treat_scene.hpp"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "minigames/common/keep_width_in_view.hpp"
#include "minigames/common/round_look.hpp"
#include "minigames/common/stage_camera.hpp"
#include "minigames/common/still_set.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_coin.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_controller.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_grid.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_rig.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_score_popup.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_set.hpp"
#include "scenery/kit/effect_cleanup.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::trick_or_treat {

using namespace engine;
using kit::Tone;

namespace {
// The camera looks along -z at the house front, as the streets' cameras do: screen right is -x.
constexpr Vec3 CAMERA_AT{0, 0.3f, 10};
// With the camera at y 0.3 this shows y from -3.3 to 3.9, so the lower doors, standing at -3.1,
// are just inside the view.
constexpr float VIEW_HALF_HEIGHT = 3.6f;
constexpr float HOUSE_WIDTH = 10.4f;
constexpr int COLUMNS = 4;
// The outer doors' middles fall at x 3.6 and -3.6. With DOOR_WIDTH 1.3 they end at 4.25, short of
// the end windows, whose frames start at 4.5.
constexpr float COLUMN_STEP = 2.4f;
// With DOOR_HEIGHT 2 the lower doors reach up to -1.1 and the upper ones to 1.45, which leaves
// room for the ledge between them and the eaves at 1.95.
constexpr float ROW_BOTTOMS[] = {-3.1f, -0.55f};  // where the doors of each floor stand
constexpr Tone DOOR_TONES[] = {Tone::Grape, Tone::Mint, Tone::Sky, Tone::Pink};
constexpr Vec3 COIN_AT{0, 2.55f, 1.5f};
constexpr float COIN_SIZE = 1.1f;
constexpr float POPUP_TEXT = 76;  // interface units
const Color EVENING_SKY = Color::Hex("#ffbe8f");

// Adds the lower floor first and goes from screen left to right, so gridArr's order matches the
// names: Door1 to Door4 below, Door5 to Door8 above.
void Doors(Object& root, TrickOrTreatGrid& grid) {
    int number = 0;
    for (float bottom : ROW_BOTTOMS)
        for (int column = 0; column < COLUMNS; ++column) {
            // Columns count from the screen's left, which is +x.
            const float x = COLUMN_STEP * (static_cast<float>(COLUMNS - 1) / 2 - static_cast<float>(column));
            // The count is still the number of doors already made, so dividing by COLUMNS gives
            // the floor. That shifts the upper floor's tones by one: the first column is Grape
            // below and Mint above. It must be read before the next line raises it.
            const Tone tone = DOOR_TONES[(column + number / COLUMNS) % 4];
            TrickOrTreatGridCell& cell = Door(root, "Door" + std::to_string(++number), {x, bottom, 0}, tone);
            grid.gridArr.push_back(cell);
        }
}

// Built on the first call and shared by later ones. Both clips move the child called "Art", so
// that name must match the one GiftCoin gives it.
std::shared_ptr<const AnimatorController> CoinSpin() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto bob = std::make_shared<AnimationClip>("Bob", 1, true);
        bob->Position("Art", {{0, Vec3{0}}, {0.5f, Vec3{0, 0.12f, 0}}, {1, Vec3{0}}});
        auto spin = std::make_shared<AnimationClip>("Clicked", 0.5f, false);
        // From 180 to 540 degrees is one whole turn, so the coin ends facing as it began. The key
        // at 360 splits it into two half turns.
        spin->Rotation("Art", {{0, Vec3{0, 180, 0}}, {0.25f, Vec3{0, 360, 0}}, {0.5f, Vec3{0, 540, 0}}})
            .Scale("Art", {{0, Vec3{1}}, {0.15f, Vec3{1.3f}}, {0.5f, Vec3{1}}});
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Clicked");
        auto& base = c->AddLayer("Base");
        base.AddState("Bob", bob);
        base.AddState("Clicked", spin);
        // An any-state transition lets the trigger cut into the bob at whatever point it has
        // reached.
        base.AddAnyStateTransition("Clicked").When("Clicked");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// The holder carries the place and the hiding, the coin object the animator and behaviour, and
// "Art" the part that bobs and spins. The rays hang beside "Art", so they keep still while the
// coin moves.
TrickOrTreatCoin& GiftCoin(Object& root) {
    Object& holder = root.AddChild("GiftCoinHolder");
    holder.transform.SetPosition(COIN_AT);
    Object& coinObject = holder.AddChild("GiftCoin");
    Object& art = coinObject.AddChild("Art");
    kit::Cutout(art, "Coin", "Goods/bonus-coin.png", {0, 0, 0}, COIN_SIZE);
    kit::RayBurst(coinObject, {0, 0, -0.1f}, COIN_SIZE * 0.9f);
    auto& animator = coinObject.Add<Animator>();
    animator.controller = CoinSpin();
    auto& coin = coinObject.Add<TrickOrTreatCoin>();
    coin.coinAnimator = animator;
    coin.collectSound = AudioClip::Load("Audio/Effects/coin");
    // The sparkles hang from the root and not from the holder, so showing or hiding the coin
    // leaves them alone. They start switched off and sit 0.2 nearer the camera than the coin.
    Object& sparkles = kit::Sparkles(root, COIN_AT + Vec3{0, 0, 0.2f}, COIN_SIZE * 0.8f, 0);
    sparkles.name = "CoinCollectSparkles";
    sparkles.SetActive(false);
    coin.collectVFXPrefab = sparkles;
    holder.SetActive(false);
    return coin;
}

void HappyBurst(Object& root) {
    kit::Confetti(root, {0, 0, 0}, 0.16f);
    kit::Sparkles(root, {0, -0.3f, 0}, 0.6f, 0.8f);
    root.Add<kit::EffectCleanup>();
}

void GiggleBurst(Object& root) {
    // A soft purple puff: the prankster's "boo!".
    auto& fx = root.Add<ParticleSystem>();
    fx.loop = false;
    fx.duration = 0.3f;
    // No steady flow: all 16 puffs come from the single burst at time 0.
    fx.rateOverTime = 0;
    fx.bursts = {{0, 16}};
    fx.shape = ParticleSystem::Shape::Sphere;
    fx.shapeRadius = 0.35f;
    fx.startLifetime = {0.5f, 0.8f};
    fx.startSpeed = {0.8f, 1.6f};
    fx.startSize = {0.25f, 0.5f};
    fx.startColor = {kit::Colours(Tone::Grape).main, kit::Colours(Tone::Grape).tint};
    // Each puff swells from half to full size in the first 30% of its life, then shrinks away. One
    // that lives 0.8 seconds is largest at 0.24.
    fx.sizeOverLifetime.keys = {{0, 0.5f}, {0.3f, 1}, {1, 0}};
    root.Add<kit::EffectCleanup>();
}

// Both texts start empty and get their words from UpdateScore. They sit on child objects, so the
// popup is told here which is which.
void ScorePopup(Object& root) {
    // Two layers of the same words: a dark back text, and the coloured front one a little above it.
    auto& rect = root.Add<RectTransform>();
    rect.sizeDelta = {220, 100};
    Text& back = kit::Words(root, "Back", "", POPUP_TEXT, kit::Ink(), 0);
    // The Paper fill is only a starting colour, since UpdateScore replaces it with the good or bad
    // one. The outline keeps its Paper tint.
    Text& front = kit::Words(root, "Front", "", POPUP_TEXT, kit::Paper(), 6);
    front.outlineColor = kit::Paper();
    if (auto* r = front.Host().Get<RectTransform>()) r->anchoredPosition = {-3, 4};
    auto& popup = root.Add<TrickOrTreatScorePopup>();
    popup.backText = back;
    popup.frontText = {front};
}

void Round(TrickOrTreatController& c) {
    DressRound(c, {.game = Scenes::TrickOrTreat,
                   .howTo = {"IntroText/TrickOrTreat1", "IntroText/TrickOrTreat2", "IntroText/TrickOrTreat3"},
                   .host = RendererCharacter::Nutmeg,
                   .tune = "trick-or-treat"});
    c.correctDoorSound = AudioClip::Load("Audio/Effects/door-treat");
    c.wrongDoorSound = AudioClip::Load("Audio/Effects/door-boo");
    // These are functions, not finished objects, so the same recipe can dress a new object for
    // each tap.
    c.particleCorrect = HappyBurst;
    c.particleIncorrect = GiggleBurst;
    c.scorePopup = ScorePopup;
}

}  // namespace

// The order matters at the end: the grid has its doors before the controller is given it.
void BuildTrickOrTreatScene(Scene& scene) {
    Camera& camera = StageCamera(scene, CAMERA_AT, {CAMERA_AT.x, CAMERA_AT.y, 0}, EVENING_SKY);
    camera.orthographic = true;
    camera.orthographicSize = VIEW_HALF_HEIGHT;
    camera.Host().Add<KeepWidthInView>();
    StageSun(scene, {35, 160, 0});

    Object& set = scene.CreateRoot("House");
    BuildHouse(set, HOUSE_WIDTH);
    // Only the "House" root is marked as still. What moves is built under other roots, because
    // merged pieces could no longer move one by one.
    set.Add<StillSet>();
    BuildEvening(scene.CreateRoot("Evening"), HOUSE_WIDTH);

    Object& doors = scene.CreateRoot("Doors");
    auto& grid = doors.Add<TrickOrTreatGrid>();
    Doors(doors, grid);

    Object& controllerObject = scene.CreateRoot("TrickOrTreatController");
    auto& controller = controllerObject.Add<TrickOrTreatController>();
    Round(controller);
    controller.grid = grid;
    controller.giftCoin = GiftCoin(scene.CreateRoot("Gift"));
}

}  // namespace knickets::trick_or_treat
