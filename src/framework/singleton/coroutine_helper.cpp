/*
 * Supplies a host object for routines and makes it when first asked. Instance returns the current
 * helper or builds another if that one was destroyed, and DoAfterConditionIsMet starts its waiting
 * routine on it.
 */
#include "framework/singleton/coroutine_helper.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace knickets {

namespace {
engine::Ref<CoroutineHelper>& Current() {
    static engine::Ref<CoroutineHelper> current;
    return current;
}
}  // namespace

CoroutineHelper& CoroutineHelper::Instance() {
    engine::Ref<CoroutineHelper>& current = Current();
    if (!current || current->IsDestroyed()) {
        engine::Object& host = engine::SceneManager::Active().CreateRoot("CoroutineHelper");
        current = &host.Add<CoroutineHelper>();
        // The host is created in the active scene and would otherwise go when that scene is
        // unloaded.
        engine::SceneManager::KeepAcrossLoads(host);
    }
    return *current;
}

engine::Routine CoroutineHelper::WaitForRealSeconds(float time) {
    const double until = engine::Time::RealNowPrecise() + time;
    while (engine::Time::RealNowPrecise() < until) co_await engine::wait::NextFrame{};
}

engine::RoutineHandle CoroutineHelper::DoAfterConditionIsMet(std::function<bool()> condition,
                                                             std::function<void()> doAction) {
    // Both callables are moved into the routine's own parameters, so they outlive the caller's
    // scope while it waits.
    return Instance().StartRoutine(DoAfterConditionIsMetCoroutine(std::move(condition), std::move(doAction)));
}

engine::Routine CoroutineHelper::DoAfterConditionIsMetCoroutine(std::function<bool()> condition,
                                                                std::function<void()> doAction) {
    co_await engine::wait::Until{std::move(condition)};
    // An empty action is allowed; the routine then just waits and ends.
    if (doAction) doAction();
}

}  // namespace knickets
