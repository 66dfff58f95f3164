/*
 * Keeps the list of enabled animators, ticks them in the animation phase, and holds each one's
 * parameters and current states. Enabling puts an animator on the list, and the first use with a
 * controller set builds its values and enters the default states. Setters, getters, Play and the
 * state queries all pass through EnsureInitialised, so on a switched-off animator they do nothing
 * or return blanks. Disabling takes it off the list and forgets values and states.
 */
#include "engine/anim/animator.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"

namespace engine {

namespace {
struct AnimatorRegistryData {
    std::vector<Ref<Animator>> playing;
    bool installed = false;
};
AnimatorRegistryData& AnimatorRegistry() {
    static AnimatorRegistryData list;
    return list;
}
}  // namespace

void Animators::Install() {
    auto& list = AnimatorRegistry();
    if (list.installed) return;
    list.installed = true;
    Engine::AddSystem(
        Phase::Animate, "animators", [] { Update(); }, 10);
}

void Animators::Update() {
    // Works on a copy because a tick may enable or disable animators, which changes the list. One
    // enabled during the pass gets its first tick in the next.
    const auto snapshot = AnimatorRegistry().playing;
    for (const auto& ref : snapshot) {
        Animator* a = ref.Get();
        // The copy can still hold animators that were destroyed or switched off earlier in this
        // same pass.
        if (!a || !a->ActiveAndEnabled()) continue;
        const float dt = a->updateMode == Animator::UpdateMode::Unscaled ? Time::UnscaledDelta() : Time::Delta();
        Faults::Guard("animator", [&] { a->Tick(dt); });
    }
    std::erase_if(AnimatorRegistry().playing, [](const Ref<Animator>& r) { return !r; });
}

void Animator::OnEnable() {
    AnimatorRegistry().playing.push_back(Ref<Animator>(this));
    EnsureInitialised();
}

void Animator::OnDisable() {
    std::erase_if(AnimatorRegistry().playing, [this](const Ref<Animator>& r) { return r.Get() == this || !r; });
    Reset();
}

bool Animator::IsInitialised() const {
    return EnsureInitialised();
}

// Const so that getters can call it too: a mere GetBool may be what starts the animator and enters
// its default states.
bool Animator::EnsureInitialised() const {
    // Lazily: the controller is often set after the component was added to an active object.
    if (!initialised_ && controller && ActiveAndEnabled()) const_cast<Animator*>(this)->Initialise();
    return initialised_;
}

void Animator::Initialise() {
    // Set before any state is entered, so a call that comes back into this animator during the
    // set-up does not start it over.
    initialised_ = true;
    values_.assign(controller->parameters.size(), {});
    for (size_t i = 0; i < values_.size(); ++i) {
        const auto& p = controller->parameters[i];
        // The one default fills all three members, and the parameter's type decides which is used
        // later. A default of 2.5 gives f = 2.5, i = 2 and b = true.
        values_[i] = {p.defaultValue, static_cast<int>(p.defaultValue), p.defaultValue != 0};
    }
    if (builtFor_ != controller.get()) {
        // Behaviours are made once per controller and outlive resets, so a hook that switches us off is safe.
        builtFor_ = controller.get();
        // Indexed by layer, then by state, in the controller's order, so a state's index also
        // finds its behaviours.
        layers_.clear();
        layers_.resize(controller->layers.size());
        for (size_t l = 0; l < layers_.size(); ++l) {
            for (const auto& s : controller->layers[l].states) {
                auto& made = layers_[l].behaviours.emplace_back();
                for (const auto& make : s.behaviours) made.push_back(make());
            }
        }
    }
    // Checked on each round because entering a state can run a hook that disables the animator,
    // and Reset then clears the values.
    for (size_t l = 0; l < layers_.size() && initialised_; ++l) {
        layers_[l].state = -1;
        const auto& layer = controller->layers[l];
        const int first = layer.IndexOf(layer.defaultState);
        // A layer whose default state is not found stays at -1 and reports blank state info.
        if (first >= 0) Enter(static_cast<int>(l), first, 0);
    }
}

// States are dropped without going through Leave. The layers themselves stay, since they own the
// behaviours.
void Animator::Reset() {
    initialised_ = false;
    values_.clear();
    for (auto& l : layers_) {
        l.state = -1;
        l.time = 0;
    }
}

Animator::Value* Animator::Find(const std::string& name, ParameterType type) {
    // Whatever is sent to an animator that is off is dropped, triggers above all.
    if (!EnsureInitialised()) return nullptr;
    const int i = controller->ParameterIndex(name);
    if (i < 0) {
        Log::Warning(fmt::format("Animator on '{}' has no parameter '{}'", Host().name, name));
        return nullptr;
    }
    const auto actual = controller->parameters[static_cast<size_t>(i)].type;
    // Bool and Trigger both live in b, so each accepts the other's calls. Int and Float are not
    // interchangeable: SetFloat on an Int parameter logs a warning and changes nothing.
    const bool compatible = actual == type || (type == ParameterType::Bool && actual == ParameterType::Trigger) ||
                            (type == ParameterType::Trigger && actual == ParameterType::Bool);
    if (!compatible) {
        Log::Warning(fmt::format("Animator parameter '{}' on '{}' is of another type", name, Host().name));
        return nullptr;
    }
    // Valid only until the values are rebuilt or cleared, so the setters use it at once and do not
    // keep it.
    return &values_[static_cast<size_t>(i)];
}

// The reading lookup neither warns nor checks the type. Each getter reads its own member, so
// GetInt does not see what SetFloat wrote.
const Animator::Value* Animator::Find(const std::string& name) const {
    if (!EnsureInitialised()) return nullptr;
    const int i = controller->ParameterIndex(name);
    return i < 0 ? nullptr : &values_[static_cast<size_t>(i)];
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Find(name, ParameterType::Bool)) v->b = value;
}
bool Animator::GetBool(const std::string& name) const {
    const Value* v = Find(name);
    return v && v->b;
}
void Animator::SetInt(const std::string& name, int value) {
    if (Value* v = Find(name, ParameterType::Int)) v->i = value;
}
int Animator::GetInt(const std::string& name) const {
    const Value* v = Find(name);
    return v ? v->i : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Find(name, ParameterType::Float)) v->f = value;
}
float Animator::GetFloat(const std::string& name) const {
    const Value* v = Find(name);
    return v ? v->f : 0.f;
}
void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Find(name, ParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Find(name, ParameterType::Trigger)) v->b = false;
}
// Asks the controller directly, so it also answers while the animator is off.
bool Animator::HasParameter(const std::string& name) const {
    return controller && controller->ParameterIndex(name) >= 0;
}

