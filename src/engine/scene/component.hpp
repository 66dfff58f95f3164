#pragma once
// A behaviour on an object. The engine calls its hooks; game code overrides the ones it needs.
//  Wake      once, at the object's first activation, inside that call, even when the component is disabled
//  OnEnable  on every real change to active and enabled, inside the call that made it
//  Start     before its first frame or physics step, after every wake of its scene
//  FixedUpdate / Update / LateUpdate   each physics step / frame / after all frame hooks
//  OnDisable on every real change away from active and enabled; OnDestroy once, when it goes
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Object;
class Transform;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& Host() const { return *host_; }
    Ref<Object> Self() const;
    Transform& Xform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool ActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    /// Runs the routine at once up to its first wait; it dies when this object is deactivated or destroyed.
    /// Starting one while inactive does nothing and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();
    /// Calls fn after `seconds` of scaled (or real) time, unless this component is gone by then.
    void Invoke(float seconds, std::function<void()> fn, bool realTime = false);

    // Hooks, called by the engine only.
    virtual void Wake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame hooks note on first call that the class has none of its own, so the engine stops
    // calling them: most components (pictures, texts, rectangles) never do anything per frame.
    virtual void FixedUpdate() { withoutHooks_ |= FIXED_UPDATE; }
    virtual void Update() { withoutHooks_ |= UPDATE; }
    virtual void LateUpdate() { withoutHooks_ |= LATE_UPDATE; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    /// Lower goes first among starts and frame hooks; equal ones keep their creation order.
    virtual int ExecutionOrder() const { return 0; }

private:
    friend class Object;
    friend class Lifecycle;

    Object* host_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    static constexpr uint8_t FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4;
    uint8_t withoutHooks_ = 0;  // frame hooks this class leaves as they are
    uint64_t sequence_ = 0;
};

}  // namespace engine
