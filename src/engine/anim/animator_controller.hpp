#pragma once
// The state machine an Animator runs: parameters, and layers of states joined by transitions. A controller
// is shared data, built once in code and handed to any number of animators.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddTrigger("Open");
//   auto& base = c->AddLayer("Base");
//   base.AddState("Closed", closedClip);
//   base.AddState("Opening", openClip).AddTransition("Open").ExitTime(1);
//   base.State("Closed")->AddTransition("Opening").When("Open");
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace engine {

class Animator;

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type;
    float defaultValue = 0;  // bools and triggers: non-zero is set
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the state being left
    /// Kept for reference: transitions cut straight to the next state.
    float duration = 0;
    /// Any-state transitions only: whether one may restart the state it leads to.
    bool canTransitionToSelf = false;

    AnimatorTransition& When(std::string parameter, ConditionMode mode = ConditionMode::If, float threshold = 0);
    AnimatorTransition& ExitTime(float normalized);
    AnimatorTransition& Duration(float seconds);
    AnimatorTransition& ToSelf(bool allowed = true);
};

/// What a state reports to behaviours and to game code.
struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    int layer = 0;
    /// Plays so far: 0.5 is halfway through the first play, 2.25 a quarter into the third.
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;
};

/// Game code attached to a state; every animator gets its own instances.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// Every update while the state plays.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that only waits
    float speed = 1;
    std::string tag;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;

    /// Seconds of one play: the clip's, or 1 for a state without a clip.
    float Length() const { return clip ? clip->Length() : 1.f; }
    bool Loops() const { return clip && clip->Loops(); }
    /// Plays so far after `seconds` in the state.
    float NormalizedAt(float seconds) const;
    /// Where in the clip `seconds` in the state falls: wrapped when it loops, else held at the end.
    float ClipTimeAt(float seconds) const;
    AnimatorTransition& AddTransition(std::string to);
    template <class T, class... A>
    AnimatorState& AddBehaviour(A... args) {
        behaviours.push_back([=] { return std::make_unique<T>(args...); });
        return *this;
    }
};

struct AnimatorLayer {
    std::string name;
    std::deque<AnimatorState> states;  // a deque, so references from the builders stay good
    std::string defaultState;          // the first state added, unless set
    std::vector<AnimatorTransition> anyState;

    AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip = nullptr,
                            float speed = 1);
    AnimatorTransition& AddAnyStateTransition(std::string to);
    int IndexOf(const std::string& stateName) const;
    AnimatorState* State(const std::string& stateName);
};

class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::deque<AnimatorLayer> layers;

    AnimatorController& AddBool(std::string name, bool initial = false);
    AnimatorController& AddInt(std::string name, int initial = 0);
    AnimatorController& AddFloat(std::string name, float initial = 0);
    AnimatorController& AddTrigger(std::string name);
    AnimatorLayer& AddLayer(std::string name);
    /// The parameter's index, or -1.
    int ParameterIndex(const std::string& name) const;
};

}  // namespace engine
