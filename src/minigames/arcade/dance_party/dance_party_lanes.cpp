/*
 * Builds the dance board in world space and wires it to the controller. BuildLanes makes the
 * canvas, then the lanes, the hit line, the combo readout and one hidden coin, and hands the
 * controller references to them. Notes and grade words are given as builder functions instead,
 * which run anew for each copy the controller makes. All this has to be done before the round's
 * notes are spawned, since SpawnBeat drops a note whose lane or template is not set.
 */
#include "minigames/arcade/dance_party/dance_party_lanes.hpp"

#include <string>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "minigames/arcade/dance_party/beat.hpp"
#include "minigames/arcade/dance_party/beat_track.hpp"
#include "minigames/arcade/dance_party/dance_party_coin.hpp"
#include "minigames/arcade/dance_party/dance_party_controller.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::dance_party {

using namespace engine;
using kit::Tone;

namespace {
constexpr Vec3 BOARD_AT{-1.75f, 0.45f, 1.0f};
// Canvas units to one world unit: the 520-unit board stands about 3.5 world units high.
constexpr float UNITS_PER_WORLD = 150;
constexpr float LANE_WIDTH = 112;
constexpr float BOARD_HEIGHT = 520;
constexpr float HIT_LINE_Y = -190;  // the buttons' middle, from the board's middle
constexpr float BUTTON_SIZE = 104;
constexpr float NOTE_SIZE = 86;
constexpr float COMBO_Y = 318;
constexpr float COMBO_WIDTH = 300;
constexpr float EFFECT_RISE = 70;
constexpr float EFFECT_SECONDS = 0.7f;
constexpr float PULSE_SECONDS = 0.18f;

// Tones and shapes are indexed by lane and shared by Lane and Note, so a note matches its button;
// both tables need one entry a lane.
const Tone LANE_TONES[DancePartyController::LANES] = {Tone::Pink, Tone::Sky, Tone::Lemon, Tone::Mint};
const char* const LANE_SHAPES[DancePartyController::LANES] = {"shape-circle", "shape-square", "shape-triangle",
                                                              "shape-star"};

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

std::shared_ptr<const AnimatorController> PulseController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto pulse = std::make_shared<AnimationClip>("Pulse", PULSE_SECONDS, false);
        pulse->Scale("Ring", {{0, Vec3{1}}, {PULSE_SECONDS * 0.35f, Vec3{1.25f}}, {PULSE_SECONDS, Vec3{1}}});
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger(BeatTrack::PULSE);
        auto& base = c->AddLayer("Base");
        base.AddState("Idle");
        base.AddState("Pulse", pulse).AddTransition("Idle").ExitTime(1);
        base.AddAnyStateTransition("Pulse").When(BeatTrack::PULSE).ToSelf();
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

BeatTrack& Lane(Object& board, int index) {
    const kit::ToneColours& tone = kit::Colours(LANE_TONES[index]);
    auto& rect = kit::Element(board, "Lane" + std::to_string(index), {LANE_WIDTH, BOARD_HEIGHT});
    // Centres the lanes on the board: lane 0 sits at (0 - 1.5) * 112 = -168 and lane 3 at 168.
    const float x = (static_cast<float>(index) - (DancePartyController::LANES - 1) / 2.f) * LANE_WIDTH;
    kit::Place(rect.Host(), {x, 0});
    // The stripe takes the taps: a finger anywhere on the lane presses its button.
    auto& stripe = rect.Host().Add<UiImage>();
    stripe.color = WithAlpha(tone.tint, index % 2 ? 0.5f : 0.35f);
    stripe.raycastTarget = true;

    auto& button = kit::Element(rect.Host(), "Button", {BUTTON_SIZE, BUTTON_SIZE});
    kit::Place(button.Host(), {0, HIT_LINE_Y});
    UiImage& ring = kit::Picture(button.Host(), "Ring", "round-button", tone.main, {BUTTON_SIZE, BUTTON_SIZE});
    kit::Picture(ring.Host(), "Shape", LANE_SHAPES[index], WithAlpha(kit::Paper(), 0.9f),
                 {BUTTON_SIZE * 0.5f, BUTTON_SIZE * 0.5f});
    auto& animator = button.Host().Add<Animator>();
    animator.controller = PulseController();

    auto& lane = rect.Host().Add<BeatTrack>();
    lane.index = index;
    lane.button = button.Host();
    lane.buttonAnimator = animator;
    return lane;
}

// Template for a note: it carries the sprites and tints of all lanes, and Beat::Configure picks
// from them by lane index.
void Note(Object& root) {
    auto& rect = root.Add<RectTransform>();
    rect.sizeDelta = {NOTE_SIZE, NOTE_SIZE};
    rect.followTransform = true;
    rect.anchoredPosition = {0, DancePartyController::START_ABOVE + NOTE_SIZE};  // parked, out of sight
    auto& image = root.Add<UiImage>();
    image.preserveAspect = true;
    // Otherwise a note lying over the stripe would take the tap meant for the lane.
    image.raycastTarget = false;
    auto& body = root.Add<Rigidbody2D>();
    // Kinematic, so that the velocity set by Beat moves it, without gravity or knocks.
    body.SetBodyType(BodyType2D::Kinematic);
    auto& beat = root.Add<Beat>();
    beat.image = image;
    beat.body = body;
    for (int i = 0; i < DancePartyController::LANES; ++i) {
        beat.sprites.push_back(kit::InterfaceSprite(LANE_SHAPES[i]));
        beat.tints.push_back(kit::Colours(LANE_TONES[i]).main);
    }
}

/// Words that pop up where a note was tapped, rise and fade.
TemplateBuilder Grade(const char* term, Color colour, bool sparkle, const char* sound = nullptr) {
    // The builder runs once for each effect, long after Grade has returned, so it keeps its inputs
    // by value. Term and sound are bare pointers whose text must outlive it, as string literals
    // do.
    return [term, colour, sparkle, sound](Object& root) {
        if (sound) kit::PlayEffect(sound, 1, 0.6f);
        auto& rect = root.Add<RectTransform>();
        rect.sizeDelta = {220, 60};
        rect.followTransform = true;  // placed where the note was, then risen by a tween
        Text& words = kit::Words(root, "Words", kit::Words(term), 40, colour, 3);
        words.alignment = TextAlign::Center;
        if (sparkle) kit::Sparkles(root, {0, 0, 0}, 60, 0.6f);
        // Starts small; OutBack overshoots full size a little before it settles.
        root.transform.SetLocalScale(Vec3{0.6f});
        Ref<Object> self = root;
        Tween::Scale(self, Vec3{1}, 0.15f, Ease::OutBack);
        // Relative, because Effect moves the root to the note only after this builder has run: the
        // words rise 70 units from there, not to a height of 70.
        Tween::LocalMoveY(self, EFFECT_RISE, EFFECT_SECONDS, Ease::OutQuad).SetRelative();
        Text* text = &words;
        Tween::Alpha(
            words, [text] { return text->color; }, [text](Color c) { text->color = c; }, 0, EFFECT_SECONDS)
            .SetDelay(EFFECT_SECONDS * 0.4f);
        Destroy(root, EFFECT_SECONDS + 0.1f);
    };
}

// Lays out the readout above the board, whose top edge is at 260, and gives the controller the
// parts it updates. The track is shifted left to end at -44 + 150 = 106, and the count's box
// begins at 162 - 55 = 107, so the two do not overlap.
void Combo(Object& canvas, DancePartyController& controller) {
    auto& combo = kit::Element(canvas, "Combo", {COMBO_WIDTH + 120, 70});
    kit::Place(combo.Host(), {0, COMBO_Y});
    kit::Picture(combo.Host(), "Back", "pill-button", kit::Paper(), {COMBO_WIDTH + 120, 70});
    UiImage& track =
        kit::Picture(combo.Host(), "Track", "pill-button", kit::Colours(Tone::Grape).tint, {COMBO_WIDTH, 34});
    kit::Place(track.Host(), {-44, 0});
    UiImage& fill =
        kit::Picture(track.Host(), "Fill", "shape-square", kit::Colours(Tone::Mint).main, {COMBO_WIDTH - 12, 22});
    // The fill amount cuts the image off only in Filled mode. With its aspect free, the square
    // sprite stretches along the whole track.
    fill.type = UiImage::Type::Filled;
    fill.preserveAspect = false;
    fill.fillMethod = UiImage::FillMethod::Horizontal;
    fill.fillAmount = 0;
    controller.comboBar = fill;
    Text& count = kit::Words(combo.Host(), "Count", "x0", 38, kit::Colours(Tone::Grape).shade, 0);
    count.alignment = TextAlign::Center;
    count.Host().Get<RectTransform>()->sizeDelta = {110, 60};
    kit::Place(count.Host(), {COMBO_WIDTH / 2 + 12, 0});
    controller.comboCounterText = count;
    Text& label = kit::Words(combo.Host(), "Label", kit::Words("DanceParty/Combo"), 26, kit::Paper(), 3);
    label.alignment = TextAlign::Center;
    kit::Place(label.Host(), {-44, 40});
    controller.comboDisplay = combo.Host();
}

// Makes the one coin that is switched on again for each payment, with its sparkles beside it. Both
// are left hidden: UpdateComboBar shows the coin, and the coin's own routine shows the sparkles at
// its place.
void Coin(Object& canvas, DancePartyController& controller) {
    Object& coin = kit::Picture(canvas, "DancePartyCoin", "coin", Color{1, 1, 1, 1}, {96, 96}).Host();
    coin.Get<RectTransform>()->followTransform = true;  // it is sent to the combo counter by position
    Object& glow = kit::Sparkles(canvas, {0, 0, 0}, 80, 0);
    glow.name = "CoinSparkles";
    glow.SetActive(false);
    auto& pay = coin.Add<DancePartyCoin>();
    pay.collectSound = AudioClip::Load("Audio/Effects/dance-coin");
    pay.collectVFXPrefab = glow;
    auto pop = std::make_shared<AnimationClip>("Right", 0.5f, false);
    // Overshoots to 1.3 at 0.2 s, dips to 0.95 and settles at full size by 0.5 s, half a second
    // before the coin pays.
    pop->Scale("", {{0, Vec3{0.2f}}, {0.2f, Vec3{1.3f}}, {0.35f, Vec3{0.95f}}, {0.5f, Vec3{1}}});
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger(DancePartyCoin::RIGHT);
    auto& base = c->AddLayer("Base");
    base.AddState("Idle");
    base.AddState("Right", pop);
    base.AddAnyStateTransition("Right").When(DancePartyCoin::RIGHT);
    auto& animator = coin.Add<Animator>();
    animator.controller = c;
    pay.coinAnimator = animator;
    coin.SetActive(false);
    controller.coinPrefab = coin;
}

}  // namespace

