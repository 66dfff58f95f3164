/*
 * Builds the older settings screens and the row of round buttons that opens them. The settings,
 * adverts and question screens start from the same switched-off card, and the message comes from
 * its own builder. The menu's buttons switch on the screens, so the screens have to exist before
 * the buttons are wired. Three buttons share the one message, and each sets its words and type
 * when clicked. A purchase started from the message goes to the grown-up's question first and to
 * the store after it, and the store's answer is handled through a Ref that is tested before use.
 */
#include "scenery/panels/older_settings_screens_builder.hpp"

#include <string>

#include "economy/store/iap_panel.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/pointer_event_relay.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/ads/ui_touch_toggle_button_ads.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/gate/outbound_links.hpp"
#include "framework/legacy/ui_ad_screen.hpp"
#include "framework/legacy/ui_generic_message.hpp"
#include "framework/legacy/ui_help_button.hpp"
#include "framework/legacy/ui_navigation_button.hpp"
#include "framework/legacy/ui_parental_gateway.hpp"
#include "framework/legacy/ui_settings_screen.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/localize.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/legacy_message_builder.hpp"
#include "scenery/panels/older_screen_parts.hpp"
#include "scenery/panels/parent_gate_builder.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace older_settings_look {

constexpr Vec2 SCREEN_CARD{820, 560};
constexpr Vec2 MENU_PLACE{0, 250};  // from the middle of the screen, above the older screens' cards
constexpr float TOGGLE_ICON = 84;
constexpr float TOGGLE_SIZE = 110;
constexpr float VERSION_SIZE = 24;
constexpr Vec2 INFO_SIZE{680, 130};
constexpr float INFO_WORDS = 28;
constexpr float LINK_WIDTH = 220;
// The older question sizes its card 500 or 1000 of its own units high; it is drawn at this scale.
constexpr float GATE_SCALE = 0.6f;
// Drawn at GATE_SCALE, the card's 1260 units are 756 wide on the screen. The sizes below that
// belong to the question are in the same large units.
constexpr Vec2 GATE_CARD{1260, UI_Parental_Gateway::SHORT_HEIGHT};
// Leaves 90 units free on either side of the card.
constexpr float GATE_LINE_WIDTH = 1080;
constexpr float GATE_WORDS = 56;
constexpr float GATE_SPACING = 40;
constexpr float GATE_BACK = 160;
constexpr float ANSWER_SIZE = 220;  // 132 on the screen, as the gate panel's: a grown-up's fingertip
// The shape is about 136 units wide inside a button of 220, so the button's paper face shows as a
// border around it.
constexpr float ANSWER_SHAPE_SHARE = 0.62f;
constexpr float GATE_SHAKE_SECONDS = 0.4f;
// Taken from the gateway class so that the clip lasts as long as the class says closing does. A
// separate number here could drift away from it.
constexpr float GATE_CLOSE_SECONDS = UI_Parental_Gateway::CLOSE_SECONDS;
// These are whole sprite names, prefix included, because they go straight to InterfaceSprite.
const char* const TICK = "glyph-tick";
const char* const CROSS = "glyph-cross";
const char* const GREYED = "lock";

/// A switch drawn as a round button whose glyph says on (a tick), off (a cross) or not here (a lock).
template <class Toggle>
Toggle& ToggleRow(Object& column, const std::string& name, const std::string& icon, Tone tone) {
    // Puts a picture of what is switched beside the button that switches it. The toggle sits on
    // the button's own object, so callers reach the BetterButton through the toggle's Host().
    Object& row = kit::Row(column);
    auto& what = kit::Picture(row, "What", icon, Color{1, 1, 1, 1}, Vec2{TOGGLE_ICON}).Host().Add<LayoutElement>();
    what.preferredWidth = what.preferredHeight = TOGGLE_ICON;
    BetterButton& button = kit::RoundButton(row, name, "tick", tone, TOGGLE_SIZE);
    auto& toggle = button.Host().Add<Toggle>();
    // The toggle changes the sprite of the button's inner image. This relies on RoundButton making
    // a child named "Icon" with a UiImage on it, since the result is used without a test.
    toggle.TargetGraphic = *button.Host().Find("Icon")->Get<UiImage>();
    // Pressed stands for on, so it gets the tick; disabled stands for off and gets the cross;
    // greyed gets the lock.
    toggle.PressedSprite = kit::InterfaceSprite(TICK);
    toggle.DisabledSprite = kit::InterfaceSprite(CROSS);
    toggle.GreyedSprite = kit::InterfaceSprite(GREYED);
    return toggle;
}

