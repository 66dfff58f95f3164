#include "screen_walk.hpp"

#include "driver.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/gifts/gem_panel.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "economy/profile/collectors_coin_panel.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "engine/device/adverts.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/core/scenes.hpp"
#include "framework/core/type_name.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/loading_popup_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/hushlets/hushlets_locket_panel.hpp"
#include "hub/streets/hub_controller.hpp"
#include "minigames/puzzle/sticker_editor/list_item_lock.hpp"
#include "progression/account/cross_promo_player.hpp"
#include "round_steps.hpp"

namespace screens {

using drive::Driver;

namespace {
constexpr float SETTLE_SECONDS = 0.8f;   // a pop-up springs in; a shot before it settles catches it mid-bounce
constexpr float PLACE_SECONDS = 2.5f;    // a place's set pieces drop in and its camera comes to rest
constexpr int LEVEL_UP_EXPERIENCE = 40;  // more than the first levels ask
constexpr int PRESENT_GEMS = 10, PRESENT_KEYS = 2;
constexpr float PROMO_DOLL_SECONDS = 1.5f;  // into the clip, its doll hopping over the hill
constexpr int FESTIVAL_LAST_HOURS = 40;     // a festival on its last days, with more quests left than days
constexpr size_t FIGURES_FOUND = 12;        // of the catalogue's first: a book with some found, as a child's is

void Settle(Driver& d) {
    d.Wait(SETTLE_SECONDS);
}

/// A walk of a player past the tutorial who has seen the backend's winter announcement, with `prefs` stored
/// as well (numbers) before the launch.
Walk InTownWalk(std::string name, std::vector<std::pair<std::string, std::string>> prefs = {}) {
    prefs.insert(prefs.begin(), {"AnnouncementSeen_welcome-winter", "1"});
    return Walk{std::move(name), true, std::move(prefs), {}};
}

/// Taps `name` once the screen shows it, then lets what it opens settle.
void Press(Driver& d, const std::string& name, float seconds = 10) {
    d.Until(name, seconds);
    d.Wait(0.3f);
    d.Tap(name);
    Settle(d);
}

/// Taps `through` whenever it shows, every `wait` seconds, until `wanted` can be tapped; then lets it settle.
void TapThrough(Driver& d, const std::string& through, const std::string& wanted, int tries, float wait) {
    for (int i = 0; i < tries && !d.LookNow().CanTap(wanted); ++i) {
        if (d.LookNow().CanTap(through)) d.Tap(through);
        d.Wait(wait);
    }
    d.Until(wanted, 5);
    Settle(d);
}

/// The game's panel of kind T; a walk that needs one it does not have cannot go on.
template <class T>
T& Panel() {
    knickets::PanelManager* panels = knickets::PanelManager::Instance();
    T* panel = panels ? panels->GetPanel<T>() : nullptr;
    if (!panel) throw drive::DriveError("the game has no " + knickets::ShortTypeName<T>());
    return *panel;
}

/// Out of the sticker editor's open list, back to its first menu.
void BackToEditorMenu(Driver& d) {
    while (d.LookNow().CanTap("Back")) {
        d.Tap("Back");
        d.Wait(0.6f);
    }
}

/// The name of the first item still locked in the sticker editor's open list; empty when there is none.
std::string FirstLockedItem() {
    for (const ListItemLock* lock : engine::FindObjectsOfType<ListItemLock>())
        if (lock->Host().ActiveInHierarchy() && lock->Host().Parent()) return lock->Host().Parent()->name;
    return {};
}

void Arrive(Driver& d, const std::string& place) {
    d.Goto(place);
    d.Wait(PLACE_SECONDS);
}

void PassGate(Driver& d) {
    d.Until("Answer0", 5);
    Settle(d);
    for (auto* gate : engine::FindObjectsOfType<knickets::ParentGatePanel>())
        if (gate->isBeingPresented) return d.Tap("Answer" + std::to_string(gate->CorrectButton()));
    throw drive::DriveError("no parent gate is up");
}

/// Shuts whatever pop-ups are open, as a child pressing back would, and lets the place settle.
void CloseAll(Driver& d) {
    for (int i = 0; i < 3 && !d.LookNow().panels.empty(); ++i) {
        const size_t before = d.LookNow().panels.size();
        d.Key("Escape");
        d.Wait(0.6f);
        if (d.LookNow().panels.size() == before) break;  // only the place's own bars are left
    }
}

/// Taps `name`, shutting first whatever pops up over it meanwhile (a served game asks about its newsletter).
void PressPastPopUps(Driver& d, const std::string& name) {
    for (int i = 0; i < 8 && !d.LookNow().CanTap(name); ++i) {
        d.Key("Escape");
        d.Wait(1);
    }
    Press(d, name);
}

Walk FirstLaunch() {
    Walk w{"first-launch", false, {}, {}};
    w.stops.push_back({"terms", [](Driver& d) {
                           d.Until("Continue", 30);
                           Settle(d);
                       }});
    w.stops.push_back({"tutorial-start", [](Driver& d) {
                           d.Tap("Continue");
                           d.Wait(4);
                       }});
    return w;
}

Walk Town() {
    Walk w = InTownWalk("town");
    w.stops.push_back({"town", [](Driver& d) {
                           d.Until("Pipwick", 30);
                           d.Wait(PLACE_SECONDS);
                       }});
    for (const char* street : {"MainStreet", "FoodStreet", "FashionStreet", "PartyStreet", "VacationStreet",
                               "HushletsStreet", "EventStreet"})
        w.stops.push_back({std::string("street-") + street, [street](Driver& d) { Arrive(d, street); }});
    w.stops.push_back({"cafe", [](Driver& d) { Arrive(d, "Cafe"); }});
    w.stops.push_back({"cafe-customise", [](Driver& d) { Press(d, "CustomiseButton"); }});
    w.stops.push_back({"cafe-get-items", [](Driver& d) {
                           Press(d, "CloseButton");
                           Press(d, "GetItemsButton");
                       }});
    // A quest's marker on the town map opens the quest up close.
    w.stops.push_back({"quest-popup", [](Driver& d) {
                           CloseAll(d);
                           Arrive(d, "Pipwick");
                           Press(d, "QuestMarker");
                       }});
    // A shop not yet open offers itself for keys.
    w.stops.push_back({"unlock-shop", [](Driver& d) {
                           CloseAll(d);
                           Arrive(d, "MainStreet");
                           d.Tap("Glazelle");
                           d.Until("UnlockShopPanel", 5);
                           d.Wait(1.5f);
                       }});
    return w;
}

/// The first figures of the catalogue, as found: a found figure's card opens its close-up.
void FindFigures() {
    knickets::MasterController* master = knickets::MasterController::Instance();
    if (!master) throw drive::DriveError("the game has not started");
    knickets::KnicketManager& figures = master->GetKnicketManager();
    size_t found = 0;
    for (const knickets::Knicket& k : figures.GetKnickets()) {
        if (found++ == FIGURES_FOUND) break;
        if (figures.GetUnlockCountForKnicket(k) == 0) figures.AddUnlockToKnicket(k);
    }
    figures.SaveOwnedKnickets();
}

Walk Book() {
    Walk w = InTownWalk("book", {{"PlayerCurrency_CollectorsCoinsBronze", "5"}});
    w.stops.push_back({"book", [](Driver& d) {
                           d.Until("Pipwick", 30);
                           FindFigures();
                           d.Goto("MyCollection");
                           d.Until("Filter", 30);
                           d.Wait(PLACE_SECONDS);
                       }});
    w.stops.push_back({"book-filter", [](Driver& d) { Press(d, "Filter"); }});
    w.stops.push_back({"book-details", [](Driver& d) {
                           Press(d, "Apply");
                           Press(d, "Cell");
                       }});
    w.stops.push_back({"book-name", [](Driver& d) {
                           Press(d, "Close");  // the close-up; the back key would leave the book
                           Press(d, "NameBook");
                       }});
    w.stops.push_back({"vending", [](Driver& d) {
                           CloseAll(d);
                           d.Goto("VendingMachine");
                           d.Until("Bronze", 30);
                           d.Wait(PLACE_SECONDS);
                       }});
    w.stops.push_back({"vending-pack", [](Driver& d) {
                           d.Tap("Bronze");
                           d.Wait(2);
                       }});
    // The pack the machine drops, torn open, and its first figure.
    w.stops.push_back({"vending-pack-open", [](Driver& d) {
                           d.Until("TapArea", 10);
                           d.Wait(1.2f);  // the pack takes taps a second after it shows
                       }});
    w.stops.push_back({"vending-pack-figure", [](Driver& d) {
                           d.Tap("TapArea");
                           d.Until("Close", 5);
                           d.Wait(1.8f);
                       }});
    return w;
}

Walk QuestsAndStore() {
    Walk w = InTownWalk("quests-store", {{"PlayerCurrency_Gems", "70"}});
    w.stops.push_back({"quests", [](Driver& d) {
                           d.Until("QuestsButton", 30);
                           d.Wait(PLACE_SECONDS);
                           Press(d, "QuestsButton");
                       }});
    w.stops.push_back({"trophies", [](Driver& d) { Press(d, "TrophiesTab"); }});
    w.stops.push_back({"quests-event", [](Driver& d) { Press(d, "EventTab"); }});
    w.stops.push_back({"store", [](Driver& d) {
                           CloseAll(d);
                           Press(d, "Bag");
                       }});
    w.stops.push_back({"store-gems", [](Driver& d) { Press(d, "GemsTab"); }});
    // Gems for money: past the gate, the sheet that stands in for the platform's payment.
    w.stops.push_back({"store-sheet", [](Driver& d) {
                           Press(d, "gem_pack_1");
                           PassGate(d);
                           d.Until("Buy", 5);
                           Settle(d);
                       }});
    w.stops.push_back({"store-keys", [](Driver& d) {
                           Press(d, "Cancel");
                           if (!d.LookNow().CanTap("KeysTab")) PressPastPopUps(d, "Bag");
                           Press(d, "KeysTab");
                       }});
    w.stops.push_back({"store-specials", [](Driver& d) { Press(d, "SpecialsTab"); }});
    w.stops.push_back({"store-confirm", [](Driver& d) {
                           Press(d, "BoxesTab");
                           Press(d, "TwoKnickets");
                       }});
    w.stops.push_back({"blind-box-reveal", [](Driver& d) {
                           Press(d, "Tick");
                           d.Until("BlindBoxOpenPanel", 10);
                           d.Wait(2);
                       }});
    return w;
}

Walk Settings() {
    Walk w = InTownWalk("settings");
    w.stops.push_back({"settings", [](Driver& d) {
                           Press(d, "SettingsButton", 30);
                           d.Until("LanguagePicker", 5);
                       }});
    w.stops.push_back({"settings-languages", [](Driver& d) { Press(d, "LanguagePicker"); }});
    // Help, Privacy and Terms ask the gate and then open their page in the system's browser: past the
    // gate the game shows nothing new, so only the gate is seen.
    w.stops.push_back({"parent-gate", [](Driver& d) {
                           d.Tap(knickets::Localization::CurrentLanguage());  // the list shuts on a pick
                           Settle(d);
                           Press(d, "Help");
                       }});
    // Each of these starts from the settings, as a parent would come back to them.
    const std::pair<const char*, bool> subs[] = {{"VIPCode", false}, {"SupportCode", false}, {"Newsletter", true}};
    for (const auto& [sub, gated] : subs) {
        w.stops.push_back({std::string("settings-") + sub, [sub, gated](Driver& d) {
                               CloseAll(d);
                               if (!d.LookNow().panels.empty() && d.LookNow().panels.back() != "SettingsPanel")
                                   CloseAll(d);
                               if (d.LookNow().panels.empty() || d.LookNow().panels.back() != "SettingsPanel")
                                   Press(d, "SettingsButton");
                               Press(d, sub);
                               if (gated) PassGate(d);
                               d.Wait(1.5f);
                           }});
        // The VIP code's second step, its keyboard; and what a VIP code is, from its first step.
        if (std::string(sub) == "VIPCode") {
            w.stops.push_back({"settings-VIPCode-keys", [](Driver& d) { Press(d, "Continue"); }});
            w.stops.push_back({"settings-VIPCode-info", [](Driver& d) {
                                   CloseAll(d);
                                   if (d.LookNow().panels.empty() || d.LookNow().panels.back() != "SettingsPanel")
                                       Press(d, "SettingsButton");
                                   Press(d, "VIPCode");
                                   Press(d, "Info");
                               }});
        }
    }
    // A level reached as a quest's reward would reach it.
    w.stops.push_back({"level-up", [](Driver& d) {
                           CloseAll(d);
                           CloseAll(d);
                           knickets::PlayerLevelController::Instance()->AddExperience(LEVEL_UP_EXPERIENCE);
                           d.Until("LevelUpPanel", 10);
                           d.Wait(1.5f);
                       }});
    return w;
}

/// Every screen of a round: its how-to, its play, its pause (for some), its end and the way back.
void AddRound(Walk& w, const std::string& game, bool pause) {
    w.stops.push_back({"howto-" + game, [game](Driver& d) {
                           d.Goto(game);
                           d.Wait(PLACE_SECONDS);
                       }});
    w.stops.push_back({"round-" + game, [](Driver& d) {
                           if (!drive::ThroughHowTo(d)) throw drive::DriveError("the round did not start");
                           d.Wait(2);
                       }});
    if (pause) {
        w.stops.push_back({"pause-" + game, [](Driver& d) { Press(d, "UI_InGame_PauseButton"); }});
        w.stops.push_back({"end-" + game, [](Driver& d) {
                               Press(d, "UI_PauseGame_ButtonPlay");
                               d.Play(drive::PlayStyle::Idle);
                               d.Wait(1.5f);
                           }});
    } else {
        w.stops.push_back({"end-" + game, [](Driver& d) {
                               d.Play(drive::PlayStyle::Idle);
                               d.Wait(1.5f);
                           }});
    }
    w.stops.push_back({"after-round-" + game, [](Driver& d) {
                           Press(d, "BackToTown");
                           d.Wait(1);
                       }});
}

// The games in two walks, so that two launches share them.
Walk Games() {
    Walk w = InTownWalk("games");
    for (const char* game : {"CandyShop", "Cookaroo", "Glazelle", "BoneToss"})
        AddRound(w, game, std::string(game) == "CandyShop");
    return w;
}

Walk MoreGames() {
    Walk w = InTownWalk("more-games");
    for (const char* game : {"DanceParty", "MatchThree", "SledGame", "TrickOrTreat"})
        AddRound(w, game, std::string(game) == "MatchThree");
    return w;
}

Walk StickerEditor() {
    Walk w = InTownWalk("sticker-editor");
    w.stops.push_back({"editor-greeting", [](Driver& d) {
                           d.Until("Pipwick", 30);
                           d.Goto("StationeryShop");
                           d.Until("SpeechBubblePanel", 20);
                           d.Wait(1.5f);
                       }});
    w.stops.push_back({"editor-pictures", [](Driver& d) { TapThrough(d, "SpeechBubblePanel", "meadow", 12, 0.5f); }});
    w.stops.push_back({"editor", [](Driver& d) {
                           d.Tap("meadow");
                           d.Wait(1.5f);
                       }});
    // Each list from the editor's own column, and back out of it.
    const std::pair<const char*, const char*> lists[] = {{"editor-team", "Knickets by Team"},
                                                         {"editor-emotes", "Emotes"},
                                                         {"editor-brushes", "Brushes"},
                                                         {"editor-backgrounds", "Backgrounds"}};
    for (const auto& [screen, list] : lists)
        w.stops.push_back({screen, [list](Driver& d) {
                               BackToEditorMenu(d);
                               Press(d, list);
                               d.Wait(1);
                           }});
    // A locked brush tapped: its price asked, with the child's gems shown over the editor.
    w.stops.push_back({"editor-unlock", [](Driver& d) {
                           BackToEditorMenu(d);
                           Press(d, "Brushes");
                           d.Wait(1);
                           const std::string locked = FirstLockedItem();
                           if (locked.empty()) throw std::runtime_error("no brush is locked");
                           Press(d, locked);
                           d.Until("DialogPanel", 5);
                           Settle(d);
                       }});
    w.stops.push_back({"editor-camera-dialog", [](Driver& d) {
                           if (d.LookNow().CanTap("Cross")) {  // the brush is not bought
                               d.Tap("Cross");
                               d.Wait(1);
                           }
                           Press(d, "Camera");
                           d.Until("DialogPanel", 5);
                           Settle(d);
                       }});
    // The child's own photos to stick on, once the picture has been kept where they are.
    w.stops.push_back({"editor-gallery", [](Driver& d) {
                           Press(d, "Tick");
                           d.Wait(1);
                           CloseAll(d);
                           BackToEditorMenu(d);
                           Press(d, "Backgrounds");
                           Press(d, "CameraRoll");
                           d.Until("GallerySheet", 5);
                           Settle(d);
                       }});
    return w;
}

Walk Streets() {
    Walk w = InTownWalk("streets");
    w.stops.push_back({"locket", [](Driver& d) {
                           d.Until("Pipwick", 30);
                           // As the town's padlocked Hushlets marker shows it: which lockets are found yet.
                           if (knickets::PanelManager* panels = knickets::PanelManager::Instance())
                               panels->ShowPanel<knickets::HushletsLocketPanel>();
                           d.Until("HushletsLocketPanel", 5);
                           Settle(d);
                       }});
    // The event street's stretches, each in its own look.
    const std::pair<knickets::Scenes, const char*> stretches[] = {{knickets::Scenes::GiftRun, "GiftRun"},
                                                                  {knickets::Scenes::MiniGolf, "MiniGolf"}};
    for (const auto& [stretch, name] : stretches)
        w.stops.push_back({std::string("street-EventStreet-") + name, [stretch](Driver& d) {
                               if (d.LookNow().scene != "EventStreet") {
                                   CloseAll(d);
                                   Arrive(d, "EventStreet");
                               }
                               knickets::HubController* hub = knickets::HubController::Instance();
                               if (!hub) throw drive::DriveError("the event street has no hub");
                               hub->PanToGame(stretch, {});
                               d.Wait(PLACE_SECONDS + 1);
                           }});
    return w;
}

/// The presents and offers a child meets in the town.
Walk Offers() {
    Walk w = InTownWalk("offers");
    w.stops.push_back({"starter-pack", [](Driver& d) {
                           d.Until("Pipwick", 30);
                           d.Wait(PLACE_SECONDS);
                           Press(d, "StarterPackButton");
                       }});
    w.stops.push_back({"present", [](Driver& d) {
                           CloseAll(d);
                           // As a present that a code or a letter brings shows it.
                           knickets::PanelManager* panels = knickets::PanelManager::Instance();
                           auto* gift = panels ? panels->GetPanel<knickets::GiftOpenPanel>() : nullptr;
                           if (!gift) throw drive::DriveError("the town has no present to open");
                           gift->ShowGift({}, knickets::GiftType::GemAndKeys, PRESENT_KEYS, PRESENT_GEMS, 0,
                                          false);  // keys first
                           d.Until("GiftOpenPanel", 5);
                           Settle(d);
                       }});
    w.stops.push_back({"present-open", [](Driver& d) {
                           d.Tap("TapArea");
                           d.Wait(2.5f);
                       }});
    w.stops.push_back({"present-offer", [](Driver& d) {
                           d.Tap("TapArea");
                           d.Wait(1.5f);
                       }});
    // The town's free gift: taken, opened, its offer to double the coins, and its button then waiting
    // for the next one.
    w.stops.push_back({"free-gift", [](Driver& d) {
                           CloseAll(d);
                           Press(d, "Gift");
                           d.Until("GiftOpenPanel", 5);
                           d.Wait(1.5f);
                       }});
    w.stops.push_back({"free-gift-open", [](Driver& d) {
                           d.Tap("TapArea");
                           d.Wait(4.5f);  // the coins count up, and their number flips over once it is reached
                       }});
    w.stops.push_back({"free-gift-double", [](Driver& d) { TapThrough(d, "TapArea", "Watch", 4, 1.5f); }});
    w.stops.push_back({"free-gift-waiting", [](Driver& d) {
                           Press(d, "Close");  // no video
                           for (int i = 0; i < 4 && d.LookNow().CanTap("TapArea"); ++i) {
                               d.Tap("TapArea");
                               d.Wait(1.5f);
                           }
                           d.Wait(2);  // back on the town: no key, as the town's back key opens the settings
                       }});
    return w;
}
/// A round of the candy shop played well, up to its end panel once its gifts are taken.
void PlayWell(Driver& d) {
    d.Until("Pipwick", 30);
    d.Goto("CandyShop");
    d.Wait(PLACE_SECONDS);
    if (!drive::ThroughHowTo(d)) throw drive::DriveError("the round did not start");
    d.Play(drive::PlayStyle::Good);
    d.Until("EndGamePanel", 5);
    d.Wait(5);
    drive::TakeRoundPresents(d);
}

/// Taps through a box's opening, closing each figure's close-up, until `panel` shows.
void OpenUntil(Driver& d, const std::string& panel) {
    for (int tap = 0; tap < 40 && !d.LookNow().HasPanel(panel); ++tap) {
        const drive::Look look = d.LookNow();
        if (look.HasPanel("KnicketDetailsPanel") && look.CanTap("Close"))
            d.Tap("Close");
        else if (look.HasPanel("BlindBoxOpenPanel") && look.CanTap("TapArea"))
            d.Tap("TapArea");
        d.Wait(1.5f);
    }
    d.Until(panel, 5);
    Settle(d);
}

/// The winter calendar on a day it has a door due: its last door, which holds a box and then furniture.
Walk Calendar() {
    Walk w = InTownWalk("calendar", {{"advent_calendar_unlock_count", "11"}});
    w.now = "2017-12-23T10:00:00";
    w.stops.push_back({"advent-calendar", [](Driver& d) {
                           d.Until("AdventCalendarPanel", 30);
                           d.Wait(1.5f);
                       }});
    w.stops.push_back({"furniture-gift", [](Driver& d) {
                           Press(d, "Claim");
                           d.Until("BlindBoxOpenPanel", 5);
                           OpenUntil(d, "FurnitureGiftPanel");
                       }});
    return w;
}
/// After a round: the offer of coins for a video, the video and the coins it pays.
Walk Adverts() {
    Walk w = InTownWalk("adverts");
    w.stops.push_back({"coins-offer", [](Driver& d) {
                           PlayWell(d);
                           Press(d, "BackToTown");
                           d.Until("Watch", 10);
                           Settle(d);
                       }});
    w.stops.push_back({"advert", [](Driver& d) {
                           d.Tap("Watch");
                           PassGate(d);
                           d.Until("CloseAdvert", 5);
                           d.Wait(1);
                       }});
    w.stops.push_back({"advert-coins", [](Driver& d) {
                           d.Wait(engine::TestAdverts::ADVERT_SECONDS);
                           d.Tap("CloseAdvert");
                           d.Until("Collect", 5);
                           d.Wait(1.5f);
                       }});
    // Our own other games' clip, as the advert service plays it when it has nothing else.
    w.stops.push_back({"cross-promotion", [](Driver& d) {
                           d.Tap("Collect");
                           d.Until("QuestsButton", 20);  // back in the street the round was played from
                           d.Wait(PLACE_SECONDS);
                           CloseAll(d);
                           knickets::CrossPromoPlayer* player = knickets::CrossPromoPlayer::Instance();
                           if (!player) throw drive::DriveError("no cross-promotion player");
                           player->SetVideoURL(player->GetVideoPath(), true);
                           d.Until("CrossPromoAdPanel", 5);
                           d.Wait(PROMO_DOLL_SECONDS);
                       }});
    return w;
}

/// A round that fills the meter: the box it earns, and after it the offer of one figure more for a
/// video, or for the doubler's owner the celebration that brings it.
Walk FullMeter(bool doubler) {
    Walk w = InTownWalk(doubler ? "doubler" : "full-meter", {{"total_coins", "99"}});
    if (doubler) w.textPrefs = {{"QF_PurchaseItems", "doubler"}};
    const std::string panel = doubler ? "FrostellaPanel" : "DoubleKnicketPanel";
    w.stops.push_back({doubler ? "doubler-celebration" : "figure-offer", [panel](Driver& d) {
                           PlayWell(d);
                           Press(d, "BackToTown");
                           OpenUntil(d, panel);
                       }});
    return w;
}
/// In the town of a served game, past what its guide says of the festival, which then opens its page.
void IntoServedTown(Driver& d) {
    d.Until("Pipwick", 30);
    d.Wait(PLACE_SECONDS);
    for (int i = 0; i < 12 && d.LookNow().CanTap("SpeechBubblePanel"); ++i) {
        d.Tap("SpeechBubblePanel");
        d.Wait(0.6f);
    }
    Settle(d);
}

/// The festival's page on the quests panel, from the town (where, between festivals, the newsletter asks first).
void OpenFestival(Driver& d) {
    IntoServedTown(d);
    if (!d.LookNow().CanTap("EventTab")) PressPastPopUps(d, "QuestsButton");
    Press(d, "EventTab");
}

// The screens that only a backend brings, from the local one.

/// The festival's last days, its quests too many for the days left: the child is offered its prize for gems.
Walk FestivalBuyOut() {
    Walk w = InTownWalk("festival-buy-out");
    w.localBackend = true;
    w.backendData = [](nlohmann::ordered_json& data) {
        for (auto& event : data["events"]) {
            event["endsInHours"] = FESTIVAL_LAST_HOURS;
            event["data"]["contingency"] = "2020-01-01T00:00:00Z";
        }
    };
    w.stops.push_back({"quests-event-buy-out", OpenFestival});
    return w;
}

/// Between festivals: the next is coming.
Walk FestivalOver() {
    Walk w = InTownWalk("festival-over");
    w.localBackend = true;
    w.backendData = [](nlohmann::ordered_json& data) { data["events"] = nlohmann::ordered_json::array(); };
    w.stops.push_back({"quests-event-over", OpenFestival});
    return w;
}

/// The newsletter's two forms: the addresses, then the code that the backend sends to them.
Walk Newsletter() {
    Walk w = InTownWalk("newsletter");
    w.localBackend = true;
    w.stops.push_back({"newsletter-email", [](Driver& d) {
                           IntoServedTown(d);
                           PressPastPopUps(d, "SettingsButton");
                           Press(d, "Newsletter");
                           PassGate(d);
                           d.Until("ParentEmail", 10);
                           Settle(d);
                       }});
    w.stops.push_back({"newsletter-sent", [](Driver& d) {
                           for (const char* field : {"ParentEmail", "ChildEmail"}) {
                               d.Tap(field);
                               d.Type(std::string(field) == "ParentEmail" ? "pippa@example.com" : "tilly@example.com");
                           }
                           Press(d, "Confirm");
                           d.Until("DialogPanel", 10);
                           Settle(d);
                       }});
    w.stops.push_back({"newsletter-code", [](Driver& d) {
                           Press(d, "Tick");
                           d.Until("EnterVerificationCodePanel", 10);
                           Settle(d);
                       }});
    return w;
}

/// What passes by on its way: the "one moment" of a wait for the backend, and the gems and collector's coins
/// counting up beside the meter.
Walk Passing() {
    Walk w = InTownWalk("passing");
    w.stops.push_back({"one-moment", [](Driver& d) {
                           d.Until("Pipwick", 30);
                           d.Wait(PLACE_SECONDS);
                           Panel<knickets::LoadingPopupPanel>().Show(
                               knickets::Localization::Get("Newsletter/Loading").value_or(""));
                           Settle(d);
                       }});
    w.stops.push_back({"gem-count", [](Driver& d) {
                           Panel<knickets::LoadingPopupPanel>().Hide(true);
                           Panel<knickets::GemPanel>().ShowGems(0, PRESENT_GEMS * 5);
                           d.Wait(1);
                       }});
    w.stops.push_back({"coin-count", [](Driver& d) {
                           d.Wait(3);
                           Panel<knickets::CollectorsCoinPanel>().ShowCoins(0, 3, knickets::CollectorsCoinType::Gold);
                           d.Wait(1);
                       }});
    return w;
}

/// A game that heard on its last launch that it is too old to play: it asks to be updated, and nothing else.
Walk UpdateRequired() {
    Walk w = InTownWalk("update-required");
    w.localBackend = true;
    // What the backend said last time, as the game keeps it: each launch plays by the one before's answer.
    w.textPrefs = {{"QFNet_Config_Data", R"({"version":1,"config":"{\"minimumGameVersion\":\"99.0.0\"}"})"}};
    w.stops.push_back({"update-required", [](Driver& d) {
                           IntoServedTown(d);
                           d.Until("DialogPanel", 20);
                           Settle(d);
                       }});
    return w;
}

}  // namespace

const std::vector<Walk>& Walks() {
    static const std::vector<Walk> walks{
        FirstLaunch(),    Town(),         Book(),       QuestsAndStore(), Settings(), Games(),          MoreGames(),
        StickerEditor(),  Streets(),      Offers(),     Calendar(),       Adverts(),  FullMeter(false), FullMeter(true),
        FestivalBuyOut(), FestivalOver(), Newsletter(), UpdateRequired(), Passing()};
    return walks;
}

Walk CheckedWalk() {
    // The screens where words are most at risk: signs in the world, long quest lines, prices and clocks,
    // a dialog's own title, the settings' many buttons and the figures' names in the book.
    Walk w = InTownWalk("checked", {{"PlayerCurrency_Gems", "70"}});
    w.stops.push_back({"street-MainStreet", [](Driver& d) {
                           d.Until("Pipwick", 30);
                           Arrive(d, "MainStreet");
                       }});
    w.stops.push_back({"town", [](Driver& d) { Arrive(d, "Pipwick"); }});
    w.stops.push_back({"settings", [](Driver& d) { Press(d, "SettingsButton", 30); }});
    for (Stop stop : QuestsAndStore().stops) {
        if (stop.screen == "blind-box-reveal") continue;
        if (stop.screen == "quests")
            stop.reach = [reach = stop.reach](Driver& d) {
                Press(d, "Close");  // the settings
                reach(d);
            };
        w.stops.push_back(stop);
    }
    Stop book = Book().stops.front();
    book.reach = [reach = book.reach](Driver& d) {
        Press(d, "Cross");  // no gems spent
        Press(d, "Close");  // and the store shut
        reach(d);
    };
    w.stops.push_back(book);
    return w;
}

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes{{1024, 768}, {1280, 720}, {1680, 720}};
    return shapes;
}

const std::vector<std::string>& Languages() {
    static const std::vector<std::string> languages{"English", "Spanish", "Japanese", "Chinese"};
    return languages;
}

}  // namespace screens
