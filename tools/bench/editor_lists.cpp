#include "editor_lists.hpp"

#include <array>
#include <optional>

#include "driver.hpp"

namespace bench {

namespace {

constexpr const char* PICTURE = "meadow";
constexpr int GREETING_TAPS = 12;  // at most, for the shopkeeper's lines before the picture picker
// One list's round, in frames: open it, its first entry, a drag up the entries and one down, then back
// (twice, out of a group and out of the list).
constexpr int OPEN_AT = 0, ENTRY_AT = 30, DRAG_AT = 70, DRAG_FRAMES = 20, BACK_AT = 120, BACK_AGAIN_AT = 135;
constexpr int ROUND = 150;
// The lists by the buttons that open them; where the list is of groups, its first entry opens a group.
constexpr std::array<const char*, 4> LISTS{"Knickets by Team", "Emotes", "Brushes", "Backgrounds"};
constexpr int LIST_X = 162, DRAG_FROM_Y = 600, DRAG_TO_Y = 150;  // the list column, in screen pixels

std::optional<drive::Target> FindTarget(drive::Driver& driver, const std::string& name) {
    for (const drive::Target& t : driver.LookNow().targets)
        if (t.name == name) return t;
    return std::nullopt;
}

}  // namespace

void EditorLists::Open() {
    driver_.Goto("StationeryShop");
    for (int i = 0; i < GREETING_TAPS && !FindTarget(driver_, PICTURE); ++i) {
        if (FindTarget(driver_, "SpeechBubblePanel")) driver_.Tap("SpeechBubblePanel");
        driver_.Wait(0.5f);
    }
    driver_.Tap(PICTURE);
    driver_.Wait(1);
}

// A press now is released on the next frame: a tap that lasts one frame, as a quick finger's.
void EditorLists::Press(const std::string& name) {
    if (const auto t = FindTarget(driver_, name)) {
        driver_.Down(0, t->x, t->y);
        pressed_ = true;
        pressedX_ = t->x;
        pressedY_ = t->y;
    }
}

/// The topmost entry of the list column, other than the way back.
void EditorLists::PressFirstEntry() {
    std::optional<drive::Target> first;
    for (const drive::Target& t : driver_.LookNow().targets)
        if (t.name != "Back" && t.name != "Home" && t.x < 2 * LIST_X && (!first || t.y < first->y)) first = t;
    if (first) Press(first->name);
}

void EditorLists::Play(int frame) {
    if (pressed_) {
        driver_.Up(0, pressedX_, pressedY_);
        pressed_ = false;
    }
    const int at = frame % ROUND;
    const std::string list = LISTS[(frame / ROUND) % LISTS.size()];
    if (at == OPEN_AT) Press(list);
    // Brushes and backgrounds are no groups (and the first background opens the photo gallery).
    if (at == ENTRY_AT && list != "Brushes" && list != "Backgrounds") PressFirstEntry();
    // Back until the first menu shows again.
    if ((at == BACK_AT || at == BACK_AGAIN_AT) && !FindTarget(driver_, LISTS[0])) Press("Back");
    // Up the list and back down, half the drag each way.
    const int d = at - DRAG_AT, half = DRAG_FRAMES / 2;
    if (d < 0 || d > DRAG_FRAMES) return;
    const int y = d <= half ? DRAG_FROM_Y + (DRAG_TO_Y - DRAG_FROM_Y) * d / half
                            : DRAG_TO_Y + (DRAG_FROM_Y - DRAG_TO_Y) * (d - half) / half;
    if (d == 0)
        driver_.Down(0, LIST_X, y);
    else if (d == DRAG_FRAMES)
        driver_.Up(0, LIST_X, y);
    else
        driver_.Move(0, LIST_X, y);
}

}  // namespace bench