// A press on either switch runs in two steps: the button's click goes to the toggle's OnPressed,
// and the toggle's onValueChanged then carries the new state to the audio manager and to the
// settings screen.
UI_Settings_Screen& BuildSettingsScreen(Object& canvas) {
    OlderScreen screen = MakeOlderScreen(canvas, "OlderSettingsScreen", "SettingsPanel/Title", SCREEN_CARD);
    auto& settings = screen.root.Add<UI_Settings_Screen>();
    // What turns the sound on and off is the screen's wiring; the screen itself saves the profile.
    auto& music = ToggleRow<UI_TouchToggleButton>(screen.column, "OlderMusic", "music", Tone::Mint);
    music.Host().Get<BetterButton>()->OnClickHandler().Add(music, &UI_TouchToggleButton::OnPressed);
    music.onValueChanged.Add(settings, [&settings](bool on) {
        // MusicEnabled() hands back something that can be assigned to, so this line is what
        // changes the setting. It comes before the screen is told, so the screen's handler already
        // finds the new value there.
        QFAudioManager::MusicEnabled() = on;
        settings.OnMusicToggle(on);
    });
    auto& sounds = ToggleRow<UI_TouchToggleButton>(screen.column, "OlderSounds", "sound", Tone::Lemon);
    sounds.Host().Get<BetterButton>()->OnClickHandler().Add(sounds, &UI_TouchToggleButton::OnPressed);
    sounds.onValueChanged.Add(settings, [&settings](bool on) {
        QFAudioManager::SoundEffectsEnabled() = on;
        settings.OnSfxToggle(on);
    });
    // The screen keeps both toggles, so it can reach them without searching the column.
    settings._musicToggle = music;
    settings._sfxToggle = sounds;

    Object& links = kit::Row(screen.column);
    kit::PillButton(links, "OlderHelpPage", "SettingsPanel/Help", Tone::Peach, LINK_WIDTH)
        .OnClickHandler()
        .Add(settings, &UI_Settings_Screen::OnClickHelp);
    kit::PillButton(links, "OlderRestore", "World/SettingsPanel/RestorePurchases", Tone::Sky, LINK_WIDTH)
        .OnClickHandler()
        .Add(settings, &UI_Settings_Screen::OnClickRestorePurchases);
    settings.versionText = kit::Words(screen.column, "Version", "", VERSION_SIZE, kit::Ink(), 0);
    return settings;
}

// The advert switch has its own toggle class and its own press method, OnPressedAdToggle. Unlike
// the sound switches it gets no onValueChanged handler here, so what a press does is settled
// between the toggle and the screen.
UI_Ad_Screen& BuildAdScreen(Object& canvas) {
    OlderScreen screen = MakeOlderScreen(canvas, "OlderAdvertsScreen", "OlderScreens/AdvertsTitle", SCREEN_CARD);
    auto& adverts = screen.root.Add<UI_Ad_Screen>();
    auto& toggle = ToggleRow<UI_TouchToggleButtonAds>(screen.column, "OlderVideos", "star", Tone::Grape);
    toggle.Host().Get<BetterButton>()->OnClickHandler().Add(toggle, &UI_TouchToggleButtonAds::OnPressedAdToggle);
    adverts._adToggle = toggle;
    Text& noVideos = kit::Label(screen.column, "OlderScreens/NoVideos");
    // The line starts hidden, and its object is handed to the adverts screen, which can then
    // switch it on.
    noVideos.Host().SetActive(false);
    adverts._iosUpgradeMessage = noVideos.Host();
    adverts._advertisingInfoText = kit::Paragraph(screen.column, "OlderScreens/AdvertsInfo", INFO_SIZE, INFO_WORDS);
    kit::PillButton(screen.column, "OlderPrivacy", "SettingsPanel/Privacy", Tone::Peach, LINK_WIDTH)
        .OnClickHandler()
        .Add(adverts, &UI_Ad_Screen::OpenPrivacyPolicyWebsite);
    return adverts;
}

