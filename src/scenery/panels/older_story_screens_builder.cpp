/*
 * Builds three screens and the row of buttons that opens them, and wires the clicks that connect
 * them. Each screen starts from MakeOlderScreen, which gives a root to switch on and off and a
 * column to fill with pictures and words. The loading screen has to exist before the tutorial,
 * whose next button takes it as its destination. The credits get their term while being built, but
 * the loading message and the bubble's words get theirs only when a menu button is pressed. The
 * caller receives references to the components, not ownership.
 */
#include "scenery/panels/older_story_screens_builder.hpp"

#include <string>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/pointer_event_relay.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/legacy/ui_credits_scroll.hpp"
#include "framework/legacy/ui_load_screen.hpp"
#include "framework/legacy/ui_navigation_button.hpp"
#include "framework/legacy/ui_navigation_controller.hpp"
#include "framework/localization/basic_text_updater.hpp"
#include "framework/localization/localize.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/older_screen_parts.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace older_story_look {

constexpr Vec2 STORY_CARD{820, 560};
constexpr Vec2 STORY_MENU_PLACE{0, -250};    // from the middle of the screen, under the older screens' cards
constexpr Vec2 CREDITS_VIEW{600, 320};       // clear of the back button in the corner
// Set by hand: nothing here measures the text, so this has to be kept in step with the credits'
// length and with CREDITS_WORDS.
constexpr float CREDITS_TEXT_HEIGHT = 1040;  // every line of the credits, in interface units
constexpr float CREDITS_WORDS = 30;
constexpr float CREDITS_SPEED = 0.12f;  // of the text per second: about eight seconds from top to end
constexpr float CREDITS_WAIT = 1.5f;    // seconds before the text rolls, and again after a touch
constexpr float SPINNER_SIZE = 150;
constexpr float SPIN_SECONDS = 1.2f;  // one turn
constexpr float LOADING_WORDS = 40;
constexpr Vec2 BUBBLE_SIZE{620, 220};
constexpr float BUBBLE_WORDS = 38;
constexpr float BUBBLE_TAIL = 70;
constexpr float NEXT_CLIP_SECONDS = 0.3f;  // the next button's wait before the screens switch

/// Words whose text a term or code sets through their updater, as every older screen's words were.
BasicTextUpdater& StoryWords(Object& parent, const std::string& name, float size, Vec2 box) {
    Text& text = kit::Words(parent, name, "", size, kit::Ink(), 0);
    text.wrap = true;
    // The same box goes to the rectangle and to the layout element, so the words keep their size
    // whether a layout group or the rectangle alone decides it.
    text.Host().Get<RectTransform>()->sizeDelta = box;
    text.Host().Get<LayoutElement>()->preferredWidth = box.x;
    text.Host().Get<LayoutElement>()->preferredHeight = box.y;
    auto& localize = text.Host().Add<Localize>();
    auto& updater = text.Host().Add<BasicTextUpdater>();
    // The updater is all the caller gets back, so it must already know both the text it fills and
    // the localizer beside it.
    updater.richText = text;
    updater.localizer = localize;
    return updater;
}

// The scroll component sits on the inner window, so its Host() is not the whole screen. The
// screen's own root therefore goes out through `root`, for the menu button to switch on.
UI_Credits_Scroll& BuildCreditsScreen(Object& canvas, Object*& root) {
    OlderScreen screen = MakeOlderScreen(canvas, "OlderCreditsScreen", "OlderScreens/CreditsTitle", STORY_CARD);
    root = &screen.root;
    // A window onto the credits that a finger can hold still.
    UiImage& window = kit::Picture(screen.column, "CreditsView", "card", kit::Colours(Tone::Sky).tint, CREDITS_VIEW);
    // The relay added to this same object below hears a touch only if the picture can be hit.
    window.raycastTarget = true;
    Object& view = window.Host();
    view.Add<RectMask>();  // the lines above and below the window are not drawn
    auto& element = view.Add<LayoutElement>();
    element.preferredWidth = CREDITS_VIEW.x;
    element.preferredHeight = CREDITS_VIEW.y;

    Text& words = kit::Paragraph(view, "OlderScreens/Credits", {CREDITS_VIEW.x - 2 * kit::GAP, CREDITS_TEXT_HEIGHT},
                                 CREDITS_WORDS);
    words.alignment = TextAlign::Top;
    auto& rect = *words.Host().Get<RectTransform>();
    // Anchors and pivot all sit at the top middle, so the text hangs from the window's upper edge
    // and its position is the offset of its first line. It starts one gap down; at 1040 units tall
    // in a 320 window, most of it begins below the lower edge.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, -kit::GAP};

    auto& credits = view.Add<UI_Credits_Scroll>();
    credits._scrollView = *view.Get<RectTransform>();
    credits._text = rect;
    credits.animateSpeed = CREDITS_SPEED;
    credits.waitTimeTillScrolling = CREDITS_WAIT;
    // The capture refers to the component itself, not to the local name, so it stays good after
    // this function returns.
    view.Add<PointerEventRelay>().PointerDown.Add(credits, [&credits](PointerEvent&) { credits.OnCreditsTouched(); });
    return credits;
}

