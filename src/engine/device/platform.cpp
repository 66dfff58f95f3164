/*
 * Turns SDL's event queue into touches, keys, text, tilt and app pauses for Input and Engine.
 * PumpEvents drives it all: its first call installs the signal handlers and looks for an
 * accelerometer, and each call then drains the queue and passes events on as they come. What must
 * last between calls sits in the one PlatformState behind P(), apart from the flag a signal sets.
 * Mouse and touch positions both go through ToScreen, so Input sees a single coordinate system.
 * CloseRequested and Minimised only read what the last pump left behind.
 */
#include "engine/device/platform.hpp"

#include <SDL.h>

#include <array>
#include <csignal>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace engine {

namespace {
constexpr float STANDARD_GRAVITY = 9.81f;
constexpr int MOUSE_FINGER = 0;

// State kept from one pump to the next. `mouseDown` gates mouse motion and also keeps a new finger
// off slot 0 while the mouse holds it. The two "tried" and "installed" flags make their set-up run
// once.
struct PlatformState {
    bool closeRequested = false;
    bool minimised = false;
    bool mouseDown = false;
    std::array<SDL_FingerID, 10> fingers{};  // touch slot -> device finger; 0 = free
    SDL_Sensor* accelerometer = nullptr;
    bool sensorsTried = false;
    bool signalsInstalled = false;
};
// A terminate or interrupt signal closes the game as the window's close button would.
volatile std::sig_atomic_t closeSignal = 0;
// Does nothing but set a flag, since very little else is allowed inside a signal handler.
// PumpEvents picks the flag up on its next call.
void OnCloseSignal(int) {
    closeSignal = 1;
}

PlatformState& P() {
    static PlatformState p;
    return p;
}

// Letters and digits are mapped by offset, so Key::A onwards and Key::Num0 onwards must stay
// contiguous and in order: SDLK_c is two past SDLK_a and gives Key::A + 2. The back key counts as
// Escape, and a key with no mapping becomes Key::Unknown, which is still passed to Input.
Key KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        default:
            return Key::Unknown;
    }
}

/// Window coordinates (from the top left, in window units) to drawable pixels from the bottom left.
Vec2 ToScreen(Uint32 windowId, float x, float y, bool normalised) {
    // An event may name a window SDL no longer knows; the window of the current GL context then
    // stands in. With neither, the sizes stay 1 and the scale is 1.
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) window = SDL_GL_GetCurrentWindow();
    int ww = 1, wh = 1, dw = 1, dh = 1;
    if (window) {
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
    }
    // SDL gives finger positions as fractions of the window, mouse positions in window units.
    // Fractions are brought to window units first so that both share the steps below.
    if (normalised) {
        x *= static_cast<float>(ww);
        y *= static_cast<float>(wh);
    }
    // Drawable and window sizes differ on high-density displays. For an 800x600 window with a
    // 1600x1200 drawable both scales are 2, so the point (100, 50) becomes (200, 1200 - 100) =
    // (200, 1100). The max keeps a zero-sized window from dividing by zero.
    const float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
    return {x * sx, static_cast<float>(dh) - y * sy};
}

int SlotOf(SDL_FingerID finger, bool claim) {
    auto& slots = P().fingers;
    for (size_t i = 1; i < slots.size(); ++i)
        if (slots[i] == finger + 1) return static_cast<int>(i);
    if (!claim) return -1;
    // Touch 0 is the primary pointer: the first finger down takes it when the mouse is not using it.
    const size_t first = P().mouseDown ? 1 : 0;
    for (size_t i = first; i < slots.size(); ++i)
        if (slots[i] == 0) {
            // Stored one higher because 0 marks a free slot and could also be a device's finger
            // id: finger 0 is kept as 1, finger 4 as 5.
            slots[i] = finger + 1;
            return static_cast<int>(i);
        }
    // No slot is free. The caller ignores the touch on a negative slot.
    return -1;
}

