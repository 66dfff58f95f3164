#pragma once
// Touches, keys and tilt as game code reads them this frame. The mouse is touch 0, and touch 0 is
// the primary pointer. A lifted finger stays listed for that frame; a press and release within one
// frame become two frames. Escape is the back key; reading it does not consume it.
// The window's event pump and the driver feed it through the same calls.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};       // pixels from the bottom left
    Vec2 deltaPosition{0};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class Key {
    Unknown,
    Escape,
    Back = Escape,
    Space,
    Return,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    LeftCtrl,
    RightCtrl,
    LeftShift,
    RightShift,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
};

class Input {
public:
    // Reading.
    static const std::vector<Touch>& Touches();
    static int TouchCount();
    static bool GetTouch(int fingerId, Touch& out);
    static Vec2 PointerPosition();  // the primary pointer, else where the mouse last was
    static bool PointerDown();      // primary pointer held
    static bool PointerPressed();   // went down this frame
    static bool PointerReleased();  // went up this frame
    static bool KeyHeld(Key key);
    static bool KeyPressed(Key key);  // went down this frame
    static bool KeyReleased(Key key);
    static float HorizontalAxis();          // -1..1 from arrows and A/D
    static Vec3 Acceleration();             // tilt: x -1..1 from the sensor or the arrow keys
    static const std::string& TypedText();  // text typed this frame
    static Vec2 ScrollDelta();              // wheel movement this frame, in notches (y up)
    static Vec2 ScreenSize();

    // Feeding (the window's event pump, the driver). Positions are pixels from the bottom left.
    static void FingerDown(int fingerId, Vec2 position);
    static void FingerMove(int fingerId, Vec2 position);
    static void FingerUp(int fingerId, Vec2 position);
    /// The system took the finger away (focus lost, a call came in): it ends without a release.
    static void FingerCancel(int fingerId);
    static void Wheel(Vec2 notches);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Type(const std::string& text);
    static void SetTilt(float x);
    static void SetScreenSize(Vec2 size);
    static Key KeyFromName(const std::string& name);

    /// Runs BeginFrame first thing in each frame's input phase; calling it again does nothing.
    static void Install();
    static constexpr int INPUT_ORDER = -100;
    /// Called at the start of each frame by the frame loop: settles last frame's phases, applies what was fed.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
