#pragma once
// The older screens that told the game's story around its play, which no button of the game opens any
// more: the rolling credits, the loading screen with its spinning wheel, and the first steps' speech
// bubble, whose next button switches to the loading screen. A small menu of navigation buttons opens
// each.
namespace engine {
class Object;
}

namespace knickets {
class UI_Credits_Scroll;
class UI_Load_Screen;
class UI_Navigation_Controller;
class UI_Tutorial_Screen;
}  // namespace knickets

namespace knickets::scenery {

struct OlderStoryScreens {
    engine::Object& menu;
    UI_Credits_Scroll& credits;
    UI_Load_Screen& loading;
    UI_Tutorial_Screen& tutorial;
    UI_Navigation_Controller& tutorialNext;  // from the bubble on to the loading screen
};

/// Builds the menu and the screens, all but the menu switched off, under `canvas`.
OlderStoryScreens BuildOlderStoryScreens(engine::Object& canvas);

}  // namespace knickets::scenery
