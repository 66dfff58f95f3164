/*
 * Passes a component's requests on to the code that carries them out: enabling to Lifecycle,
 * routines to detail::Routines and delayed calls to Timers, each with this component as the owner.
 */
#include "engine/scene/component.hpp"

#include "engine/core/timers.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/object.hpp"

namespace engine {

Component::~Component() = default;

Ref<Object> Component::Self() const {
    return Ref<Object>(host_);
}
Transform& Component::Xform() const {
    return host_->transform;
}

bool Component::ActiveAndEnabled() const {
    return enabled_ && host_ && host_->ActiveInHierarchy() && !destroyed_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive or unfinished object only the flag changes; ActivateHooks reads it once the
    // object becomes active and calls OnEnable then.
    if (!host_ || !host_->ActiveInHierarchy() || host_->building_) return;
    if (enabled)
        Lifecycle::EnableComponent(*this);
    else
        Lifecycle::DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!host_ || !host_->ActiveInHierarchy() || destroyed_) return {};
    return detail::Routines::Start(std::move(routine), this, LifeToken());
}

void Component::StopAllRoutines() {
    detail::Routines::KillOwner(this);
}

void Component::Invoke(float seconds, std::function<void()> fn, bool realTime) {
    Timers::After(*this, seconds, std::move(fn), realTime);
}

}  // namespace engine
