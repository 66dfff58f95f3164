#pragma once
// The older grown-ups' screens, which no button of the game opens any more: settings with music and
// sound switches, the videos switch, the grown-ups' question and the help button with its message.
// Each is a plain group switched on and off by the older navigation buttons of a small menu.
namespace engine {
class Object;
}

namespace knickets {
class UI_Ad_Screen;
class UI_Generic_Message;
class UI_Help_Button;
class UI_Parental_Gateway;
class UI_Settings_Screen;
}  // namespace knickets

namespace knickets::scenery {

struct OlderSettingsScreens {
    engine::Object& menu;  // the row of navigation buttons that opens each screen
    UI_Settings_Screen& settings;
    UI_Ad_Screen& adverts;
    UI_Parental_Gateway& gateway;
    UI_Help_Button& help;
    UI_Generic_Message& message;  // the help button's message, with the VIP code for sale
};

/// Builds the menu and the screens, all but the menu switched off, under `canvas`.
OlderSettingsScreens BuildOlderSettingsScreens(engine::Object& canvas);

}  // namespace knickets::scenery
