#pragma once
// Plays an AnimatorController on its object. Parameters steer the transitions; a trigger stays set, and
// readable, until a transition takes it. Switching the animator or its object off resets its parameters and
// states (the pose stays as it was), and whatever is sent to it while off is dropped.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Animator : public Component {
public:
    enum class UpdateMode { Normal, Unscaled };
    /// Passed to Play: carry on if the state is already playing, else start it from the beginning.
    static constexpr float KEEP_TIME = -std::numeric_limits<float>::infinity();

    std::shared_ptr<const AnimatorController> controller;
    /// Unscaled animators run on real time, also at time scale 0 (panels, buttons, transitions).
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1;
    /// Clip events by method name, for this animator alone; heard before the shared receivers.
    std::unordered_map<std::string, std::function<void(const AnimationEvent&)>> eventHandlers;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInt(const std::string& name, int value);
    int GetInt(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const { return GetBool(name); }
    bool HasParameter(const std::string& name) const;

    /// Has a controller and is playing it: enabled, on an active object.
    bool IsInitialised() const;
    std::string CurrentStateName(int layer = 0) const;
    bool IsInState(const std::string& state, int layer = 0) const { return CurrentStateName(layer) == state; }
    AnimatorStateInfo CurrentStateInfo(int layer = 0) const;
    float NormalizedTime(int layer = 0) const { return CurrentStateInfo(layer).normalizedTime; }
    float CurrentClipLength(int layer = 0) const { return CurrentStateInfo(layer).length; }

    /// Jumps to a state at a normalized time; with KEEP_TIME, a state that is already playing goes on undisturbed.
    void Play(const std::string& state, int layer = 0, float normalizedTime = KEEP_TIME);
    /// One update of `seconds` (before speeds); the animation phase calls it.
    void Tick(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = -1;
        float time = 0;                                                        // seconds in the state, not wrapped
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // per state
    };

    bool EnsureInitialised() const;
    void Initialise();
    void Reset();
    Value* Find(const std::string& name, ParameterType type);
    const Value* Find(const std::string& name) const;
    void TickLayer(int layer, float seconds);
    bool Holds(const AnimatorTransition& t, const AnimatorState& from, float normalized) const;
    void Consume(const AnimatorTransition& t);
    void Enter(int layer, int state, float normalizedTime);
    void Leave(int layer);
    void Events(const AnimatorState& state, float from, float to);
    void RunBehaviours(int layer, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&));

    bool initialised_ = false;
    const AnimatorController* builtFor_ = nullptr;
    std::vector<Value> values_;
    std::vector<LayerState> layers_;
};

class Animators {
public:
    /// Runs animators in the animation phase. Safe to call more than once.
    static void Install();
    static void Update();
};

}  // namespace engine
