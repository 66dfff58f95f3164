#include "engine/anim/tweens.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace {
struct TweenList {
    std::vector<std::unique_ptr<Tween>> running;
    bool installed = false;
    bool updating = false;  // no tween is freed while the list is being walked
};
TweenList& List() {
    static TweenList list;
    return list;
}

bool Matches(const Tween& t, const Tracked& target) {
    return t.Target() == &target || t.TargetKey() == &target;
}
bool Playing(const std::unique_ptr<Tween>& t) {
    return t && !t->IsFinished();
}

void Sweep() {
    if (List().updating) return;
    std::erase_if(List().running, [](const auto& t) { return !Playing(t); });
}
}  // namespace

void Tweens::Install() {
    auto& list = List();
    if (list.installed) return;
    list.installed = true;
    Engine::AddSystem(Phase::Animate, "tweens", [] { Update(); });
}

Tween& Tweens::Add(std::unique_ptr<Tween> tween) {
    Tween& t = *tween;
    List().running.push_back(std::move(tween));
    return t;
}

void Tweens::Update() {
    auto& running = List().running;
    // Tweens made during this pass (in a completion, say) wait for the next frame.
    const size_t count = running.size();
    List().updating = true;
    for (size_t i = 0; i < count; ++i) {
        if (!Playing(running[i])) continue;
        Tween& t = *running[i];
        const float dt = t.IgnoresTimeScale() ? Time::UnscaledDelta() : Time::Delta();
        Faults::Guard("tween", [&] { t.Advance(dt); });
    }
    List().updating = false;
    Sweep();
}

int Tweens::Kill(const Tracked& target, bool complete) {
    int killed = 0;
    const size_t count = List().running.size();
    for (size_t i = 0; i < count; ++i) {
        if (!Playing(List().running[i]) || !Matches(*List().running[i], target)) continue;
        List().running[i]->Kill(complete);
        ++killed;
    }
    Sweep();
    return killed;
}

void Tweens::KillAll(bool complete) {
    const size_t count = List().running.size();
    for (size_t i = 0; i < count; ++i)
        if (Playing(List().running[i])) List().running[i]->Kill(complete);
    Sweep();
}

bool Tweens::IsTweening(const Tracked& target) {
    return std::any_of(List().running.begin(), List().running.end(),
                       [&](const auto& t) { return Playing(t) && Matches(*t, target); });
}

int Tweens::Count() {
    return static_cast<int>(
        std::count_if(List().running.begin(), List().running.end(), [](const auto& t) { return Playing(t); }));
}

std::unique_ptr<Tween> Tweens::Adopt(Tween& tween) {
    auto& running = List().running;
    for (auto it = running.begin(); it != running.end(); ++it) {
        if (it->get() == &tween) {
            // The empty slot is swept later: the list may be being walked.
            return std::move(*it);
        }
    }
    return nullptr;
}

}  // namespace engine