void OpenAccelerometer() {
    // Set before anything can fail, so a machine without a sensor is not probed again at every
    // pump.
    P().sensorsTried = true;
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            // The sensor has to stay open for SDL to send its updates. The search ends at the
            // first accelerometer, whether or not it opens.
            P().accelerometer = SDL_SensorOpen(i);
            if (P().accelerometer) Log::Info("tilt comes from the accelerometer");
            return;
        }
}

// Tells the engine only about changes, so a repeated minimise event sends one pause. The flag is
// set before the call, so code run by SendAppPause already sees the new value through Minimised().
void SetPaused(bool paused) {
    if (P().minimised == paused) return;
    P().minimised = paused;
    Engine::SendAppPause(paused);
}
}  // namespace

void Platform::PumpEvents() {
    if (!P().signalsInstalled) {
        P().signalsInstalled = true;
        std::signal(SIGTERM, OnCloseSignal);
        std::signal(SIGINT, OnCloseSignal);
    }
    // A signal is noticed here, at the start of a pump, and from then on is the same as a close
    // request.
    if (closeSignal) P().closeRequested = true;
    if (!P().sensorsTried) OpenAccelerometer();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                P().closeRequested = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
                // The size is asked for in drawable pixels, the unit ToScreen produces; the size
                // carried by the event is in window units and would not match on a high-density
                // display.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0, h = 0;
                    SDL_GL_GetDrawableSize(SDL_GetWindowFromID(e.window.windowID), &w, &h);
                    Input::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches, marked SDL_TOUCH_MOUSEID. They are
                // skipped here and in the two cases below, or one touch would reach Input twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                P().mouseDown = true;
                Input::FingerDown(MOUSE_FINGER, ToScreen(e.button.windowID, e.button.x, e.button.y, false));
                break;
            case SDL_MOUSEMOTION:
                // A finger has no hover, so the mouse moves its touch only while the left button
                // is held.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !P().mouseDown) break;
                Input::FingerMove(MOUSE_FINGER, ToScreen(e.motion.windowID, e.motion.x, e.motion.y, false));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                P().mouseDown = false;
                Input::FingerUp(MOUSE_FINGER, ToScreen(e.button.windowID, e.button.x, e.button.y, false));
                break;
            case SDL_FINGERDOWN: {
                const int slot = SlotOf(e.tfinger.fingerId, true);
                if (slot >= 0) Input::FingerDown(slot, ToScreen(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true));
                break;
            }
            case SDL_FINGERMOTION: {
                const int slot = SlotOf(e.tfinger.fingerId, false);
                if (slot >= 0) Input::FingerMove(slot, ToScreen(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true));
                break;
            }
            case SDL_FINGERUP: {
                const int slot = SlotOf(e.tfinger.fingerId, false);
                if (slot < 0) break;
                Input::FingerUp(slot, ToScreen(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true));
                // Freed after Input has heard the release, so the slot can go to another finger.
                P().fingers[slot] = 0;
                break;
            }
            case SDL_KEYDOWN:
                // Key repeat is dropped: holding a key gives one KeyDown. Typed characters come
                // separately, through SDL_TEXTINPUT.
                if (!e.key.repeat) Input::KeyDown(KeyOf(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                Input::KeyUp(KeyOf(e.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                Input::Type(e.text.text);
                break;
            case SDL_SENSORUPDATE:
                // Updates carry the sensor's instance id, which is not the device index used to
                // open it. The x acceleration is in m/s², so 4.905 gives a tilt of 0.5, and a
                // shake beyond 1 g is clamped to the range -1 to 1.
                if (P().accelerometer && e.sensor.which == SDL_SensorGetInstanceID(P().accelerometer))
                    Input::SetTilt(std::clamp(e.sensor.data[0] / STANDARD_GRAVITY, -1.f, 1.f));
                break;
            default:
                break;
        }
    }
}

// Once true it stays true: nothing here clears the flag.
bool Platform::CloseRequested() {
    return P().closeRequested;
}
bool Platform::Minimised() {
    return P().minimised;
}

}  // namespace engine
