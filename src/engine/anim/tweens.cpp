/*
 * Keeps the running tweens in one list, which owns each of them until it ends or is adopted. Once
 * installed, a system in the animation phase walks the list and advances the live tweens by their
 * frame time. Ended and adopted tweens leave slots that the queries skip and a later sweep
 * removes. Nothing here locks the list, so all calls belong on one thread.
 */
#include "engine/anim/tweens.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace {
struct RunningTweenList {
    std::vector<std::unique_ptr<Tween>> running;
    bool installed = false;
    bool updating = false;  // no tween is freed while the list is being walked
};
RunningTweenList& RunningTweens() {
    static RunningTweenList list;
    return list;
}

bool TweenMatches(const Tween& t, const Tracked& target) {
    return t.Target() == &target || t.TargetKey() == &target;
}
bool TweenPlaying(const std::unique_ptr<Tween>& t) {
    return t && !t->IsFinished();
}

// Does nothing during a pass: erasing would shift the slots under the loop's index and could free
// the very tween whose callback asked for the kill. Update sweeps once the pass is over.
void SweepTweens() {
    if (RunningTweens().updating) return;
    std::erase_if(RunningTweens().running, [](const auto& t) { return !TweenPlaying(t); });
}
}  // namespace

void Tweens::Install() {
    auto& list = RunningTweens();
    if (list.installed) return;
    list.installed = true;
    Engine::AddSystem(Phase::Animate, "tweens", [] { Update(); });
}

Tween& Tweens::Add(std::unique_ptr<Tween> tween) {
    // Taken before the move empties the pointer. The tween stays where it is on the heap when the
    // list grows, so the reference holds until the tween is freed.
    Tween& t = *tween;
    RunningTweens().running.push_back(std::move(tween));
    return t;
}

void Tweens::Update() {
    auto& running = RunningTweens().running;
    // Tweens made during this pass (in a completion, say) wait for the next frame.
    const size_t count = running.size();
    RunningTweens().updating = true;
    for (size_t i = 0; i < count; ++i) {
        // Checked at each slot, as a callback earlier in the pass may have killed or adopted this
        // tween.
        if (!TweenPlaying(running[i])) continue;
        Tween& t = *running[i];
        const float dt = t.IgnoresTimeScale() ? Time::UnscaledDelta() : Time::Delta();
        Faults::Guard("tween", [&] { t.Advance(dt); });
    }
    RunningTweens().updating = false;
    SweepTweens();
}

int Tweens::Kill(const Tracked& target, bool complete) {
    int killed = 0;
    const size_t count = RunningTweens().running.size();
    for (size_t i = 0; i < count; ++i) {
        if (!TweenPlaying(RunningTweens().running[i]) || !TweenMatches(*RunningTweens().running[i], target)) continue;
        RunningTweens().running[i]->Kill(complete);
        ++killed;
    }
    SweepTweens();
    return killed;
}

void Tweens::KillAll(bool complete) {
    const size_t count = RunningTweens().running.size();
    for (size_t i = 0; i < count; ++i)
        if (TweenPlaying(RunningTweens().running[i])) RunningTweens().running[i]->Kill(complete);
    SweepTweens();
}

bool Tweens::IsTweening(const Tracked& target) {
    return std::any_of(RunningTweens().running.begin(), RunningTweens().running.end(),
                       [&](const auto& t) { return TweenPlaying(t) && TweenMatches(*t, target); });
}

int Tweens::Count() {
    return static_cast<int>(std::count_if(RunningTweens().running.begin(), RunningTweens().running.end(),
                                          [](const auto& t) { return TweenPlaying(t); }));
}

// Ownership passes to the caller, who must now advance the tween. Null means it was not in the
// list, for instance because it was adopted before.
std::unique_ptr<Tween> Tweens::Adopt(Tween& tween) {
    auto& running = RunningTweens().running;
    for (auto it = running.begin(); it != running.end(); ++it) {
        if (it->get() == &tween) {
            // The empty slot is swept later: the list may be being walked.
            return std::move(*it);
        }
    }
    return nullptr;
}

}  // namespace engine
