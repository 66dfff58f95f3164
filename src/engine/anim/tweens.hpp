#pragma once
// The running tweens, advanced once a frame in the animation phase.
#include <memory>

#include "engine/anim/tween.hpp"

namespace engine {

class Tweens {
public:
    /// Advances tweens in the animation phase. Safe to call more than once.
    static void Install();

    /// Takes a new tween into the running list; it first moves at the next animation phase.
    static Tween& Add(std::unique_ptr<Tween> tween);
    /// One frame: every tween moves by its frame time (scaled or real), finished ones are let go.
    static void Update();

    /// Ends every tween on `target`, or on an object and any of its components. Returns how many.
    static int Kill(const Tracked& target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const Tracked& target);
    static int Count();

    /// Takes a tween out of the running list, for a sequence to drive it.
    static std::unique_ptr<Tween> Adopt(Tween& tween);
};

}  // namespace engine