std::string Animator::CurrentStateName(int layer) const {
    return CurrentStateInfo(layer).name;
}

// Returns blank info, with only the layer number filled in, when the animator is off, the layer
// does not exist or no state is active. The normalized time is not wrapped: 3 s into a looping
// state of 2 s gives 1.5.
AnimatorStateInfo Animator::CurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    info.layer = layer;
    if (!EnsureInitialised() || layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
    const LayerState& run = layers_[static_cast<size_t>(layer)];
    if (run.state < 0) return info;
    const AnimatorState& s = controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(run.state)];
    info.name = s.name;
    info.tag = s.tag;
    info.normalizedTime = s.NormalizedAt(run.time);
    info.length = s.Length();
    info.speed = s.speed;
    info.loop = s.Loops();
    return info;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (!EnsureInitialised() || layer < 0 || layer >= static_cast<int>(layers_.size())) return;
    const int index = controller->layers[static_cast<size_t>(layer)].IndexOf(state);
    if (index < 0) {
        Log::Warning(fmt::format("Animator on '{}' has no state '{}'", Host().name, state));
        return;
    }
    // Only negative infinity means keep. Any finite time restarts the state, even if it is already
    // playing.
    const bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    if (keep && layers_[static_cast<size_t>(layer)].state == index) return;
    Leave(layer);
    // Leaving may have switched the animator off; entering a state then would undo the reset.
    if (initialised_) Enter(layer, index, keep ? 0.f : normalizedTime);
}

}  // namespace engine
