#include "engine/input/input.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace {

// Two taps count as one double tap when this close in time (seconds) and space (pixels).
constexpr double TAP_WINDOW_SECONDS = 0.3;
constexpr float TAP_RADIUS_PIXELS = 40;
// The finger the Ctrl key makes up on a desktop.
constexpr int MIRROR_FINGER = 1;
constexpr int PRIMARY_FINGER = 0;
constexpr size_t KEY_COUNT = static_cast<size_t>(Key::Num9) + 1;

enum class FedKind { Down, Move, Up, Cancel, KeyDown, KeyUp, Text, Wheel };

struct Fed {
    FedKind kind;
    int fingerId = 0;
    Vec2 position{0};
    Key key = Key::Unknown;
    std::string text;
};

/// Where a finger is and what it did; `settled` is false until its Began has been shown for a frame.
struct Finger {
    Touch touch;
    Vec2 lastFramePosition{0};
    bool moved = false;
};

struct LastTap {
    double time = -1;
    Vec2 position{0};
    int count = 0;
};

struct State {
    std::vector<Fed> queue;
    std::vector<Touch> touches;
    std::vector<Finger> fingers;  // fingers down, in the order they went down
    std::array<bool, KEY_COUNT> held{};
    std::array<bool, KEY_COUNT> pressed{};
    std::array<bool, KEY_COUNT> released{};
    std::string typed;
    Vec2 scroll{0};
    std::unordered_map<int, LastTap> taps;
    bool tiltSet = false;
    float tilt = 0;
    Vec2 screen{1280, 720};
    Vec2 hover{0};  // where the mouse is while no button is down
    bool mirroring = false;
    Vec2 mirrorCentre{0};
};

State& S() {
    static State state;
    return state;
}

size_t Index(Key key) {
    return static_cast<size_t>(key);
}

Finger* FindFinger(int fingerId) {
    for (auto& f : S().fingers)
        if (f.touch.fingerId == fingerId) return &f;
    return nullptr;
}

bool CtrlHeld() {
    return S().held[Index(Key::LeftCtrl)] || S().held[Index(Key::RightCtrl)];
}

int TapCountFor(int fingerId, Vec2 position) {
    LastTap& tap = S().taps[fingerId];
    const double now = Time::RealNowPrecise();
    const bool close = tap.time >= 0 && now - tap.time <= TAP_WINDOW_SECONDS &&
                       glm::distance(tap.position, position) <= TAP_RADIUS_PIXELS;
    tap.count = close ? tap.count + 1 : 1;
    tap.time = now;
    tap.position = position;
    return tap.count;
}

void Press(int fingerId, Vec2 position) {
    if (fingerId == PRIMARY_FINGER) S().hover = position;
    if (FindFinger(fingerId)) return;  // a second down without an up: keep the first
    Finger f;
    f.touch.fingerId = fingerId;
    f.touch.position = position;
    f.touch.phase = TouchPhase::Began;
    f.touch.tapCount = TapCountFor(fingerId, position);
    f.lastFramePosition = position;
    S().fingers.push_back(f);
}

void MoveTo(int fingerId, Vec2 position) {
    if (fingerId == PRIMARY_FINGER) S().hover = position;
    if (Finger* f = FindFinger(fingerId)) {
        f->touch.position = position;
        f->moved = true;
    }
}

/// The finger is listed with its Ended phase this frame and forgotten at the next.
void Lift(int fingerId, Vec2 position, TouchPhase phase) {
    if (Finger* f = FindFinger(fingerId)) {
        f->touch.position = position;
        f->touch.phase = phase;
    }
}

Vec2 Mirrored(Vec2 p) {
    return 2.f * S().mirrorCentre - p;
}

void ApplyDown(int fingerId, Vec2 position) {
    Press(fingerId, position);
    if (fingerId == PRIMARY_FINGER && S().mirroring) Press(MIRROR_FINGER, Mirrored(position));
}

void ApplyMove(int fingerId, Vec2 position) {
    MoveTo(fingerId, position);
    if (fingerId == PRIMARY_FINGER && S().mirroring) MoveTo(MIRROR_FINGER, Mirrored(position));
}

