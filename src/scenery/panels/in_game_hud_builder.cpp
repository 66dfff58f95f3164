// The round's HUD: the pause button in the top left corner, the score and timer in the top right, the
// 3-2-1 in the middle. Everything sits at the edges, so the play stays clear.
#include <memory>
#include <string>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/round/countdown_parts.hpp"
#include "framework/round/in_game_hud_panel.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
// Corner offsets use this with the sign that points inward: the pause button at the top left takes
// {20, -20}, the widgets at the top right {-20, -20}.
constexpr float HUD_EDGE = 20;   // interface units from the screen's edges
constexpr float HUD_RING = 120;  // the timer ring, across
constexpr float HUD_COMPACT_RING = 84;
constexpr float HUD_SCORE_PILL_WIDTH = 170;
constexpr float HUD_SCORE_PILL_HEIGHT = 80;
constexpr float HUD_SCORE_SIZE = 48;
constexpr float HUD_PULSE_SECONDS = 0.5f;
// The whole count lasts four of these steps, 3, 2, 1 and Go, so 4 seconds. The pop inside each
// step is timed in fixed seconds up to 0.3, so a much shorter step would cut it off.
constexpr float HUD_COUNT_STEP = 1;  // seconds each number shows
constexpr float HUD_COUNTDOWN_NUMBER_SIZE = 200;

// Pivot and anchors share the corner, so the offset runs from the parent's corner to the same
// corner of the element. Its size can change without moving it off the margin.
void HudCorner(RectTransform& rect, Vec2 corner, Vec2 offset) {
    rect.anchorMin = rect.anchorMax = rect.pivot = corner;
    rect.anchoredPosition = offset;
}

// Built on the first call and then shared as const by the backing and the fill of each ring. The
// IsPulsing bool alone moves it between the two states, so a pulse lasts until the bool is
// cleared.
std::shared_ptr<const AnimatorController> PulseController() {
    static const auto shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddBool("IsPulsing");
        auto& base = c->AddLayer("Base");
        auto rest = std::make_shared<AnimationClip>("Rest", 1, true);
        rest->Scale("", {{0, {1, 1, 1}}});
        auto pulse = std::make_shared<AnimationClip>("Pulse", HUD_PULSE_SECONDS, true);
        // Swells from 1 to 1.15 at 0.25 s and is back at 1 by 0.5 s. Starting and ending at the
        // same scale keeps the repeats free of a jump.
        pulse->Scale("", {{0, {1, 1, 1}}, {HUD_PULSE_SECONDS / 2, {1.15f, 1.15f, 1}}, {HUD_PULSE_SECONDS, {1, 1, 1}}});
        base.AddState("Rest", rest);
        base.AddState("Pulse", pulse);
        base.State("Rest")->AddTransition("Pulse").When("IsPulsing");
        base.State("Pulse")->AddTransition("Rest").When("IsPulsing", ConditionMode::IfNot);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return shared;
}

/// The ring that empties as time runs out, its arrow on the edge, and a pulsing backing.
void TimerRing(ScoreAndTimerUI& widget, Object& parent, float size) {
    // The fill, middle and arrow are children of this backing, so its pulse scales the whole ring,
    // while the fill's own animator scales the fill alone. At size 120 the fill is 100.8 across
    // and peaks at about 116, still inside the backing.
    auto& back = kit::Picture(parent, "TimerBack", "round-button", kit::Paper(), {size, size});
    auto& backAnimator = back.Host().Add<Animator>();
    backAnimator.controller = PulseController();
    auto& fill = kit::Picture(back.Host(), "TimerFill", "round-button", kit::Colours(kit::Tone::Mint).main,
                              {size * 0.84f, size * 0.84f});
    fill.type = UiImage::Type::Filled;
    fill.fillMethod = UiImage::FillMethod::Radial360;
    fill.fillOrigin = 2;  // from the top
    auto& fillAnimator = fill.Host().Add<Animator>();
    fillAnimator.controller = PulseController();
    // Added after the fill so that it covers the centre and turns the filled disc into a ring. At
    // size 120 it is 55.2 across, leaving a band of 22.8.
    kit::Picture(back.Host(), "Middle", "round-button", kit::Colours(kit::Tone::Mint).tint,
                 {size * 0.46f, size * 0.46f});
    // The arrow turns about the ring's middle; its dot rides the edge.
    Object& arrow = kit::Element(back.Host(), "Arrow", {size, size}).Host();
    auto& dot =
        kit::Picture(arrow, "Dot", "round-button", kit::Colours(kit::Tone::Peach).main, {size * 0.2f, size * 0.2f});
    // 0.42 is half of the fill's 0.84, which centres the dot on the fill's outer edge. With the
    // arrow unturned it lies to the right of the middle.
    dot.Host().Get<RectTransform>()->anchoredPosition = {size * 0.42f, 0};
    widget.timerFillImage = &fill;
    widget.arrow = arrow;
    widget.timerAnimator = &fillAnimator;
    widget.timerBackgroundAnimator = &backAnimator;
}

