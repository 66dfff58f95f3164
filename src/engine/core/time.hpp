#pragma once
// One source for each clock. A frame always lasts 1/60 s of real time, so the same seed, clock and
// input give the same run; the time scale is the game's one pause switch.
#include <chrono>
#include <cstdint>

namespace engine {

inline constexpr float FRAME_SECONDS = 1.f / 60.f;

class Time {
public:
    /// Scaled seconds of the current frame (0 while the time scale is 0).
    static float Delta() { return delta_; }
    /// Real seconds of the current frame: always one frame.
    static float UnscaledDelta() { return FRAME_SECONDS; }
    /// Scaled seconds since start.
    static float Now() { return static_cast<float>(scaled_); }
    static double NowPrecise() { return scaled_; }
    /// Real seconds since start.
    static float RealNow() { return static_cast<float>(real_); }
    static double RealNowPrecise() { return real_; }
    static int64_t FrameCount() { return frames_; }
    /// Seconds on the steady clock since this frame began: for work that takes what is left of a frame.
    static double SecondsIntoFrame();

    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale < 0 ? 0 : scale; }

    /// Seconds per physics step; 1/60 at start-up, scenes may change it.
    static float FixedDelta() { return fixedDelta_; }
    static void SetFixedDelta(float seconds) { fixedDelta_ = seconds > 0 ? seconds : fixedDelta_; }
    static double FixedNow() { return fixedNow_; }

    // Called by the frame loop only.
    static void BeginFrame();
    static void AdvanceFixed() { fixedNow_ += fixedDelta_; }
    static void Reset();

private:
    static inline float delta_ = 0;
    static inline double scaled_ = 0;
    static inline double real_ = 0;
    static inline double fixedNow_ = 0;
    static inline int64_t frames_ = 0;
    static inline float scale_ = 1;
    static inline float fixedDelta_ = FRAME_SECONDS;
};

/// The wall clock. By default the system's; tests and the driver set it and move it on.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    /// From now on the clock reads `at` plus the real time that passes in frames.
    static void Set(TimePoint at);
    static void Advance(std::chrono::seconds by);
    /// Back to the system's clock and time zone.
    static void UseSystem();
    /// Seconds east of UTC for local time; the system's unless set.
    static int UtcOffsetSeconds();
    static void SetUtcOffset(int seconds);
};

}  // namespace engine
