// Furniture as a present: a wrapped gift bobs over a dimmed screen, and a tap bursts it to show the
// pieces in a row. Another tap puts them away in the cafe.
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
#include "hub/cafe/furniture_gift_panel.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/cafe_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace furniture_gift_look {
constexpr float DIM = 0.7f;
constexpr float GIFT_SIZE = 300;
constexpr float PIECE_SIZE = 190;
constexpr float PIECE_STEP = 230;  // interface units between two pieces' middles
constexpr float OPEN_SECONDS = 0.7f;
constexpr float IDLE_SECONDS = 2;
const char* const GIFT = "Gift";
const char* const PIECES = "Pieces";
const char* const HINT = "Hint";

std::shared_ptr<const AnimatorController> GiftController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger(FurnitureGiftPanel::OPEN).AddBool(FurnitureGiftPanel::SHOW_CENTER);
        auto& base = c->AddLayer("Base");
        auto idle = std::make_shared<AnimationClip>("Closed", IDLE_SECONDS, true);
        idle->Scale(GIFT, {{0, {1, 1, 1}},
                           {0.2f, {1.08f, 0.92f, 1}},
                           {0.4f, {0.96f, 1.05f, 1}},
                           {0.6f, {1, 1, 1}},
                           {IDLE_SECONDS, {1, 1, 1}}});
        idle->Active(PIECES, {{0, false}});
        idle->Active(HINT, {{0, true}});
        auto open = std::make_shared<AnimationClip>("Open", OPEN_SECONDS);
        open->Scale(GIFT,
                    {{0, {1, 1, 1}}, {0.15f, {1.2f, 0.8f, 1}}, {0.35f, {0.9f, 1.25f, 1}}, {OPEN_SECONDS, {0, 0, 1}}});
        open->Active(PIECES, {{0, false}, {0.45f, true}});
        open->Active(HINT, {{0, false}});
        open->Scale(PIECES, {{0.45f, {0.3f, 0.3f, 1}}, {OPEN_SECONDS, {1, 1, 1}}});
        open->Event(OPEN_SECONDS, "OpenGiftFinished");
        auto opened = std::make_shared<AnimationClip>("Opened", 1, true);
        opened->Scale(GIFT, {{0, {0, 0, 1}}});
        opened->Active(PIECES, {{0, true}});
        opened->Active(HINT, {{0, false}});
        opened->Scale(PIECES, {{0, {1, 1, 1}}});
        base.AddState("Closed", idle);
        base.AddState("Open", open).AddTransition("Opened").ExitTime(1);
        base.AddState("Opened", opened);
        base.AddAnyStateTransition("Open").When(FurnitureGiftPanel::OPEN);
        return c;
    }();
    return shared;
}
}  // namespace furniture_gift_look

void BuildFurnitureGiftPanel(Object& canvas) {
    using namespace furniture_gift_look;
    Object& host = kit::Element(canvas, "FurnitureGiftPanel", {0, 0}).Host();
    host.Get<RectTransform>()->Stretch();
    auto& dim = kit::Element(host, "Backdrop", {0, 0});
    dim.Stretch();
    dim.Host().Add<UiImage>().color = kit::Colours(kit::Tone::Pink).shade.WithAlpha(DIM);
    kit::RayBurst(host, {0, 40, 0}, 520, kit::Tone::Lemon);
    Text& title = kit::Title(host, "FurnitureGiftPanel/Title");
    title.Host().Get<RectTransform>()->anchoredPosition = {0, 270};
    Text& hint = kit::Label(host, "FurnitureGiftPanel/Tap", kit::LABEL_SIZE, true);
    hint.Host().Get<RectTransform>()->anchoredPosition = {0, -270};
    hint.Host().name = HINT;  // the opening hides it

    kit::Picture(host, GIFT, "gift", Color{1, 1, 1, 1}, Vec2{GIFT_SIZE});
    Object& pieces = kit::Element(host, PIECES, {0, 0}).Host();

    auto& panel = host.Add<FurnitureGiftPanel>();
    panel.HideWithAnimation = false;
    panel.imageParent = pieces;
    panel.padding = PIECE_STEP;
    panel.imagePrefab = [](Object& root) {
        root.Add<RectTransform>().sizeDelta = Vec2{PIECE_SIZE};
        kit::Picture(root, "Card", "card", kit::Paper(), Vec2{PIECE_SIZE});
        auto& image = kit::Element(root, "Piece", Vec2{PIECE_SIZE * 0.86f}).Host().Add<UiImage>();
        image.raycastTarget = false;
    };

    auto& tapArea = kit::Element(host, "TapArea", {0, 0});
    tapArea.Stretch();
    tapArea.Host().Add<TouchCatcher>();
    tapArea.Host().Add<BetterButton>().OnClickHandler().Add(panel, &FurnitureGiftPanel::TapPanel);

    auto& animator = host.Add<Animator>();
    animator.controller = GiftController();
    Ref<FurnitureGiftPanel> ref(panel);
    animator.eventHandlers["OpenGiftFinished"] = [ref](const AnimationEvent&) {
        if (ref) ref->OpenGiftFinished();
    };
    panel.animator = animator;
    panel.giftRevealAudio = AudioClip::Load("Audio/Effects/success");
    ApplyPanelFlags(panel);
    host.SetActive(false);
}

}  // namespace knickets::scenery
