#include "editor_lists.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "driver.hpp"

namespace bench {

namespace {

constexpr const char* PICTURE = "meadow";
constexpr const char* OTHER_PICTURE = "night";  // picked in the backgrounds list, so that the picture changes
constexpr int PICKER_WAITS = 60;  // at most, in half seconds, for the shopkeeper's lines to end and the picker to show
// One list's round, in frames: open it, its first entry, a drag up the entries and one down, then back
// (twice, out of a group and out of the list). In the brushes a stroke is painted in place of the entry, a
// background is picked in the backgrounds, and a sticker is dragged out of the first sticker pack.
constexpr int OPEN_AT = 0, ENTRY_AT = 30, DRAG_AT = 70, DRAG_FRAMES = 20, BACK_AT = 120, BACK_AGAIN_AT = 135;
constexpr int PAINT_FRAMES = 30, PLACE_AT = 95, PLACE_FRAMES = 15;
constexpr int ROUND = 150;
// The lists by the buttons that open them; where the list is of groups, its first entry opens a group.
constexpr std::array<const char*, 4> LISTS{"Knickets by Team", "Emotes", "Brushes", "Backgrounds"};
constexpr int LIST_X = 162, DRAG_FROM_Y = 600, DRAG_TO_Y = 150;  // the list column, in screen pixels
// Across the picture, in screen pixels: a stroke's way, and where a sticker is dropped.
constexpr int PAINT_FROM_X = 560, PAINT_TO_X = 1000, PAINT_FROM_Y = 250, PAINT_TO_Y = 470;
constexpr int DROP_X = 800, DROP_Y = 360;
// The entries of the backgrounds list that open the gallery rather than pick a picture.
constexpr std::array<const char*, 2> GALLERY_ENTRIES{"CameraRoll", "CameraRollBackground"};

/// The point `step` of `steps` along the line from (x0, y0) to (x1, y1).
std::pair<int, int> Along(int x0, int y0, int x1, int y1, int step, int steps) {
    return {x0 + (x1 - x0) * step / steps, y0 + (y1 - y0) * step / steps};
}

std::optional<drive::Target> FindTarget(drive::Driver& driver, const std::string& name) {
    for (const drive::Target& t : driver.LookNow().targets)
        if (t.name == name) return t;
    return std::nullopt;
}

}  // namespace

void EditorLists::Open() {
    driver_.Goto("StationeryShop");
    for (int i = 0; i < PICKER_WAITS && !FindTarget(driver_, PICTURE); ++i) {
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

/// The topmost entry of the list column, other than the way back and the gallery's.
std::optional<drive::Target> EditorLists::FirstEntry() {
    std::optional<drive::Target> first;
    for (const drive::Target& t : driver_.LookNow().targets) {
        const bool gallery = std::find(GALLERY_ENTRIES.begin(), GALLERY_ENTRIES.end(), t.name) != GALLERY_ENTRIES.end();
        if (t.name != "Back" && t.name != "Home" && !gallery && t.x < 2 * LIST_X && (!first || t.y < first->y))
            first = t;
    }
    return first;
}

void EditorLists::PressFirstEntry() {
    if (const auto first = FirstEntry()) Press(first->name);
}

/// Finger 0 along a line over `steps` frames: down at step 0, up at the last.
void EditorLists::Stroke(int step, int steps, std::pair<int, int> from, std::pair<int, int> to) {
    const auto [x, y] = Along(from.first, from.second, to.first, to.second, step, steps);
    if (step == 0)
        driver_.Down(0, x, y);
    else if (step == steps)
        driver_.Up(0, x, y);
    else
        driver_.Move(0, x, y);
}

void EditorLists::Play(int frame) {
    if (pressed_) {
        driver_.Up(0, pressedX_, pressedY_);
        pressed_ = false;
    }
    const int at = frame % ROUND;
    const std::string list = LISTS[(frame / ROUND) % LISTS.size()];
    const bool brushes = list == "Brushes";
    if (at == OPEN_AT) Press(list);
    // The brushes are no group: a stroke across the picture instead. The first sticker pack and the first
    // team open a group, and another background is picked.
    if (at == ENTRY_AT && list == "Backgrounds" && FindTarget(driver_, OTHER_PICTURE))
        Press(OTHER_PICTURE);
    else if (at == ENTRY_AT && !brushes)
        PressFirstEntry();
    if (brushes && at >= ENTRY_AT && at <= ENTRY_AT + PAINT_FRAMES)
        Stroke(at - ENTRY_AT, PAINT_FRAMES, {PAINT_FROM_X, PAINT_FROM_Y}, {PAINT_TO_X, PAINT_TO_Y});
    // Back until the first menu shows again.
    if ((at == BACK_AT || at == BACK_AGAIN_AT) && !FindTarget(driver_, LISTS[0])) Press("Back");
    // A sticker dragged out of the pack onto the picture.
    if (list == "Emotes" && at >= PLACE_AT && at <= PLACE_AT + PLACE_FRAMES) {
        if (at == PLACE_AT) {
            const auto first = FirstEntry();
            placeFrom_ = first ? std::pair{first->x, first->y} : std::pair{LIST_X, DRAG_TO_Y};
        }
        Stroke(at - PLACE_AT, PLACE_FRAMES, placeFrom_, {DROP_X, DROP_Y});
    }
    // Up the list and back down, half the drag each way.
    const int d = at - DRAG_AT, half = DRAG_FRAMES / 2;
    if (d < 0 || d > DRAG_FRAMES) return;
    if (d <= half)
        Stroke(d, DRAG_FRAMES, {LIST_X, DRAG_FROM_Y}, {LIST_X, DRAG_FROM_Y + 2 * (DRAG_TO_Y - DRAG_FROM_Y)});
    else
        Stroke(d, DRAG_FRAMES, {LIST_X, DRAG_TO_Y + (DRAG_TO_Y - DRAG_FROM_Y)}, {LIST_X, DRAG_FROM_Y});
}

std::string EditorLists::Doing(int frame) const {
    const int at = frame % ROUND;
    const std::string list = LISTS[(frame / ROUND) % LISTS.size()];
    const std::array<std::pair<int, const char*>, 6> steps{{{OPEN_AT, "opened"},
                                                            {ENTRY_AT, "first entry"},
                                                            {DRAG_AT, "dragged"},
                                                            {PLACE_AT, "placed"},
                                                            {BACK_AT, "back"},
                                                            {BACK_AGAIN_AT, "back again"}}};
    auto step = steps.front();
    for (const auto& s : steps)
        if (at >= s.first) step = s;
    return list + ": " + step.second + " +" + std::to_string(at - step.first);
}

}  // namespace bench
