/*
 * Advances the game clocks by a fixed step per BeginFrame, whatever the frame really took; only
 * SecondsIntoFrame measures actual elapsed time. The wall clock follows the system until Set pins
 * it, after which it moves with the frame-counted real time.
 */
#include "engine/core/time.hpp"

#include <ctime>
#include <optional>

namespace engine {

namespace {
std::chrono::steady_clock::time_point frameBegan = std::chrono::steady_clock::now();
}

double Time::SecondsIntoFrame() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - frameBegan).count();
}

void Time::BeginFrame() {
    frameBegan = std::chrono::steady_clock::now();
    ++frames_;
    real_ += FRAME_SECONDS;
    // At scale 0.5 a frame adds 1/120 s to the scaled clock and still 1/60 s to the real one.
    delta_ = FRAME_SECONDS * scale_;
    scaled_ += delta_;
}

void Time::Reset() {
    delta_ = 0;
    scaled_ = real_ = fixedNow_ = 0;
    frames_ = 0;
    scale_ = 1;
    fixedDelta_ = FRAME_SECONDS;
}

namespace {
struct ClockState {
    std::optional<WallClock::TimePoint> setAt;
    double realAtSet = 0;
    std::chrono::seconds shift{0};
    std::optional<int> utcOffset;
};
ClockState& Clock() {
    static ClockState state;
    return state;
}
}  // namespace

WallClock::TimePoint WallClock::Now() {
    ClockState& c = Clock();
    if (!c.setAt) return std::chrono::system_clock::now() + c.shift;
    const auto passed = std::chrono::duration<double>(Time::RealNowPrecise() - c.realAtSet);
    // Set when real time is 10 and read at 12, the clock shows the set time plus 2 s plus any
    // later Advance.
    return *c.setAt + c.shift + std::chrono::duration_cast<std::chrono::system_clock::duration>(passed);
}

void WallClock::Set(TimePoint at) {
    Clock().setAt = at;
    Clock().realAtSet = Time::RealNowPrecise();
    Clock().shift = std::chrono::seconds{0};
}

void WallClock::Advance(std::chrono::seconds by) {
    Clock().shift += by;
}

void WallClock::UseSystem() {
    Clock() = ClockState{};
}

int WallClock::UtcOffsetSeconds() {
    if (Clock().utcOffset) return *Clock().utcOffset;
    // The offset is looked up for the clock's own time, so a set date picks the daylight saving
    // rule of that date.
    const std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void WallClock::SetUtcOffset(int seconds) {
    Clock().utcOffset = seconds;
}

}  // namespace engine