/// Once the close animation has played, the older question's whole screen is switched off.
class OlderGatewayClosed : public StateBehaviour {
public:
    // Runs while the closing state plays. It climbs from the animated card through the frame to
    // the object holding UI_Parental_Gateway, looking for the component and not counting levels,
    // so another object in between does no harm. If no parent has one, nothing is switched off.
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        // The time is a share of the clip: 0.5 is halfway through the shrinking and 1 is its end.
        if (state.normalizedTime < 1) return;
        for (Object* screen = animator.Host().Parent(); screen; screen = screen->Parent())
            if (screen->Get<UI_Parental_Gateway>()) {
                // The backdrop belongs to this object too, so switching off the card alone would
                // leave the town dimmed.
                screen->SetActive(false);
                return;
            }
    }
};

// Builds the question's animations once, on the first call, and gives the same read-only
// controller to later callers. The card rests in Still, shakes and comes back to it, or closes.
std::shared_ptr<const AnimatorController> GatewayController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Shake");
        c->AddTrigger("CloseMe");
        auto& base = c->AddLayer("Base");
        auto still = std::make_shared<AnimationClip>("Still", 1.f, true);
        // Still sets both place and scale, so entering it clears away a shift left by the shake or
        // a scale left by closing.
        still->Position("", {{0, {0, 0, 0}}});
        still->Scale("", {{0, {1, 1, 1}}});
        const float s = GATE_SHAKE_SECONDS;
        auto shake = std::make_shared<AnimationClip>("Shake", s);
        // With s at 0.4 the keys fall every 0.08 seconds. The swings shrink from 24 to 20, 14 and
        // 8 and end at 0, so the card settles where it began. These are the card's own units, so
        // the first swing is about 14 on the screen.
        shake->Position("", {{0, {0, 0, 0}},
                             {s * 0.2f, {-24, 0, 0}},
                             {s * 0.4f, {20, 0, 0}},
                             {s * 0.6f, {-14, 0, 0}},
                             {s * 0.8f, {8, 0, 0}},
                             {s, {0, 0, 0}}});
        auto close = std::make_shared<AnimationClip>("CloseMe", GATE_CLOSE_SECONDS);
        // A small squash first, wider and flatter for the first 35 hundredths of the time, then
        // the card shrinks to nothing.
        close->Scale(
            "", {{0, {1, 1, 1}}, {GATE_CLOSE_SECONDS * 0.35f, {1.06f, 0.94f, 1}}, {GATE_CLOSE_SECONDS, {0, 0, 1}}});
        base.AddState("Still", still);
        // An exit time of 1 lets the whole shake play before the card goes back to rest.
        base.AddState("Shaking", shake).AddTransition("Still").ExitTime(1);
        base.AddState("Closing", close).AddBehaviour<OlderGatewayClosed>();
        // ToSelf lets a new Shake start the movement again while an earlier one is still playing.
        base.AddAnyStateTransition("Shaking").When("Shake").ToSelf();
        base.AddAnyStateTransition("Closing").When("CloseMe");
        return c;
    }();
    return shared;
}

// One line of the question, in the same trio of text, Localize and updater on one object that
// BasicTextUpdater works with.
BasicTextUpdater& GatewayLine(Object& column, const std::string& name) {
    Text& text = kit::Words(column, name, "", GATE_WORDS, kit::Ink(), 0);
    text.wrap = true;
    // The height is 2.6 times the letter size, 145.6 units, which leaves room for two wrapped
    // lines. The layout element gets the same figures so that the column keeps that room free.
    text.Host().Get<RectTransform>()->sizeDelta = {GATE_LINE_WIDTH, GATE_WORDS * 2.6f};
    // The layout element is fetched and not added, so kit::Words must already have put one on a
    // text made inside a column.
    text.Host().Get<LayoutElement>()->preferredWidth = GATE_LINE_WIDTH;
    text.Host().Get<LayoutElement>()->preferredHeight = GATE_WORDS * 2.6f;
    auto& localize = text.Host().Add<Localize>();
    auto& updater = text.Host().Add<BasicTextUpdater>();
    updater.richText = text;
    updater.localizer = localize;
    return updater;
}

