#pragma once
// The older collection screens, laid over a street when a scene asks for them: the long list of every
// figure and the screens for one figure.
namespace engine {
class Object;
}

namespace knickets {
class UI_Collection_Screen;
class UI_Navigation_Button;
}  // namespace knickets

namespace knickets::scenery {

struct OlderCollectionScreens {
    UI_Collection_Screen& screen;
    UI_Navigation_Button& open;   // switches the screen on
    UI_Navigation_Button& close;  // and off again
};

/// The screen starts switched off, its navigation button standing on the street's canvas.
OlderCollectionScreens BuildOlderCollectionScreens(engine::Object& canvas);

}  // namespace knickets::scenery
