// The blind-box meter: a bag that bobs in the top corner with its coin count and a bar under it. Inside a
// round it waits above the screen and drops in for a moment whenever a bonus coin is caught.
#include "economy/blind_box/blind_box_panel.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/touch_catcher.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/economy_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace meter_look {

constexpr Vec2 METER_SIZE{230, 210};
constexpr float BAG_SIZE = 150;
constexpr Vec2 BAR_SIZE{190, 44};
constexpr float COIN_SIZE = 64;
constexpr float AWAY_Y = 320;      // above the screen, from the meter's place
constexpr float IN_GAME_Y = -170;  // in a round it stops below the score and the clock, not over them
constexpr float DROP_SECONDS = 0.35f;
constexpr float IN_GAME_SECONDS = 2.2f;  // a little longer than the pop-up's own two seconds
constexpr float BOB_SECONDS = 2.4f;
const char* const HOLDER = "Holder";
const char* const ANCHOR_Y = "meterAnchorY";

void RegisterAnchorY() {
    static const bool once = [] {
        AnimationProperties::Register(ANCHOR_Y, [](Object& target, float y) {
            if (auto* rect = target.Get<RectTransform>()) rect->anchoredPosition.y = y;
        });
        return true;
    }();
    (void)once;
}

std::shared_ptr<const AnimatorController> MeterController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        RegisterAnchorY();
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Normal").AddTrigger("InGame").AddTrigger("Hidden");
        auto& base = c->AddLayer("Base");
        // At rest the bag breathes, so it reads as something to tap.
        auto rest = std::make_shared<AnimationClip>("Rest", BOB_SECONDS, true);
        rest->Float(HOLDER, ANCHOR_Y, {{0, 0}});
        rest->Scale(std::string(HOLDER) + "/Bag",
                    {{0, {1, 1, 1}}, {BOB_SECONDS / 2, {1.04f, 0.97f, 1}}, {BOB_SECONDS, {1, 1, 1}}});
        auto drop = std::make_shared<AnimationClip>("InGame", IN_GAME_SECONDS);
        drop->Float(HOLDER, ANCHOR_Y,
                    {{0, AWAY_Y},
                     {DROP_SECONDS, IN_GAME_Y - 14},
                     {DROP_SECONDS + 0.12f, IN_GAME_Y},
                     {IN_GAME_SECONDS - DROP_SECONDS, IN_GAME_Y},
                     {IN_GAME_SECONDS, AWAY_Y}});
        auto away = std::make_shared<AnimationClip>("Away", 1, true);
        away->Float(HOLDER, ANCHOR_Y, {{0, AWAY_Y}});
        base.AddState("Rest", rest);
        base.AddState("InGame", drop).AddTransition("Away").ExitTime(1);
        base.AddState("Away", away);
        // Each request restarts its state, so no trigger is left waiting to undo the next one.
        base.AddAnyStateTransition("Rest").When("Normal").ToSelf();
        base.AddAnyStateTransition("InGame").When("InGame").ToSelf();
        base.AddAnyStateTransition("Away").When("Hidden").ToSelf();
        return c;
    }();
    return shared;
}

Object& FlyingCoin(Object& parent) {
    Object& coin = kit::Picture(parent, "FlyingCoin", "coin", Color{1, 1, 1, 1}, Vec2{COIN_SIZE}).Host();
    return coin;
}

}  // namespace meter_look

void BuildBlindBoxPanel(Object& canvas) {
    using namespace meter_look;
    Object& host = kit::Element(canvas, "BlindBoxPanel", METER_SIZE).Host();
    host.Get<RectTransform>()->anchoredPosition = BlindBoxPanel::PARKED_POSITION;
    auto& panel = host.Add<BlindBoxPanel>();
    panel.HideWithAnimation = false;

    // Over everything behind it while coins fly: a tap there would start something mid-credit.
    auto& blocker = kit::Element(host, "InputBlocker", {0, 0});
    blocker.sizeDelta = {8000, 8000};
    auto& catcher = blocker.Host().Add<TouchCatcher>();
    catcher.SetEnabled(false);
    panel.inputBlocker = catcher;

    Object& holder = kit::Element(host, HOLDER, METER_SIZE).Host();
    Object& bag = kit::Picture(holder, "Bag", "blind-box", Color{1, 1, 1, 1}, Vec2{BAG_SIZE}).Host();
    bag.Get<RectTransform>()->anchoredPosition = {0, 26};
    bag.Get<UiImage>()->raycastTarget = true;
    auto& button = bag.Add<BetterButton>();
    button.OnClickHandler().Add(panel, &BlindBoxPanel::BlindBoxButtonPressed);

    // The bar and the count sit on a pill across the bag's foot.
    Object& pill = kit::Picture(holder, "Pill", "pill-button", kit::Ink().WithAlpha(0.72f), BAR_SIZE).Host();
    pill.Get<RectTransform>()->anchoredPosition = {0, -66};
    auto& fill = kit::Picture(pill, "Fill", "pill-button", kit::Colours(kit::Tone::Mint).main, BAR_SIZE - Vec2{10});
    fill.type = UiImage::Type::Filled;
    fill.fillMethod = UiImage::FillMethod::Horizontal;
    fill.preserveAspect = false;
    Text& count = kit::Words(pill, "Count", "0/100", 30, kit::Paper(), 3);
    count.Host().Get<RectTransform>()->sizeDelta = BAR_SIZE;

    auto& animator = host.Add<Animator>();
    animator.controller = MeterController();
    animator.updateMode = Animator::UpdateMode::Unscaled;

    panel.blindBoxCoinText = count;
    panel.fillImage = fill;
    panel.blindBagContainerAnimator = animator;
    panel.blindBoxTransform = bag;
    panel.blindBoxButton = button;
    panel.coinParent = bag;
    panel.coinPrefab = FlyingCoin;
    panel.coinSound = AudioClip::Load("Audio/Effects/coin");
    ApplyPanelFlags(panel);
    host.SetActive(false);
}

}  // namespace knickets::scenery