// Builds the older question. The gateway component sits on the root, where OlderGatewayClosed
// looks for it, and the animator sits on the card inside.
UI_Parental_Gateway& BuildGatewayScreen(Object& canvas) {
    // The name given here also names the corner button, "Close" + name, which is looked up further
    // down to be hidden. Change one and the other must follow, or the corner button stays in view.
    OlderScreen screen = MakeOlderScreen(canvas, "OlderGatewayScreen", "", GATE_CARD, GATE_SCALE, GATE_SPACING);
    auto& gateway = screen.root.Add<UI_Parental_Gateway>();
    // The animator belongs on the card because its clips write the scale outright. On the frame
    // they would replace GATE_SCALE, and the question would be drawn at its full 1260 units.
    auto& animator = screen.card.Add<Animator>();
    animator.controller = GatewayController();
    // Unscaled time keeps the shake and the closing running when game time is slowed or stopped.
    animator.updateMode = Animator::UpdateMode::Unscaled;
    gateway.panelAnim = animator;
    gateway.titleText = GatewayLine(screen.column, "Title");
    gateway.messageText = GatewayLine(screen.column, "Message");
    gateway.questionText = GatewayLine(screen.column, "Question");

    Object& answers = kit::Row(screen.column, GATE_SPACING);
    // A local copy, so its lists can be moved into the gateway after the loop without being copied
    // again.
    GateChoices choices = TheGateChoices();
    for (int i = 0; i < GatePuzzle::BUTTON_COUNT; ++i) {
        BetterButton& button =
            kit::RoundButton(answers, "OlderAnswer" + std::to_string(i), "shape-circle", Tone::Lemon, ANSWER_SIZE);
        // The face is coloured only if the button has one, while the icon below is required and is
        // used without a test.
        if (Object* face = button.Host().Find("Face")) face->Get<UiImage>()->color = kit::Paper();
        Object* icon = button.Host().Find("Icon");
        icon->Get<RectTransform>()->sizeDelta = Vec2{ANSWER_SIZE * ANSWER_SHAPE_SHARE};
        // The gateway gets the icon's image and not the whole button, so changing its sprite or
        // colour changes only the shape. The circle is just what it starts with.
        gateway.buttons[i] = *icon->Get<UiImage>();
        // The index is captured by value, so each button reports its own number. A reference to i
        // would be left pointing at a variable that ends with the loop.
        button.OnClickHandler().Add(gateway, [&gateway, i] { gateway.ButtonClicked(i); });
    }
    gateway.colourNames = std::move(choices.colourNames);
    gateway.colours = std::move(choices.colours);
    gateway.shapeNames = std::move(choices.shapeNames);
    gateway.shapeImages = std::move(choices.shapeImages);
    // Its way back is its own, not the corner's close.
    if (Object* corner = screen.card.Find("CloseOlderGatewayScreen")) corner->SetActive(false);
    BetterButton& back = kit::RoundButton(screen.column, "OlderGatewayBack", "back", Tone::Peach, GATE_BACK);
    back.OnClickHandler().Add(gateway, &UI_Parental_Gateway::BackButtonClicked);
    gateway.backButton = back.Host();
    return gateway;
}

// Every type but BuyFashion gives "party_store", BuyVIP included, so this is meant to be called
// with the two shop types only.
const char* ShopProductOf(UI_Generic_Message::MessageType type) {
    return type == UI_Generic_Message::MessageType::BuyFashion ? "mystery_store" : "party_store";
}

/// A shop's help button, opening the message that tells of the shop and sells it. Buying asks the gate,
/// then the store; once the shop is bought the message goes away (the shop opens in its street), and
/// a shop already owned is only said to be so.
void SellShopFromMessage(Object& menu, UI_Generic_Message& message, const std::string& name, const std::string& icon,
                         Tone tone, const std::string& term, UI_Generic_Message::MessageType type, Object& buyButton) {
    // The shop's menu button comes first, then the handler on the buy button inside the message.
    // Each call adds another handler to buyButton, so each shop needs a button of its own; sharing
    // one would make a single press ask for both products.
    UI_Navigation_Button& open = OlderNavButton(menu, name, icon, tone);
    open.scenesToEnable = {message.Host()};
    // The words and type are captured by value, as the parameters are gone by the time of a click.
    // They are set on every click because the other help buttons write to the same message.
    open.onClickActions.Add(message, [&message, term, type] { message.SetMessageTerm(term, type); });
    const std::string product = ShopProductOf(type);
    const std::string title = IAPPanel::ProductTerm(product);
    // The purchase may finish long after the click, so the callbacks carry a Ref they can test and
    // not a bare reference to the message.
    Ref<UI_Generic_Message> box(message);
    buyButton.Get<BetterButton>()->OnClickHandler().Add(message, [box, product, title] {
        // Ownership is looked up at the press and not when the screen is built, so a shop bought
        // in the meantime is noticed.
        if (QFIAPManager::HasPurchasedItem(product)) {
            // Owned for good: no question for the grown-up and no store sheet, as on the store's own cards.
            PanelManager* panels = PanelManager::Instance();
            // Without a panel manager or a dialog panel no words are shown, but the return below
            // still keeps an owned shop from going on to the gate.
            if (DialogPanel* dialog = panels ? panels->GetPanel<DialogPanel>() : nullptr)
                dialog->ShowDialog("", Localization::Get("General/AlreadyPurchased").value_or(""), nullptr, nullptr,
                                   PanelShowType::Modal, TextAlign::Center, true, false, false);
            return;
        }
        AskGateThen(
            [box, product] {
                // Runs only as the gate's follow-up action. The store's callback is given an item
                // name, and the message is closed only when that name is this product and the
                // message still exists.
                QFIAPManager::PurchaseItem(product, [box, product](const std::string& item) {
                    if (item == product && box) box->Host().SetActive(false);
                });
            },
            title);
    });
}

}  // namespace older_settings_look

