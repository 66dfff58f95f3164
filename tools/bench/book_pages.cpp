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

void BookScroll::Play(int frame) {
    constexpr int leg = DRAG_FRAMES + FLY_FRAMES;
    const int step = frame % leg;
    if (step > DRAG_FRAMES) return;
    // Up the page first (the content moves up, showing what is below), then back down.
    const int way = frame < DRAGS * leg ? -1 : 1;
    const int y = MIDDLE_Y - way * DRAG_PX / 2 + way * DRAG_PX * step / DRAG_FRAMES;
    if (step == 0)
        driver_.Down(0, X, y);
    else if (step == DRAG_FRAMES)
        driver_.Up(0, X, y);
    else
        driver_.Move(0, X, y);
}

}  // namespace bench