// Made once, on the first call, and shared as const by every spinner after that.
std::shared_ptr<const AnimatorController> SpinnerController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("UI_Loading_Spinner_Spin");
        auto& base = c->AddLayer("Base");
        auto still = std::make_shared<AnimationClip>("Still", 1.f, true);
        still->Rotation("", {{0, {0, 0, 0}}});
        auto spin = std::make_shared<AnimationClip>("Spin", SPIN_SECONDS, true);
        // The last key is a full turn from the first, so the wheel faces the same way at both ends
        // and a repeat shows no jump. A turn in 1.2 seconds averages 300 degrees a second.
        spin->Rotation("", {{0, {0, 0, 0}}, {SPIN_SECONDS, {0, 0, -360}}});
        base.AddState("Still", still);
        base.AddState("Spinning", spin);
        // The name must match the trigger declared above. No transition leads back to Still, so
        // the wheel does not return to rest through this controller.
        base.AddAnyStateTransition("Spinning").When("UI_Loading_Spinner_Spin");
        return c;
    }();
    return shared;
}

UI_Load_Screen& BuildLoadingScreen(Object& canvas) {
    OlderScreen screen = MakeOlderScreen(canvas, "OlderLoadingScreen", "", STORY_CARD);
    // On the root, so that loading.Host() is the whole screen, which both the menu and the
    // tutorial's next button rely on.
    auto& loading = screen.root.Add<UI_Load_Screen>();
    UiImage& wheel = kit::Picture(screen.column, "Spinner", "sparkle", Color{1, 1, 1, 1}, Vec2{SPINNER_SIZE});
    auto& element = wheel.Host().Add<LayoutElement>();
    element.preferredWidth = element.preferredHeight = SPINNER_SIZE;
    auto& animator = wheel.Host().Add<Animator>();
    animator.controller = SpinnerController();
    loading.spinner = wheel.Host();
    loading.loadingMessage = StoryWords(screen.column, "Message", LOADING_WORDS, {STORY_CARD.x - 4 * kit::GAP, 120});
    return loading;
}

// `loadingScreen` must already be built. `next` is always set before returning, so the caller may
// dereference it.
UI_Tutorial_Screen& BuildTutorialScreen(Object& canvas, Object& loadingScreen, UI_Navigation_Controller*& next) {
    OlderScreen screen = MakeOlderScreen(canvas, "OlderTutorialScreen", "", STORY_CARD);
    auto& tutorial = screen.root.Add<UI_Tutorial_Screen>();
    UiImage& bubble = kit::Picture(screen.column, "SpeechBubble", "card", kit::Colours(Tone::Lemon).tint, BUBBLE_SIZE);
    auto& element = bubble.Host().Add<LayoutElement>();
    element.preferredWidth = BUBBLE_SIZE.x;
    element.preferredHeight = BUBBLE_SIZE.y;
    UiImage& tail =
        kit::Picture(bubble.Host(), "Tail", "bubble-tail", kit::Colours(Tone::Lemon).tint, Vec2{BUBBLE_TAIL});
    // Measured from the bubble's middle: -110 to its lower edge, -35 for half the tail, then 8
    // back up, giving -137. The tail's top thus lies 8 units inside the bubble and leaves no gap
    // between them.
    kit::Place(tail.Host(), {0, -BUBBLE_SIZE.y / 2 - BUBBLE_TAIL / 2 + 8});
    tutorial._speechBubble = bubble.Host();
    // A child of the bubble, like the tail, so all three appear and vanish together. The box
    // leaves one gap free on each side.
    tutorial._speechBubbleText = StoryWords(bubble.Host(), "Words", BUBBLE_WORDS, BUBBLE_SIZE - Vec2{2 * kit::GAP});
    bubble.Host().SetActive(false);  // until it has something to say

    // On to the next screen, the older way: the button's clip plays out, then the screens switch.
    BetterButton& button = kit::RoundButton(screen.column, "OlderTutorialNext", "play", Tone::Mint);
    auto& controller = button.Host().Add<UI_Navigation_Controller>();
    // The clip moves nothing; only its length counts, as the delay before the switch.
    controller.animClip_Clicked = std::make_shared<AnimationClip>("Clicked", NEXT_CLIP_SECONDS);
    controller.sceneToNav = loadingScreen;
    controller.sceneCurrent = screen.root;
    button.OnClickHandler().Add(controller, &UI_Navigation_Controller::UIButtonClicked);
    next = &controller;
    return tutorial;
}

}  // namespace older_story_look

OlderStoryScreens BuildOlderStoryScreens(Object& canvas) {
    using namespace older_story_look;
    Object& menu = kit::Row(canvas, kit::GAP);
    kit::Place(menu, STORY_MENU_PLACE);
    Object* creditsScreen = nullptr;
    UI_Credits_Scroll& credits = BuildCreditsScreen(canvas, creditsScreen);
    UI_Load_Screen& loading = BuildLoadingScreen(canvas);
    UI_Navigation_Controller* next = nullptr;
    UI_Tutorial_Screen& tutorial = BuildTutorialScreen(canvas, loading.Host(), next);

    // Uses the root handed out by BuildCreditsScreen, since credits.Host() would switch only the
    // window inside the card.
    OlderNavButton(menu, "OpenOlderCredits", "heart", Tone::Pink).scenesToEnable = {*creditsScreen};
    UI_Navigation_Button& load = OlderNavButton(menu, "OpenOlderLoading", "restart", Tone::Sky);
    load.scenesToEnable = {loading.Host()};
    // Runs on every press, so the generic message is set again each time the screen is opened from
    // here. The tutorial's next button does not set it.
    load.onClickActions.Add(loading, [&loading] { loading.SetMessage("LoadingPopup/Message/Generic"); });
    UI_Navigation_Button& talk = OlderNavButton(menu, "OpenOlderTutorial", "star", Tone::Lemon);
    talk.scenesToEnable = {tutorial.Host()};
    talk.onClickActions.Add(tutorial, [&tutorial] { tutorial.SetMessageTerm("TutorialText/NewUser/Text2"); });
    return {menu, credits, loading, tutorial, *next};
}

}  // namespace knickets::scenery
