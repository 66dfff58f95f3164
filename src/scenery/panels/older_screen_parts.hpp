#pragma once
// What the older screens are made of: round navigation buttons taken by a pointer relay, and whole-
// window groups of a dim backdrop and a card, switched on and off by those buttons.
#include <string>

#include "engine/core/math.hpp"
#include "scenery/kit/palette.hpp"

namespace engine {
class Object;
}

namespace knickets {
class UI_Navigation_Button;
}

namespace knickets::scenery {

inline constexpr float OLDER_MENU_BUTTON = 96;

/// A round, rimmed button with an icon (a white glyph when there is one), as the older screens had.
UI_Navigation_Button& OlderNavButton(engine::Object& parent, const std::string& name, const std::string& icon,
                                     kit::Tone tone, float size = OLDER_MENU_BUTTON);

struct OlderScreen {
    engine::Object& root;    // switched on and off as a whole
    engine::Object& card;    // the card, inside a frame that carries the screen's scale
    engine::Object& column;  // the card's contents, top to bottom
};

/// A switched-off whole-window group named `name`: a dim backdrop that keeps taps off what is under it,
/// and a card of `size` (in its own units, drawn at `scale`) with a title when `titleTerm` is given and
/// a back button, "Close" + `name`, in its lower left corner.
OlderScreen MakeOlderScreen(engine::Object& canvas, const std::string& name, const std::string& titleTerm,
                            engine::Vec2 size, float scale = 1, float spacing = -1);

}  // namespace knickets::scenery