void ApplyUp(int fingerId, Vec2 position) {
    Lift(fingerId, position, TouchPhase::Ended);
    if (fingerId == PRIMARY_FINGER && S().mirroring) Lift(MIRROR_FINGER, Mirrored(position), TouchPhase::Ended);
}

void StartMirror() {
    State& s = S();
    if (s.mirroring) return;
    s.mirroring = true;
    const Finger* primary = FindFinger(PRIMARY_FINGER);
    s.mirrorCentre = primary ? primary->touch.position : s.hover;
    if (primary && primary->touch.phase != TouchPhase::Ended) Press(MIRROR_FINGER, Mirrored(primary->touch.position));
}

void StopMirror() {
    State& s = S();
    if (!s.mirroring) return;
    s.mirroring = false;
    if (Finger* f = FindFinger(MIRROR_FINGER)) Lift(MIRROR_FINGER, f->touch.position, TouchPhase::Ended);
}

void ApplyKey(Key key, bool down) {
    State& s = S();
    const size_t i = Index(key);
    if (i >= KEY_COUNT || key == Key::Unknown) return;
    if (down && !s.held[i]) s.pressed[i] = true;
    if (!down && s.held[i]) s.released[i] = true;
    s.held[i] = down;
    if (key == Key::LeftCtrl || key == Key::RightCtrl) {
        if (CtrlHeld())
            StartMirror();
        else
            StopMirror();
    }
}

/// Whether applying this event now would hide an earlier one of this frame from the game.
bool MustWait(const Fed& e, const std::vector<int>& changedFingers, const std::vector<Key>& changedKeys) {
    switch (e.kind) {
        case FedKind::Up:
        case FedKind::Cancel: {
            // A finger that went down this frame shows its Began for one frame before it ends.
            const Finger* f = FindFinger(e.fingerId);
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

const std::vector<Touch>& Input::Touches() {
    return S().touches;
}
int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}

bool Input::GetTouch(int fingerId, Touch& out) {
    for (const Touch& t : S().touches)
        if (t.fingerId == fingerId) {
            out = t;
            return true;
        }
    return false;
}

Vec2 Input::PointerPosition() {
    Touch t;
    if (GetTouch(PRIMARY_FINGER, t)) return t.position;
    return S().touches.empty() ? S().hover : S().touches.front().position;
}

bool Input::PointerDown() {
    Touch t;
    return GetTouch(PRIMARY_FINGER, t) && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}
bool Input::PointerPressed() {
    Touch t;
    return GetTouch(PRIMARY_FINGER, t) && t.phase == TouchPhase::Began;
}
bool Input::PointerReleased() {
    Touch t;
    return GetTouch(PRIMARY_FINGER, t) && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
}

bool Input::KeyHeld(Key key) {
    return Index(key) < KEY_COUNT && S().held[Index(key)];
}
bool Input::KeyPressed(Key key) {
    return Index(key) < KEY_COUNT && S().pressed[Index(key)];
}
bool Input::KeyReleased(Key key) {
    return Index(key) < KEY_COUNT && S().released[Index(key)];
}

float Input::HorizontalAxis() {
    float axis = 0;
    if (KeyHeld(Key::Left) || KeyHeld(Key::A)) axis -= 1;
    if (KeyHeld(Key::Right) || KeyHeld(Key::D)) axis += 1;
    return axis;
}

Vec3 Input::Acceleration() {
    if (S().tiltSet) return {S().tilt, 0, -1};
    float x = 0;
    if (KeyHeld(Key::Left)) x -= 1;
    if (KeyHeld(Key::Right)) x += 1;
    return {x, 0, -1};
}

const std::string& Input::TypedText() {
    return S().typed;
}
Vec2 Input::ScrollDelta() {
    return S().scroll;
}
Vec2 Input::ScreenSize() {
    return S().screen;
}

void Input::FingerDown(int fingerId, Vec2 position) {
    S().queue.push_back({FedKind::Down, fingerId, position});
}
void Input::FingerMove(int fingerId, Vec2 position) {
    S().queue.push_back({FedKind::Move, fingerId, position});
}
void Input::FingerUp(int fingerId, Vec2 position) {
    S().queue.push_back({FedKind::Up, fingerId, position});
}
void Input::FingerCancel(int fingerId) {
    S().queue.push_back({FedKind::Cancel, fingerId});
}
void Input::Wheel(Vec2 notches) {
    S().queue.push_back({FedKind::Wheel, 0, notches});
}
void Input::KeyDown(Key key) {
    S().queue.push_back({FedKind::KeyDown, 0, {}, key});
}
void Input::KeyUp(Key key) {
    S().queue.push_back({FedKind::KeyUp, 0, {}, key});
}
void Input::Type(const std::string& text) {
    S().queue.push_back({FedKind::Text, 0, {}, Key::Unknown, text});
}

void Input::SetTilt(float x) {
    S().tiltSet = true;
    S().tilt = std::clamp(x, -1.f, 1.f);
}

void Input::SetScreenSize(Vec2 size) {
    if (size.x > 0 && size.y > 0) S().screen = size;
}

void Input::BeginFrame() {
    State& s = S();

    // Settle last frame: lifted fingers go, the rest become stationary until they move.
    std::erase_if(s.fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : s.fingers) {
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
        const Fed& e = s.queue[applied];
        if (MustWait(e, changedFingers, changedKeys)) break;
        switch (e.kind) {
            case FedKind::Down:
                ApplyDown(e.fingerId, e.position);
                changedFingers.push_back(e.fingerId);
                break;
            case FedKind::Move:
                ApplyMove(e.fingerId, e.position);
                break;
            case FedKind::Up:
                ApplyUp(e.fingerId, e.position);
                changedFingers.push_back(e.fingerId);
                break;
            case FedKind::Cancel:
                if (Finger* f = FindFinger(e.fingerId)) Lift(e.fingerId, f->touch.position, TouchPhase::Canceled);
                changedFingers.push_back(e.fingerId);
                break;
            case FedKind::Wheel:
                s.scroll += e.position;
                break;
            case FedKind::KeyDown:
            case FedKind::KeyUp:
                ApplyKey(e.key, e.kind == FedKind::KeyDown);
                changedKeys.push_back(e.key);
                break;
            case FedKind::Text:
                s.typed += e.text;
                break;
        }
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));

    s.touches.clear();
    for (Finger& f : s.fingers) {
        if (f.touch.phase == TouchPhase::Stationary && f.moved) f.touch.phase = TouchPhase::Moved;
        f.touch.deltaPosition = f.touch.phase == TouchPhase::Began ? Vec2{0} : f.touch.position - f.lastFramePosition;
        f.lastFramePosition = f.touch.position;
        s.touches.push_back(f.touch);
    }
}

void Input::Reset() {
    S() = State{};
}

void Input::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddSystem(Phase::Input, "input", &Input::BeginFrame, INPUT_ORDER);
}