void BuildLanes(Object& parent, Camera& camera, DancePartyController& controller) {
    Object& canvasObject = parent.AddChild("DanceBoard");
    canvasObject.transform.SetPosition(BOARD_AT);
    canvasObject.transform.SetLocalEuler({0, 180, 0});  // a canvas faces -z: turn it to the camera
    canvasObject.transform.SetLocalScale(Vec3{1 / UNITS_PER_WORLD});
    auto& canvas = canvasObject.Add<Canvas>();
    canvas.mode = Canvas::Mode::World;
    canvas.camera = camera;
    auto& rect = canvasObject.Add<RectTransform>();
    rect.sizeDelta = {LANE_WIDTH * DancePartyController::LANES + 40, BOARD_HEIGHT + 200};

    UiImage& frame = kit::Picture(canvasObject, "Frame", "card", kit::Colours(Tone::Grape).main,
                                  {LANE_WIDTH * DancePartyController::LANES + 28, BOARD_HEIGHT + 28});
    frame.raycastTarget = false;
    auto& board = kit::Element(canvasObject, "Board", {LANE_WIDTH * DancePartyController::LANES, BOARD_HEIGHT});
    board.Host().Add<RectMask>();
    auto& floor = board.Host().Add<UiImage>();
    floor.color = kit::Colours(Tone::Grape).shade;
    floor.raycastTarget = false;
    // Pushed in order, so that targets[i] is lane i, as SpawnBeat expects.
    for (int i = 0; i < DancePartyController::LANES; ++i) controller.targets.push_back(Lane(board.Host(), i));
    // The hit line, across all four buttons.
    UiImage& line = kit::Picture(board.Host(), "HitLine", "shape-square", WithAlpha(kit::Paper(), 0.5f),
                                 {LANE_WIDTH * DancePartyController::LANES, 8});
    line.preserveAspect = false;
    kit::Place(line.Host(), {0, HIT_LINE_Y});
    // Siblings are drawn in order, so coming first puts the line under the lanes, their buttons
    // and the notes.
    line.Host().SetAsFirstSibling();

    Combo(canvasObject, controller);
    Coin(canvasObject, controller);

    controller.canvas = canvasObject;
    controller.beatPrefab = Note;
    // Only a perfect hit sparkles; the three hits share one sound, so a miss can be told by ear.
    controller.perfectHitEffect = Grade("DanceParty/Perfect", kit::Colours(Tone::Lemon).main, true, "dance-hit");
    controller.greatHitEffect = Grade("DanceParty/Great", kit::Colours(Tone::Mint).main, false, "dance-hit");
    controller.goodHitEffect = Grade("DanceParty/Good", kit::Colours(Tone::Sky).main, false, "dance-hit");
    controller.missEffect = Grade("DanceParty/Miss", kit::Colours(Tone::Peach).shade, false, "dance-oops");
}

}  // namespace knickets::dance_party