// Puts the whole set on one canvas. The menu row is made first but filled last, since its buttons
// need the screens' objects to point at.
OlderSettingsScreens BuildOlderSettingsScreens(Object& canvas) {
    using namespace older_settings_look;
    Object& menu = kit::Row(canvas, kit::GAP);
    kit::Place(menu, MENU_PLACE);
    UI_Settings_Screen& settings = BuildSettingsScreen(canvas);
    UI_Ad_Screen& adverts = BuildAdScreen(canvas);
    UI_Parental_Gateway& gateway = BuildGatewayScreen(canvas);
    UI_Generic_Message& message = BuildLegacyMessage(canvas);
    // The other three screens come switched off from MakeOlderScreen; the message has a builder of
    // its own and is switched off here.
    message.Host().SetActive(false);

    OlderNavButton(menu, "OpenOlderSettings", "settings", Tone::Sky).scenesToEnable = {settings.Host()};
    OlderNavButton(menu, "OpenOlderAdverts", "star", Tone::Grape).scenesToEnable = {adverts.Host()};
    UI_Navigation_Button& ask = OlderNavButton(menu, "OpenOlderGateway", "lock", Tone::Lemon);
    ask.scenesToEnable = {gateway.Host()};
    // The question is set up again on every click, so it does not depend on how the last one was
    // left.
    ask.onClickActions.Add(gateway,
                           [&gateway] { gateway.ConfigureParentalAdviceScreen("ParentGate/Title", "", true); });

    // The help button opens its message; buying the VIP code there asks the gate, then the store.
    UI_Navigation_Button& helpButton = OlderNavButton(menu, "OlderHelp", "book", Tone::Peach);
    // The help component shares the navigation button's object, and what is bought through the
    // message is reported to it.
    auto& help = helpButton.Host().Add<UI_Help_Button>();
    helpButton.scenesToEnable = {message.Host()};
    // The message may still hold a shop's words and type from an earlier click, so the help button
    // sets its own again each time.
    helpButton.onClickActions.Add(help, [&message] {
        message.SetMessageTerm("OlderScreens/HelpMessage", UI_Generic_Message::MessageType::BuyVIP);
    });
    // The gate names what is bought, as the store's does; the store may answer after the screen is gone.
    const std::string title = IAPPanel::ProductTerm(UI_Help_Button::VIP_CODE_ITEM);
    // This handler goes on the message's VIP button but belongs to the help component, which is
    // the one that has to hear of the purchase.
    message.buyVIPButton->Get<BetterButton>()->OnClickHandler().Add(help, [button = Ref<UI_Help_Button>(help), title] {
        AskGateThen(
            [button] {
                QFIAPManager::PurchaseItem(UI_Help_Button::VIP_CODE_ITEM, [button](const std::string& item) {
                    // The Ref is empty once the help button is gone, and the store's answer is
                    // then dropped here.
                    if (button) button->OnItemPurchased(item);
                });
            },
            title);
    });
    // The two shops differ only in what is passed here. The type picks both the message's kind and
    // the product, so it has to match the buy button given beside it.
    SellShopFromMessage(menu, message, "OlderFashionHelp", "dress", Tone::Pink, "OlderScreens/FashionMessage",
                        UI_Generic_Message::MessageType::BuyFashion, *message.buyFashionButton);
    SellShopFromMessage(menu, message, "OlderItemHuntHelp", "magnifier", Tone::Mint, "OlderScreens/ItemHuntMessage",
                        UI_Generic_Message::MessageType::BuyItemHunt, *message.buyItemHuntButton);
    return {menu, settings, adverts, gateway, help, message};
}

}  // namespace knickets::scenery
