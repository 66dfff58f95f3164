#pragma once
// The desktop's window and devices, seen as a phone would see them: the mouse and fingers become
// touches, minimise and restore become app pause and resume, the close button a quit.
namespace engine {

class Platform {
public:
    /// Reads every waiting window and device event and feeds the input and the frame loop.
    static void PumpEvents();
    /// The window's close button (or a terminate signal) was used.
    static bool CloseRequested();
    /// The window is minimised: the app is paused.
    static bool Minimised();
};

}  // namespace engine