Key Input::KeyFromName(const std::string& name) {
    static const std::unordered_map<std::string, Key> names = [] {
        std::unordered_map<std::string, Key> m{
            {"escape", Key::Escape},
            {"back", Key::Back},
            {"space", Key::Space},
            {"return", Key::Return},
            {"enter", Key::Return},
            {"backspace", Key::Backspace},
            {"delete", Key::Delete},
            {"tab", Key::Tab},
            {"left", Key::Left},
            {"right", Key::Right},
            {"up", Key::Up},
            {"down", Key::Down},
            {"home", Key::Home},
            {"end", Key::End},
            {"leftctrl", Key::LeftCtrl},
            {"rightctrl", Key::RightCtrl},
            {"ctrl", Key::LeftCtrl},
            {"leftshift", Key::LeftShift},
            {"rightshift", Key::RightShift},
            {"shift", Key::LeftShift},
        };
        for (int i = 0; i < 26; ++i)
            m[std::string(1, static_cast<char>('a' + i))] = static_cast<Key>(Index(Key::A) + static_cast<size_t>(i));
        for (int i = 0; i < 10; ++i)
            m[std::string(1, static_cast<char>('0' + i))] = static_cast<Key>(Index(Key::Num0) + static_cast<size_t>(i));
        return m;
    }();
    std::string lower;
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-') lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto it = names.find(lower);
    return it == names.end() ? Key::Unknown : it->second;
}

}  // namespace engine
