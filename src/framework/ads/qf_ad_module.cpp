/*
 * Runs the shared life cycle of an advert provider: fetching, retrying after a failure, showing,
 * and answering. ShowAd stores the placement and callbacks that the outcome methods read later,
 * and each outcome tells the manager before the game's own callback runs.
 */
#include "framework/ads/qf_ad_module.hpp"

#include "framework/ads/qf_ad_manager.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/singleton/coroutine_helper.hpp"

namespace knickets {

void QFAdModule::Fetch(bool forceFetch) {
    if (AdAvailable() && fetching && !forceFetch) return;
    fetching = true;
    FetchInternal();
}

// The routine holds a bare pointer, so the module must still exist when the wait ends.
engine::Routine QFAdModule::DelayedFetch(QFAdModule* module) {
    co_await engine::wait::Seconds(REFETCH_DELAY);
    module->Fetch(false);
}

void QFAdModule::OnFetchFailed(const std::string& /*error*/) {
    // With the flag cleared, this failed fetch cannot make the guard in Fetch turn the retry away.
    fetching = false;
    CoroutineHelper::Instance().StartRoutine(DelayedFetch(this));
}

void QFAdModule::ShowAd(const std::string& placement, Callback onSuccess, FailureCallback onFailure,
                        Callback onAborted) {
    // Placement and callbacks are stored before ShowInternal, because a provider may answer from
    // inside that call.
    SetPlacementID(placement);
    adWatchSuccessCallback = std::move(onSuccess);
    adWatchFailureCallback = std::move(onFailure);
    adWatchHideCallback = std::move(onAborted);
    QFAnalytics::AdStart(placementID, Name());
    ShowInternal();
}

void QFAdModule::OnAdWatchSuccess() {
    QFAdManager::OnAdWatchComplete();
    QFAnalytics::AdComplete(placementID, Name());
    if (adWatchSuccessCallback) adWatchSuccessCallback();
}

void QFAdModule::OnAdWatchFailure(const std::string& error) {
    QFAdManager::OnAdWatchComplete();
    if (adWatchFailureCallback) adWatchFailureCallback(error);
}

void QFAdModule::OnAdWatchAborted() {
    QFAdManager::OnAdWatchComplete();
    if (adWatchHideCallback) adWatchHideCallback();
}

}  // namespace knickets
