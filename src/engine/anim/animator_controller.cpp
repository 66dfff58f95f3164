/*
 * Builds the description an Animator plays: parameters, layers, states and transitions, plus the
 * time arithmetic of a state. The Add methods append an element and return either it or the
 * controller, so a setup reads as a chain of calls. Names are resolved to indices by linear
 * search, and running animators use those indices for their own values and states.
 */
#include "engine/anim/animator_controller.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Repeated calls add further conditions, whereas calling ExitTime or Duration again overwrites the
// earlier value.
AnimatorTransition& AnimatorTransition::When(std::string parameter, ConditionMode mode, float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
}

AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    duration = seconds;
    return *this;
}

AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
    canTransitionToSelf = allowed;
    return *this;
}

// Counts whole loops too: 5 s in a state of 2 s gives 2.5. A state without length counts as
// finished at once, which also avoids dividing by zero.
float AnimatorState::NormalizedAt(float seconds) const {
    const float length = Length();
    return length > 0 ? seconds / length : 1.f;
}

float AnimatorState::ClipTimeAt(float seconds) const {
    const float length = Length();
    if (length <= 0) return 0;
    // With a length of 2 s, 5 s wraps to 1 and exactly 2 s wraps to 0, while a state that does not
    // loop stays at 2. Negative times become 0.
    if (Loops()) return std::fmod(std::max(0.f, seconds), length);
    return std::clamp(seconds, 0.f, length);
}

// Returns the stored transition, not a copy, so chained calls edit it in place.
AnimatorTransition& AnimatorState::AddTransition(std::string to) {
    transitions.push_back({});
    transitions.back().to = std::move(to);
    return transitions.back();
}

AnimatorState& AnimatorLayer::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip, float speed) {
    // The first state becomes the default unless one was named beforehand. This must come before
    // the name is moved away below.
    if (states.empty() && defaultState.empty()) defaultState = stateName;
    states.push_back({});
    AnimatorState& s = states.back();
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    s.speed = speed;
    return s;
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string to) {
    anyState.push_back({});
    anyState.back().to = std::move(to);
    return anyState.back();
}

// With duplicate names the first state wins; -1 means there is none.
int AnimatorLayer::IndexOf(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorState* AnimatorLayer::State(const std::string& stateName) {
    const int i = IndexOf(stateName);
    return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

// Defaults of all types are stored as one float, which Animator::Initialise converts back.
AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
    parameters.push_back({std::move(name), ParameterType::Bool, initial ? 1.f : 0.f});
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string name, int initial) {
    parameters.push_back({std::move(name), ParameterType::Int, static_cast<float>(initial)});
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float initial) {
    parameters.push_back({std::move(name), ParameterType::Float, initial});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    parameters.push_back({std::move(name), ParameterType::Trigger, 0});
    return *this;
}

AnimatorLayer& AnimatorController::AddLayer(std::string name) {
    layers.push_back({});
    layers.back().name = std::move(name);
    return layers.back();
}

// The position also indexes an animator's values, so the order of parameters must not change once
// one is running.
int AnimatorController::ParameterIndex(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