// Returns the label, not the pill; HudWidget reaches the pill as the label's parent. The star sits
// 44 in from the left end and the number is shifted 24 right to make room for it.
Text& ScorePill(Object& parent, float width) {
    auto& pill =
        kit::Picture(parent, "ScorePill", "pill-button", kit::Ink().WithAlpha(0.55f), {width, HUD_SCORE_PILL_HEIGHT});
    auto& coin = kit::Picture(pill.Host(), "Star", "star", Color{1, 1, 1, 1}, {56, 56});
    coin.Host().Get<RectTransform>()->anchoredPosition = {-width / 2 + 44, 0};
    Text& score = kit::Words(pill.Host(), "Score", "0", HUD_SCORE_SIZE, kit::Paper(), 3);
    score.Host().Get<RectTransform>()->anchoredPosition = {24, 0};
    return score;
}

// Lays out the score at the left and the ring at the right of one box in the top right corner. A
// part left out keeps its widget fields unset here. All variants share that corner and would
// overlap, so each starts hidden.
ScoreAndTimerUI& HudWidget(Object& hud, const std::string& name, bool ring, bool score, float ringSize) {
    // The gap is counted even without a score; the ring is aligned to the right end, so the spare
    // space falls on its left.
    const float width = (ring ? ringSize + kit::GAP : 0) + (score ? HUD_SCORE_PILL_WIDTH : 0);
    auto& rect = kit::Element(hud, name, {width, ringSize});
    HudCorner(rect, {1, 1}, {-HUD_EDGE, -HUD_EDGE});
    auto& widget = rect.Host().Add<ScoreAndTimerUI>();
    if (score) {
        Text& label = ScorePill(rect.Host(), HUD_SCORE_PILL_WIDTH);
        // Moves the pill, not the label, which would only slide the number inside it.
        label.Host().Parent()->Get<RectTransform>()->anchoredPosition = {-width / 2 + HUD_SCORE_PILL_WIDTH / 2, 0};
        widget.scoreTextNormal = &label;
    }
    if (ring) {
        Object& holder = kit::Element(rect.Host(), "Ring", {ringSize, ringSize}).Host();
        holder.Get<RectTransform>()->anchoredPosition = {width / 2 - ringSize / 2, 0};
        TimerRing(widget, holder, ringSize);
    }
    rect.Host().SetActive(false);
    return widget;
}

// The clips find their targets by the child names Three, Two, One and Go, which HudCountdown must
// give its texts. Start plays the count from any state, and Idle keeps all four hidden.
std::shared_ptr<const AnimatorController> CountdownController() {
    static const auto shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Start");
        auto& base = c->AddLayer("Base");
        auto idle = std::make_shared<AnimationClip>("Idle", 1, true);
        for (const char* n : {"Three", "Two", "One", "Go"}) idle->Active(n, {{0, false}});
        auto count = std::make_shared<AnimationClip>("Count", 4 * HUD_COUNT_STEP, false);
        const char* numbers[] = {"Three", "Two", "One", "Go"};
        for (int i = 0; i < 4; ++i) {
            const float at = static_cast<float>(i) * HUD_COUNT_STEP;
            // Each number is hidden until its turn and goes just before the next: One shows from 2
            // s to 2.98 s.
            count->Active(numbers[i], {{0, false}, {at, true}, {at + HUD_COUNT_STEP * 0.98f, false}});
            count->Scale(numbers[i], {{at, {0.3f, 0.3f, 1}}, {at + 0.15f, {1.15f, 1.15f, 1}}, {at + 0.3f, {1, 1, 1}}});
            // Boops fall at 0, 1 and 2 s and the final sound at 3 s, with Go. The names must match
            // the handler keys in HudCountdown.
            count->Event(at, i < 3 ? "PlayCountdownBoop" : "PlayCountdownComplete");
        }
        base.AddState("Idle", idle);
        base.AddState("Count", count);
        // ToSelf lets a new Start restart a count that is already running.
        base.AddAnyStateTransition("Count").When("Start").ToSelf();
        base.State("Count")->AddTransition("Idle").ExitTime(1);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return shared;
}

