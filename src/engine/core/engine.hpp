#pragma once
// The frame. Always 1/60 s; when drawing runs late, a few frames are run without drawing.
//  1 input; finished requests and device callbacks; scene loads
//  2 pending starts
//  3 physics steps that are due: step hooks, simulation and contacts, routines waiting on a step
//  4 pointer events, then frame hooks
//  5 routines, delayed calls, tweens, animators, navigation
//  6 late hooks, layout, particles, drawing
//  7 end-of-frame routines, then destruction
// Subsystems (physics, input, the interface, the renderer) plug into their phase.
#include <functional>
#include <string>

namespace engine {

enum class Phase {
    Input,     // 1: before anything else
    Simulate,  // 3: once per physics step, after the step hooks
    Pointer,   // 4: before the frame hooks
    Animate,   // 5: after routines and delayed calls
    Layout,    // 6: after the late hooks
    Draw,      // 6: last, only on frames that draw
    FrameEnd,  // 7: after end-of-frame routines, before destruction
};

class Engine {
public:
    /// Adds a subsystem's work to a phase; lower order runs first. Returns an id for RemoveSystem.
    static int AddSystem(Phase phase, std::string name, std::function<void()> run, int order = 0);
    static void RemoveSystem(int id);

    static void RunFrame(bool draw);
    static bool Drawing() { return drawing_; }
    /// Draws what is loaded as it stands: no time passes and no hook, layout or routine runs. The
    /// window's picture while start-up is still busy.
    static void DrawStill();

    /// The game asked to close (a quit button, the window's close); the app loop ends the run.
    static void RequestQuit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    /// The app went to the background or came back; every component hears it.
    static void SendAppPause(bool paused);
    /// The last notice before the game closes: components hear it before anything is torn down.
    static void SendAppQuit();
    /// Tears down every scene, routine and timer, in that order, and forgets the physics clock.
    static void Shutdown();

private:
    static void RunPhase(Phase phase);
    static inline bool drawing_ = false;
    static inline bool quitRequested_ = false;
    static inline double physicsDebt_ = 0;
};

}  // namespace engine
