#include "screen_walk.hpp"

#include "driver.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "framework/localization/localization.hpp"
#include "round_steps.hpp"

namespace screens {

using drive::Driver;

namespace {
constexpr float SETTLE_SECONDS = 0.8f;   // a pop-up springs in; a shot before it settles catches it mid-bounce
constexpr float PLACE_SECONDS = 2.5f;    // a place's set pieces drop in and its camera comes to rest
constexpr int LEVEL_UP_EXPERIENCE = 40;  // more than the first levels ask

void Settle(Driver& d) {
    d.Wait(SETTLE_SECONDS);
}

/// Taps `name` once the screen shows it, then lets what it opens settle.
void Press(Driver& d, const std::string& name, float seconds = 10) {
    d.Until(name, seconds);
    d.Wait(0.3f);
    d.Tap(name);
    Settle(d);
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
    Walk w{"town", true, {{"AnnouncementSeen_welcome-winter", "1"}}, {}};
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
    return w;
}

Walk Book() {
    Walk w{"book", true, {{"AnnouncementSeen_welcome-winter", "1"}, {"PlayerCurrency_CollectorsCoinsBronze", "5"}}, {}};
    w.stops.push_back({"book", [](Driver& d) {
                           d.Until("Pipwick", 30);
                           d.Goto("MyCollection");
                           d.Until("Filter", 30);
                           d.Wait(PLACE_SECONDS);
                       }});
    w.stops.push_back({"book-filter", [](Driver& d) { Press(d, "Filter"); }});
    w.stops.push_back({"book-details", [](Driver& d) {
                           Press(d, "Apply");
                           Press(d, "Cell");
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
    return w;
}

Walk QuestsAndStore() {
    Walk w{"quests-store", true, {{"AnnouncementSeen_welcome-winter", "1"}, {"PlayerCurrency_Gems", "70"}}, {}};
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
    w.stops.push_back({"store-keys", [](Driver& d) { Press(d, "KeysTab"); }});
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
    Walk w{"settings", true, {{"AnnouncementSeen_welcome-winter", "1"}}, {}};
    w.stops.push_back({"settings", [](Driver& d) {
                           Press(d, "SettingsButton", 30);
                           d.Until("LanguagePicker", 5);
                       }});
    w.stops.push_back({"settings-languages", [](Driver& d) { Press(d, "LanguagePicker"); }});
    w.stops.push_back({"parent-gate", [](Driver& d) {
                           d.Tap(knickets::Localization::CurrentLanguage());  // the list shuts on a pick
                           Settle(d);
                           Press(d, "Help");
                       }});
    w.stops.push_back({"settings-help", [](Driver& d) {
                           PassGate(d);
                           d.Wait(1.5f);
                       }});
    // Each of these starts from the settings, as a parent would come back to them.
    const std::pair<const char*, bool> subs[] = {
        {"Terms", true}, {"VIPCode", false}, {"SupportCode", false}, {"Newsletter", true}};
    for (const auto& [sub, gated] : subs)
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

Walk Games() {
    Walk w{"games", true, {{"AnnouncementSeen_welcome-winter", "1"}}, {}};
    const char* games[] = {"CandyShop", "Cookaroo", "Glazelle", "BoneToss", "DanceParty", "MatchThree", "SledGame"};
    for (const char* game : games) {
        const std::string g = game;
        w.stops.push_back({"howto-" + g, [game](Driver& d) {
                               d.Goto(game);
                               d.Wait(PLACE_SECONDS);
                           }});
        if (g != "CandyShop" && g != "MatchThree") continue;
        w.stops.push_back({"round-" + g, [](Driver& d) {
                               if (!drive::ThroughHowTo(d)) throw drive::DriveError("the round did not start");
                               d.Wait(2);
                           }});
        w.stops.push_back({"pause-" + g, [](Driver& d) { Press(d, "UI_InGame_PauseButton"); }});
        w.stops.push_back({"end-" + g, [](Driver& d) {
                               Press(d, "UI_PauseGame_ButtonPlay");
                               d.Play(drive::PlayStyle::Idle);
                               d.Wait(1.5f);
                           }});
        w.stops.push_back({"after-round-" + g, [](Driver& d) {
                               Press(d, "BackToTown");
                               d.Wait(1);
                           }});
    }
    return w;
}
}  // namespace

const std::vector<Walk>& Walks() {
    static const std::vector<Walk> walks{FirstLaunch(), Town(), Book(), QuestsAndStore(), Settings(), Games()};
    return walks;
}

Walk CheckedWalk() {
    // The screens where words are most at risk: signs in the world, long quest lines, prices and clocks,
    // a dialog's own title, the settings' many buttons and the figures' names in the book.
    Walk w{"checked", true, {{"AnnouncementSeen_welcome-winter", "1"}, {"PlayerCurrency_Gems", "70"}}, {}};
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