void HudCountdown(InGameHUDPanel& hud) {
    auto& rect = kit::Element(hud.Host(), "Countdown", {400, 300});
    auto& animator = rect.Host().Add<Animator>();
    animator.controller = CountdownController();
    animator.updateMode = Animator::UpdateMode::Normal;  // the count is on game time, as the round's is
    auto& sounds = rect.Host().Add<UI_InGame_Countdown>();
    sounds.audioCountdownBoop = AudioClip::Load("Audio/Effects/countdown-boop.ogg");
    sounds.audioCountdownComplete = AudioClip::Load("Audio/Effects/countdown-go.ogg");
    // The handlers hold the sounds component by reference; it sits on the same object as the
    // animator that calls them.
    animator.eventHandlers["PlayCountdownBoop"] = [&sounds](const AnimationEvent&) { sounds.PlayCountdownBoop(); };
    animator.eventHandlers["PlayCountdownComplete"] = [&sounds](const AnimationEvent&) {
        sounds.PlayCountdownComplete();
    };
    const char* numbers[] = {"3", "2", "1"};
    const char* names[] = {"Three", "Two", "One"};
    for (int i = 0; i < 3; ++i)
        kit::Words(rect.Host(), names[i], numbers[i], HUD_COUNTDOWN_NUMBER_SIZE, kit::Colours(kit::Tone::Lemon).main,
                   10)
            .Host()
            .SetActive(false);
    Text& go = kit::Title(rect.Host(), "InGameHUD/Go", HUD_COUNTDOWN_NUMBER_SIZE * 0.6f);
    // The clips look for this name, so it is set explicitly, whatever the title helper called the
    // object.
    go.Host().name = "Go";
    go.Host().SetActive(false);
    hud.countdownAnimator = &animator;
    rect.Host().SetActive(false);
}

}  // namespace

void BuildInGameHUDPanel(Object& canvas) {
    Object& host = canvas.AddChild("InGameHUDPanel");
    host.Add<RectTransform>().Stretch();
    auto& hud = host.Add<InGameHUDPanel>();
    ApplyPanelFlags(hud);
    // Set after the panel flags so that this value is the one that stands.
    hud.HideWithAnimation = false;

    BetterButton& pause = kit::RoundButton(host, "UI_InGame_PauseButton", "pause", kit::Tone::Sky);
    HudCorner(*pause.Host().Get<RectTransform>(), {0, 1}, {HUD_EDGE, -HUD_EDGE});
    pause.OnClickHandler().Add(hud, &InGameHUDPanel::Pause);
    hud.pauseButton = pause.Host();

    hud.scoreAndTimer = &HudWidget(host, "ScoreAndTimer", true, true, HUD_RING);
    hud.scoreAndTimerCompact = &HudWidget(host, "ScoreAndTimerCompact", true, true, HUD_COMPACT_RING);
    // With no ring, the last argument only sets the box's height, here the pill's own.
    hud.scoreNoTimer = &HudWidget(host, "ScoreOnly", false, true, HUD_SCORE_PILL_HEIGHT);
    hud.timerNoScore = &HudWidget(host, "TimerOnly", true, false, HUD_RING);
    HudCountdown(hud);

    // The games' overlays live here too, each found by its game; they are added by the games' builders.
    Object& overlays = host.AddChild("Overlays");
    overlays.Add<RectTransform>().Stretch();
    host.SetActive(false);
}

}  // namespace knickets::scenery
