#pragma once
// The collection book as a child pages through it: a tap on the next page, a look at it, the next, and
// then back the same way. The bench times these frames apart from the book's scrolling, as a page turn
// is where the pictures of a whole page are needed at once.
#include <string>

namespace drive {
class Driver;
}

namespace bench {

/// The place whose pages are turned.
inline constexpr const char* BOOK = "MyCollection";

class BookPages {
public:
    static constexpr int TURNS = 5;         // forward, then as many back
    static constexpr int LOOK_FRAMES = 45;  // how long a child looks at a page before the next tap
    static constexpr int FRAMES = 2 * TURNS * LOOK_FRAMES;

    explicit BookPages(drive::Driver& driver) : driver_(driver) {}
    /// The input for turning frame `frame`, of FRAMES.
    void Play(int frame);

private:
    drive::Driver& driver_;
    bool pressed_ = false;
    int pressedX_ = 0, pressedY_ = 0;
};

/// A finger that scrolls the shown page: drags up the page and lets go while moving, so that it flies on,
/// a few times, then as many drags back down.
class BookScroll {
public:
    static constexpr int DRAGS = 4;         // up, then as many down
    static constexpr int DRAG_FRAMES = 12;  // the finger on the glass
    static constexpr int FLY_FRAMES = 30;   // the page flying on after the finger is lifted
    static constexpr int DRAG_PX = 300;     // how far each drag goes, in window pixels
    static constexpr int X = 640, MIDDLE_Y = 420;
    static constexpr int FRAMES = 2 * DRAGS * (DRAG_FRAMES + FLY_FRAMES);

    explicit BookScroll(drive::Driver& driver) : driver_(driver) {}
    /// The input for scrolling frame `frame`, of FRAMES.
    void Play(int frame);

private:
    drive::Driver& driver_;
};

}  // namespace bench
