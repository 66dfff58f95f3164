#include "scenery/panels/panel_table.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.hpp"

namespace knickets::scenery {

namespace {

using enum PanelShowType;

// Draw layers, bottom to top, among the panels that share the interface canvas.
constexpr int HUD_LAYER = 10;
constexpr int SCREEN_LAYER = 20;     // full screens: the end of a round, the book, the vending machine
constexpr int MENU_LAYER = 30;       // the pause menu and the pop-ups over a screen
constexpr int METER_LAYER = 40;      // the blind-box meter and the level bar, with their touch blocker
constexpr int COUNT_LAYER = 45;      // gem and collector-coin count-ups beside the meter
constexpr int OFFER_LAYER = 50;      // quests, shop unlocks, offers, settings: over the meter
constexpr int FORM_LAYER = 55;       // what the settings open: codes, e-mail, a name
constexpr int REWARD_LAYER = 60;     // gifts and level-ups
constexpr int REVEAL_LAYER = 70;     // a blind box opening
constexpr int DOUBLE_LAYER = 75;     // an advert's offer to double a gift or a box, over what it doubles
constexpr int DETAILS_LAYER = 80;    // a figure up close, over its bag
constexpr int HOWTO_LAYER = 85;      // how-to pictures, also over the pause menu
constexpr int BUBBLE_LAYER = 90;     // a character's speech bubble, over everything it talks about
constexpr int STORE_LAYER = 100;     // adverts for other games
constexpr int LOADING_LAYER = 110;   // the blocking "one moment" pop-up
constexpr int BACKDROP_LAYER = 115;  // the dark behind a dialog that must be answered
constexpr int DIALOG_LAYER = 120;    // questions and errors, above the meter's blocker
constexpr int GATE_LAYER = 130;      // the grown-ups' gate, above the dialog that asked for it
constexpr int DEVICE_LAYER = 140;    // the desktop's own store sheet and advert player, over the game
constexpr int CURTAIN_LAYER = 200;   // the curtain between two places covers all

struct Flags {
    PanelShowType show;
    bool pause = false;
    bool ignoreBack = false;
    bool lockScroll = true;
    int layer = 0;
};

constexpr PanelRow Row(std::string_view kind, Flags f) {
    return {kind, PanelFlags{f.show, f.pause, f.ignoreBack, f.lockScroll, f.layer}};
}

// The reasons behind the choices that are not free:
// - The round's HUD is listed (the back key reaches the pause menu through its Close) and stops no
//   time. It is shown in the same frame as, and after, the first-play how-to: those are Modal, so
//   showing the HUD does not hide them.
// - The pause menu is Normal with the pause flag, so whatever changes in the list behind it, time
//   stays stopped. It hides the HUD while open and gives it back when it closes.
// - The end of a round stops no time: its count-up and the meter's coins run on game time. Gifts,
//   gems and level-ups over it are Modal, or they would hide it mid-count.
// - The meter, the level bar and the count-ups hide nothing and are never listed: listed, they
//   would take the back key from the HUD. Streets scroll under them and under the hub's HUD.
// - The curtain between places, the meter (shown at every round's set-up) and the level bar ignore
//   the back key, or it would hide the HUD or be swallowed.
// - Opening a box, a figure's details and anything over the book are Modal: a Normal one would
//   deactivate what lies below, whose routines (the opening's close button, the book's pictures)
//   would then never come back.
// - The book and the vending machine ignore the back key: closing either leaves an empty scene.
// - The settings are Modal so the street or HUD stays as it was under them; they stop no time.
// - Frostella's celebration ignores the back key: cut short, it would never hand out the extra figure
//   and the opening under it would wait for ever.
// - The offers to double a gift or a box lie over the panel they double and must not hide it; the
//   advert player ignores the back key: a video is left by its own close button, which reports it
//   closed early.
// - The dark backdrop behind a dialog that must be answered ignores the back key: the request to update
//   has no way out, and the back key would otherwise uncover the game behind it.
// - The lockets' panel is Modal: a found locket shows it over the street, which must keep its state
//   under it; it locks the world's scroll while open.
// - The store lies with the offers, under what it hands out: the gift that shows a purchase, and the
//   opening and close-up of bought boxes, come over it. Its sheet and the gate come over them all.
// - Nothing over the collection, the meter or a reveal stops time: nearly all their waits are on
//   game time.
// - The cafe's customisation mode lets the room scroll under it: the pieces at the room's ends are
//   only reached by dragging, and the mode has no backdrop, so the room is what the child touches.
constexpr std::array ROWS{
    // Between places
    Row("SceneTransitionPanel", {Modal, false, true, true, CURTAIN_LAYER}),
    Row("LoadingPopupPanel", {Modal, false, true, true, LOADING_LAYER}),
    // A round
    Row("InGameHUDPanel", {Normal, false, false, true, HUD_LAYER}),
    Row("PausePanel", {Normal, true, false, true, MENU_LAYER}),
    Row("GifPanel", {Modal, false, false, true, HOWTO_LAYER}),
    Row("SpeechBubblePanel", {Modal, false, false, true, BUBBLE_LAYER}),
    Row("EndGamePanel", {Normal, false, false, true, SCREEN_LAYER}),
    // The hub
    Row("HUDPanel", {Normal, false, false, false, HUD_LAYER}),
    Row("QuestPanel", {Modal, false, false, true, OFFER_LAYER}),
    Row("QuestPopupPanel", {Modal, false, false, true, OFFER_LAYER}),
    Row("UnlockShopPanel", {Modal, false, false, true, OFFER_LAYER}),
    Row("BuyOutPanel", {Modal, false, false, true, OFFER_LAYER}),
    Row("ComingSoonPanel", {Modal, false, false, true, OFFER_LAYER}),
    Row("AdventCalendarPanel", {Modal, false, false, true, OFFER_LAYER}),
    Row("HushletsLocketPanel", {Modal, false, false, true, OFFER_LAYER}),
    // The cafe
    Row("CafeCustomisationPanel", {Modal, false, false, false, MENU_LAYER}),
    Row("CafeItemStorePanel", {Modal, false, false, true, OFFER_LAYER}),
    Row("FurnitureGiftPanel", {Modal, false, false, true, REWARD_LAYER}),
    // Coins, boxes and figures
    Row("BlindBoxPanel", {Modal, false, true, false, METER_LAYER}),
    Row("PlayerLevelPanel", {Modal, false, true, false, METER_LAYER}),
    Row("GemPanel", {Modal, false, true, false, COUNT_LAYER}),
    Row("CollectorsCoinPanel", {Modal, false, true, false, COUNT_LAYER}),
    Row("GiftOpenPanel", {Modal, false, false, true, REWARD_LAYER}),
    Row("LevelUpPanel", {Modal, false, false, true, REWARD_LAYER}),
    Row("LevelUpInfoPanel", {Modal, false, false, true, REWARD_LAYER}),
    Row("BlindBoxOpenPanel", {Modal, false, false, true, REVEAL_LAYER}),
    Row("MiniPackOpenPanel", {Modal, false, false, true, REVEAL_LAYER}),
    Row("KnicketDetailsPanel", {Modal, false, false, true, DETAILS_LAYER}),
    Row("MyCollectionPanel", {Normal, false, true, true, SCREEN_LAYER}),
    Row("MyCollectionFilterPanel", {Modal, false, false, true, MENU_LAYER}),
    Row("VendingPanel", {Normal, false, true, true, SCREEN_LAYER}),
    Row("IAPPanel", {Modal, false, false, true, OFFER_LAYER}),
    // Adverts: offered over what they double, played over everything but the gate
    Row("DoubleCoinsPanel", {Modal, false, false, true, DOUBLE_LAYER}),
    Row("DoubleGiftPanel", {Modal, false, false, true, DOUBLE_LAYER}),
    Row("DoubleKnicketPanel", {Modal, false, false, true, DOUBLE_LAYER}),
    Row("AdRewardCoinPanel", {Modal, false, false, true, DOUBLE_LAYER}),
    Row("FrostellaPanel", {Modal, false, true, true, DOUBLE_LAYER}),
    Row("CrossPromoAdPanel", {Modal, false, false, true, STORE_LAYER}),
    // Grown-ups and messages
    Row("SettingsPanel", {Modal, false, false, true, OFFER_LAYER}),
    Row("AppInformationPanel", {Normal, false, false, true, SCREEN_LAYER}),
    Row("BlackBackgroundPanel", {Modal, false, true, true, BACKDROP_LAYER}),
    Row("DialogPanel", {Modal, false, false, true, DIALOG_LAYER}),
    Row("ParentGatePanel", {Modal, false, false, true, GATE_LAYER}),
    Row("RedirectMessagePanel", {Modal, false, false, true, DIALOG_LAYER}),
    Row("EnterEmailPanel", {Modal, false, false, true, FORM_LAYER}),
    Row("EnterVerificationCodePanel", {Modal, false, false, true, FORM_LAYER}),
    Row("EnterVIPanel", {Modal, false, false, true, FORM_LAYER}),
    Row("VIPInfoPanel", {Modal, false, false, true, FORM_LAYER}),
    Row("EnterSupportCodePanel", {Modal, false, false, true, FORM_LAYER}),
    Row("EnterNamePanel", {Modal, false, false, true, FORM_LAYER}),
    // The desktop's stand-ins for the phone's store sheet and advert player
    Row("TestStoreSheet", {Modal, false, false, true, DEVICE_LAYER}),
    Row("AdvertPlayer", {Modal, false, true, true, DEVICE_LAYER}),
    // The desktop's photo gallery, which the sticker editor opens for a background: modal over the editor,
    // and the back key backs out of it as a phone's gallery does
    Row("GallerySheet", {Modal, false, false, true, DEVICE_LAYER}),
};

}  // namespace

std::span<const PanelRow> PanelTable() {
    return ROWS;
}

const PanelFlags* PanelFlagsFor(std::string_view kind) {
    const auto row = std::find_if(ROWS.begin(), ROWS.end(), [&](const PanelRow& r) { return r.kind == kind; });
    if (row != ROWS.end()) return &row->flags;
    engine::Log::Error("the panel table has no row for " + std::string(kind));
    return nullptr;
}

}  // namespace knickets::scenery
