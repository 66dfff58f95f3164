/*
 * Queues what the window or the driver feeds in and, once per frame, turns it into the state that
 * game code reads. The feeding calls for fingers, keys, wheel and text only append to the queue;
 * BeginFrame applies them in order and rebuilds the touch list. It stops at the first event that
 * would overwrite a change the game has not seen, and leaves the rest for later frames. The
 * reading calls look at the result, so their answers hold steady from one BeginFrame to the next,
 * apart from tilt and screen size, which are set directly.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/input/input_state.hpp"

namespace engine {

namespace input_detail {

// The one state behind Input and the finger functions, built on first use so that it does not
// depend on the start-up order of other statics.
InputState& In() {
    static InputState state;
    return state;
}

namespace {

size_t KeyIndex(Key key) {
    return static_cast<size_t>(key);
}

bool CtrlHeld() {
    return In().held[KeyIndex(Key::LeftCtrl)] || In().held[KeyIndex(Key::RightCtrl)];
}

// Pressed and released are set only when the held state really changes, so a repeated key down
// does not count as a new press. The range check comes before any array access, and Unknown is
// turned away although its index is in range.
void ApplyKey(Key key, bool down) {
    InputState& s = In();
    const size_t i = KeyIndex(key);
    if (i >= KEY_COUNT || key == Key::Unknown) return;
    if (down && !s.held[i]) s.pressed[i] = true;
    if (!down && s.held[i]) s.released[i] = true;
    s.held[i] = down;
    // Runs after held is updated and looks at both Ctrl keys: letting go of one while the other is
    // down keeps the mirrored finger.
    if (key == Key::LeftCtrl || key == Key::RightCtrl) FollowCtrl(CtrlHeld());
}

/// Whether applying this event now would hide an earlier one of this frame from the game.
bool MustWait(const Fed& e, const std::vector<int>& changedFingers, const std::vector<Key>& changedKeys) {
    // Down, Up, Down of one finger fed together take three frames. The first shows Began, as the
    // Up waits; the second shows Ended, as the next Down finds its finger in changedFingers; the
    // third shows Began again. A key gets one event per frame in the same way. Moves, wheel and
    // text never wait on their own account, since they add up or replace a position.
    switch (e.kind) {
        case FedKind::Up:
        case FedKind::Cancel: {
            // A finger that went down this frame shows its Began for one frame before it ends.
            const FingerTrack* f = FindFinger(e.fingerId);
            return f && f->touch.phase == TouchPhase::Began;
        }
        case FedKind::Down:
            return std::find(changedFingers.begin(), changedFingers.end(), e.fingerId) != changedFingers.end();
        case FedKind::KeyDown:
        case FedKind::KeyUp:
            return std::find(changedKeys.begin(), changedKeys.end(), e.key) != changedKeys.end();
        default:
            return false;
    }
}

}  // namespace

}  // namespace input_detail

const std::vector<Touch>& Input::Touches() {
    return input_detail::In().touches;
}
int Input::TouchCount() {
    return static_cast<int>(input_detail::In().touches.size());
}

bool Input::GetTouch(int fingerId, Touch& out) {
    for (const Touch& t : input_detail::In().touches)
        if (t.fingerId == fingerId) {
            out = t;
            return true;
        }
    return false;
}

// With the primary finger up but others down, the oldest of those gives the position; the hover
// point is used only when there are no touches at all.
Vec2 Input::PointerPosition() {
    Touch t;
    if (GetTouch(input_detail::PRIMARY_FINGER, t)) return t.position;
    return input_detail::In().touches.empty() ? input_detail::In().hover : input_detail::In().touches.front().position;
}

bool Input::PointerDown() {
    Touch t;
    return GetTouch(input_detail::PRIMARY_FINGER, t) && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}
bool Input::PointerPressed() {
    Touch t;
    return GetTouch(input_detail::PRIMARY_FINGER, t) && t.phase == TouchPhase::Began;
}
bool Input::PointerReleased() {
    Touch t;
    return GetTouch(input_detail::PRIMARY_FINGER, t) &&
           (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
}

bool Input::KeyHeld(Key key) {
    return input_detail::KeyIndex(key) < input_detail::KEY_COUNT &&
           input_detail::In().held[input_detail::KeyIndex(key)];
}
bool Input::KeyPressed(Key key) {
    return input_detail::KeyIndex(key) < input_detail::KEY_COUNT &&
           input_detail::In().pressed[input_detail::KeyIndex(key)];
}
bool Input::KeyReleased(Key key) {
    return input_detail::KeyIndex(key) < input_detail::KEY_COUNT &&
           input_detail::In().released[input_detail::KeyIndex(key)];
}

// Left and A together still give -1, and opposite directions cancel to 0.
float Input::HorizontalAxis() {
    float axis = 0;
    if (KeyHeld(Key::Left) || KeyHeld(Key::A)) axis -= 1;
    if (KeyHeld(Key::Right) || KeyHeld(Key::D)) axis += 1;
    return axis;
}

Vec3 Input::Acceleration() {
    // Once SetTilt has been called, the arrow keys no longer count here, even at tilt 0, until
    // Reset.
    if (input_detail::In().tiltSet) return {input_detail::In().tilt, 0, -1};
    float x = 0;
    if (KeyHeld(Key::Left)) x -= 1;
    if (KeyHeld(Key::Right)) x += 1;
    return {x, 0, -1};
}

const std::string& Input::TypedText() {
    return input_detail::In().typed;
}
Vec2 Input::ScrollDelta() {
    return input_detail::In().scroll;
}
Vec2 Input::ScreenSize() {
    return input_detail::In().screen;
}

// Nothing changes for readers until a BeginFrame applies the entry, so several events may be fed
// between two frames without loss.
void Input::FingerDown(int fingerId, Vec2 position) {
    input_detail::In().queue.push_back({input_detail::FedKind::Down, fingerId, position});
}
void Input::FingerMove(int fingerId, Vec2 position) {
    input_detail::In().queue.push_back({input_detail::FedKind::Move, fingerId, position});
}
void Input::FingerUp(int fingerId, Vec2 position) {
    input_detail::In().queue.push_back({input_detail::FedKind::Up, fingerId, position});
}
void Input::FingerCancel(int fingerId) {
    input_detail::In().queue.push_back({input_detail::FedKind::Cancel, fingerId});
}
// The notches travel in the entry's position field; BeginFrame adds them up there, so several
// wheel events in one frame are summed.
void Input::Wheel(Vec2 notches) {
    input_detail::In().queue.push_back({input_detail::FedKind::Wheel, 0, notches});
}
void Input::KeyDown(Key key) {
    input_detail::In().queue.push_back({input_detail::FedKind::KeyDown, 0, {}, key});
}
void Input::KeyUp(Key key) {
    input_detail::In().queue.push_back({input_detail::FedKind::KeyUp, 0, {}, key});
}
void Input::Type(const std::string& text) {
    input_detail::In().queue.push_back({input_detail::FedKind::Text, 0, {}, Key::Unknown, text});
}

void Input::SetTilt(float x) {
    input_detail::In().tiltSet = true;
    input_detail::In().tilt = std::clamp(x, -1.f, 1.f);
}

void Input::SetScreenSize(Vec2 size) {
    // A size with a zero or negative side is ignored and the last good one stays.
    if (size.x > 0 && size.y > 0) input_detail::In().screen = size;
}

void Input::BeginFrame() {
    input_detail::InputState& s = input_detail::In();

    // Settle last frame: lifted fingers go, the rest become stationary until they move.
    std::erase_if(s.fingers, [](const input_detail::FingerTrack& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    // This has to come before the queue is applied: MustWait takes a Began phase to mean a press
    // from this very frame, so one left over from the last frame would hold its lift back forever.
    for (input_detail::FingerTrack& f : s.fingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.moved = false;
    }
    s.pressed.fill(false);
    s.released.fill(false);
    s.typed.clear();
    s.scroll = Vec2{0};

    // Apply what was fed, up to the first event that would hide an earlier one; the rest waits.
    std::vector<int> changedFingers;
    std::vector<Key> changedKeys;
    size_t applied = 0;
    for (; applied < s.queue.size(); ++applied) {
        const input_detail::Fed& e = s.queue[applied];
        // One waiting event also holds back everything queued behind it, even for other fingers
        // and keys, which keeps the order in which they were fed.
        if (input_detail::MustWait(e, changedFingers, changedKeys)) break;
        switch (e.kind) {
            case input_detail::FedKind::Down:
                input_detail::ApplyDown(e.fingerId, e.position);
                changedFingers.push_back(e.fingerId);
                break;
            case input_detail::FedKind::Move:
                input_detail::ApplyMove(e.fingerId, e.position);
                break;
            case input_detail::FedKind::Up:
                input_detail::ApplyUp(e.fingerId, e.position);
                changedFingers.push_back(e.fingerId);
                break;
            case input_detail::FedKind::Cancel:
                input_detail::ApplyCancel(e.fingerId);
                changedFingers.push_back(e.fingerId);
                break;
            case input_detail::FedKind::Wheel:
                s.scroll += e.position;
                break;
            case input_detail::FedKind::KeyDown:
            case input_detail::FedKind::KeyUp:
                input_detail::ApplyKey(e.key, e.kind == input_detail::FedKind::KeyDown);
                changedKeys.push_back(e.key);
                break;
            case input_detail::FedKind::Text:
                s.typed += e.text;
                break;
        }
    }
    // Only the applied front part is removed. With five events queued and the fourth waiting, two
    // remain for the next frame.
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));

    s.touches.clear();
    for (input_detail::FingerTrack& f : s.fingers) {
        // Moved means real motion: a move event to where the finger already was is no move.
        const bool travelled = f.moved && f.touch.position != f.lastFramePosition;
        if (f.touch.phase == TouchPhase::Stationary && travelled) f.touch.phase = TouchPhase::Moved;
        // A finger last shown at (10, 10) and now at (16, 10) gets the delta (6, 0). A new finger
        // reports zero even if it moved after its press in the same frame, and an ended one keeps
        // its phase but still reports its last stretch.
        f.touch.deltaPosition = f.touch.phase == TouchPhase::Began ? Vec2{0} : f.touch.position - f.lastFramePosition;
        f.lastFramePosition = f.touch.position;
        s.touches.push_back(f.touch);
    }
}

// Also drops queued events and returns the screen size to its default. The frame system that
// Install registered stays registered.
void Input::Reset() {
    input_detail::In() = input_detail::InputState{};
}

void Input::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddSystem(Phase::Input, "input", &Input::BeginFrame, INPUT_ORDER);
}

}  // namespace engine
