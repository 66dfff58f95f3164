#include "book_pages.hpp"

#include "driver.hpp"

namespace bench {

void BookPages::Play(int frame) {
    // A tap lasts one frame, as a quick finger's.
    if (pressed_) {
        driver_.Up(0, pressedX_, pressedY_);
        pressed_ = false;
    }
    if (frame % LOOK_FRAMES != 0) return;
    const std::string button = frame < TURNS * LOOK_FRAMES ? "Next" : "Previous";
    for (const drive::Target& t : driver_.LookNow().targets)
        if (t.name == button) {
            driver_.Down(0, t.x, t.y);
            pressed_ = true;
            pressedX_ = t.x;
            pressedY_ = t.y;
            return;
        }
}

}  // namespace bench
