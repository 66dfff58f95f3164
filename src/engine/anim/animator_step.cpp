// The state machine's step: play the clip, fire its events, run behaviours, take one transition.
#include <cmath>

#include "engine/anim/animation_events.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

namespace engine {

namespace {
// An event exactly at the point a state starts from still fires when it is entered.
constexpr float ENTRY_EPSILON = 1e-6f;
// A huge step over a short looping clip fires each event at most this many times.
constexpr int MAX_LOOPS_PER_UPDATE = 16;
}  // namespace

// Layers run in index order. A clip event or behaviour may switch the animator off midway, so the
// flag is tested again before each layer. Speeds multiply: a 0.1 s step at animator speed 2, in a
// state of speed 0.5, moves that state on by 0.1 s.
void Animator::Tick(float seconds) {
    if (!EnsureInitialised()) return;
    for (size_t l = 0; l < layers_.size() && initialised_; ++l) TickLayer(static_cast<int>(l), seconds * speed);
}

// Event handlers and behaviours run in the middle of this step and can change the state or shut
// the animator down, so whatever was read before them is checked or fetched again afterwards.
void Animator::TickLayer(int layer, float seconds) {
    LayerState& run = layers_[static_cast<size_t>(layer)];
    if (run.state < 0) return;
    const AnimatorLayer& def = controller->layers[static_cast<size_t>(layer)];
    const AnimatorState& s = def.states[static_cast<size_t>(run.state)];

    // Events needs both ends of the stretch just played, so the old time is kept before it moves
    // on.
    const float before = run.time;
    run.time += seconds * s.speed;
    if (s.clip) s.clip->Sample(Host(), s.ClipTimeAt(run.time));
    Events(s, before, run.time);
    if (!initialised_) return;
    RunBehaviours(layer, &StateBehaviour::OnStateUpdate);
    if (!initialised_ || run.state < 0) return;

    // One transition per update: any-state ones first, then the state's own, in order.
    const AnimatorState& now = def.states[static_cast<size_t>(run.state)];
    const float normalized = now.NormalizedAt(run.time);
    const AnimatorTransition* chosen = nullptr;
    for (const auto& t : def.anyState) {
        // Without the name test, a condition that stays true, such as a bool, would restart the
        // same state at every update.
        if ((t.to != now.name || t.canTransitionToSelf) && Holds(t, now, normalized)) {
            chosen = &t;
            break;
        }
    }
    for (size_t i = 0; !chosen && i < now.transitions.size(); ++i)
        if (Holds(now.transitions[i], now, normalized)) chosen = &now.transitions[i];
    if (!chosen) return;
    // Looked up before anything is consumed or left: an unknown name keeps the current state
    // playing and its triggers set.
    const int next = def.IndexOf(chosen->to);
    if (next < 0) {
        Log::Warning(fmt::format("Animator on '{}': no state '{}' to go to", Host().name, chosen->to));
        return;
    }
    // Cleared before the exit and enter hooks run, so a trigger that a hook sets again stays set
    // for a later update.
    Consume(*chosen);
    Leave(layer);
    if (initialised_) Enter(layer, next, 0);
}

// A transition with neither exit time nor conditions holds at once, while one that names an
// unknown parameter never does. With exit time 1, a normalized time of 0.9 fails before any
// condition is read.
bool Animator::Holds(const AnimatorTransition& t, const AnimatorState&, float normalized) const {
    if (t.hasExitTime && normalized < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        const int i = controller->ParameterIndex(c.parameter);
        if (i < 0) return false;
        const Value& v = values_[static_cast<size_t>(i)];
        const ParameterType type = controller->parameters[static_cast<size_t>(i)].type;
        const float number = type == ParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v.b;
                break;
            case ConditionMode::IfNot:
                ok = !v.b;
                break;
            case ConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case ConditionMode::Less:
                ok = number < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v.i == static_cast<int>(c.threshold);
                break;
            case ConditionMode::NotEqual:
                ok = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Resets just the triggers this transition names, whatever the mode of the condition. Bools and
// numbers keep their values, and other triggers stay pending.
void Animator::Consume(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        const int i = controller->ParameterIndex(c.parameter);
        if (i >= 0 && controller->parameters[static_cast<size_t>(i)].type == ParameterType::Trigger)
            values_[static_cast<size_t>(i)].b = false;
    }
}

// Expects a valid state index and does not run exit hooks; Leave does that. State and time are set
// first, so handlers and behaviours called from here already see the new state. A normalized time
// of 0.25 in a 2 s clip starts at 0.5 s.
void Animator::Enter(int layer, int state, float normalizedTime) {
    LayerState& run = layers_[static_cast<size_t>(layer)];
    const AnimatorState& s = controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    run.state = state;
    run.time = std::max(0.f, normalizedTime) * s.Length();
    if (s.clip) s.clip->Sample(Host(), s.ClipTimeAt(run.time));
    Events(s, run.time - ENTRY_EPSILON, run.time);
    if (initialised_) RunBehaviours(layer, &StateBehaviour::OnStateEnter);
}

// The exit hooks run while the index still points at the old state, because RunBehaviours uses it
// to find their list and describe the state. A layer already without a state is left alone.
void Animator::Leave(int layer) {
    if (layers_[static_cast<size_t>(layer)].state < 0) return;
    RunBehaviours(layer, &StateBehaviour::OnStateExit);
    layers_[static_cast<size_t>(layer)].state = -1;
}

// Fires events in the half-open interval after `from` up to and including `to`, so one on the
// border of two updates fires once. With a 2 s looping clip, going from 1.5 to 4.5 covers loops 0
// to 2, and an event at 0.5 fires for 2.5 and 4.5. Time that stands still or runs backwards fires
// nothing.
void Animator::Events(const AnimatorState& s, float from, float to) {
    if (!s.clip || s.clip->Events().empty() || to <= from) return;
    const float length = s.Length();
    const int firstLoop = s.Loops() && length > 0 ? static_cast<int>(std::floor(std::max(0.f, from) / length)) : 0;
    const int lastLoop = s.Loops() && length > 0 ? static_cast<int>(std::floor(to / length)) : 0;
    for (int loop = firstLoop; loop <= lastLoop && loop < firstLoop + MAX_LOOPS_PER_UPDATE; ++loop) {
        for (const AnimationEvent& e : s.clip->Events()) {
            const float at = e.time + static_cast<float>(loop) * length;
            if (at <= from || at > to) continue;
            if (!initialised_) return;  // a handler switched us off
            if (auto it = eventHandlers.find(e.method); it != eventHandlers.end()) {
                // Copied, so the handler may replace or remove its own entry in the map while it
                // runs.
                auto handler = it->second;
                handler(e);
            } else if (!AnimationEvents::Deliver(Host(), e)) {
                Log::Warning(fmt::format("Clip event '{}' on '{}' has no receiver", e.method, Host().name));
            }
        }
    }
}

void Animator::RunBehaviours(int layer, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&)) {
    const LayerState& run = layers_[static_cast<size_t>(layer)];
    if (run.state < 0) return;
    const auto& list = run.behaviours[static_cast<size_t>(run.state)];
    if (list.empty()) return;
    // Taken once, so every behaviour called in this round gets the same picture even if an earlier
    // one changes the animator.
    const AnimatorStateInfo info = CurrentStateInfo(layer);
    for (const auto& b : list) {
        if (!initialised_) return;
        ((*b).*hook)(*this, info);
    }
}

}  // namespace engine
