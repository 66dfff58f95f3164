/*
 * Carries out the finger events that Input::BeginFrame takes off its queue, on the FingerTrack
 * list in the shared InputState. While Ctrl is held, a press, move or lift of the primary finger
 * is repeated for a second finger, reflected through a centre fixed when the mirroring began. The
 * phases set here last until the next BeginFrame, which drops ended fingers and makes the rest
 * stationary.
 */
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/input/input_state.hpp"

namespace engine::input_detail {

namespace {

// Two taps count as one double tap when this close in time (seconds) and space (pixels).
constexpr double TAP_WINDOW_SECONDS = 0.3;
constexpr float TAP_RADIUS_PIXELS = 40;

// Each press is compared with the one before it, not with the first of the run: presses at 0.0,
// 0.25 and 0.5 seconds on one spot count 1, 2 and 3. A stored time below 0 means this finger has
// not tapped yet.
int TapCountFor(int fingerId, Vec2 position) {
    LastTap& tap = In().taps[fingerId];
    const double now = Time::RealNowPrecise();
    const bool close = tap.time >= 0 && now - tap.time <= TAP_WINDOW_SECONDS &&
                       glm::distance(tap.position, position) <= TAP_RADIUS_PIXELS;
    tap.count = close ? tap.count + 1 : 1;
    tap.time = now;
    tap.position = position;
    return tap.count;
}

void PressFinger(int fingerId, Vec2 position) {
    if (fingerId == PRIMARY_FINGER) In().hover = position;
    if (FindFinger(fingerId)) return;  // a second down without an up: keep the first
    FingerTrack f;
    f.touch.fingerId = fingerId;
    f.touch.position = position;
    f.touch.phase = TouchPhase::Began;
    f.touch.tapCount = TapCountFor(fingerId, position);
    f.lastFramePosition = position;
    In().fingers.push_back(f);
}

void MoveFinger(int fingerId, Vec2 position) {
    if (fingerId == PRIMARY_FINGER) In().hover = position;
    if (FingerTrack* f = FindFinger(fingerId)) {
        f->touch.position = position;
        f->moved = true;
    }
}

/// The finger is listed with its Ended phase this frame and forgotten at the next.
void LiftFinger(int fingerId, Vec2 position, TouchPhase phase) {
    if (FingerTrack* f = FindFinger(fingerId)) {
        f->touch.position = position;
        f->touch.phase = phase;
    }
}

// A point reflection: around the centre (100, 100), the point (130, 90) becomes (70, 110).
Vec2 Mirrored(Vec2 p) {
    return 2.f * In().mirrorCentre - p;
}

}  // namespace

void ApplyDown(int fingerId, Vec2 position) {
    PressFinger(fingerId, position);
    if (fingerId == PRIMARY_FINGER && In().mirroring) PressFinger(MIRROR_FINGER, Mirrored(position));
}

void ApplyMove(int fingerId, Vec2 position) {
    MoveFinger(fingerId, position);
    if (fingerId == PRIMARY_FINGER && In().mirroring) MoveFinger(MIRROR_FINGER, Mirrored(position));
}

void ApplyUp(int fingerId, Vec2 position) {
    LiftFinger(fingerId, position, TouchPhase::Ended);
    if (fingerId == PRIMARY_FINGER && In().mirroring) LiftFinger(MIRROR_FINGER, Mirrored(position), TouchPhase::Ended);
}

namespace {

void StartMirror() {
    InputState& s = In();
    if (s.mirroring) return;
    s.mirroring = true;
    const FingerTrack* primary = FindFinger(PRIMARY_FINGER);
    // Must be set before Mirrored runs below, which reads it. With the primary finger down, the
    // centre is that finger's own position, so the second finger starts on top of it and they part
    // as it moves.
    s.mirrorCentre = primary ? primary->touch.position : s.hover;
    // PressFinger may grow the finger list and move its elements, so primary must not be used
    // after this call.
    if (primary && primary->touch.phase != TouchPhase::Ended)
        PressFinger(MIRROR_FINGER, Mirrored(primary->touch.position));
}

void StopMirror() {
    InputState& s = In();
    if (!s.mirroring) return;
    s.mirroring = false;
    if (FingerTrack* f = FindFinger(MIRROR_FINGER)) LiftFinger(MIRROR_FINGER, f->touch.position, TouchPhase::Ended);
}

}  // namespace

void ApplyCancel(int fingerId) {
    if (FingerTrack* f = FindFinger(fingerId)) LiftFinger(fingerId, f->touch.position, TouchPhase::Canceled);
}

void FollowCtrl(bool held) {
    if (held)
        StartMirror();
    else
        StopMirror();
}

FingerTrack* FindFinger(int fingerId) {
    for (auto& f : In().fingers)
        if (f.touch.fingerId == fingerId) return &f;
    return nullptr;
}

}  // namespace engine::input_detail
