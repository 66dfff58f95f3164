#pragma once
// One advert provider: it keeps a video fetched, plays it, and turns the player's answer into exactly
// one of three outcomes (watched, failed, aborted). The manager owns the providers.
#include <functional>
#include <string>

#include "engine/core/routine.hpp"

namespace knickets {

class QFAdModule {
public:
    using Callback = std::function<void()>;
    using FailureCallback = std::function<void(const std::string&)>;

    static constexpr float REFETCH_DELAY = 30.f;  // game seconds after a failed fetch

    virtual ~QFAdModule() = default;

    virtual void Configure() = 0;
    virtual bool AdAvailable() = 0;
    virtual bool IsCompatiblePlatform() { return true; }
    virtual void FetchInternal() = 0;
    virtual void OnFetchSuccess() { fetching = false; }
    virtual void OnFetchFailed(const std::string& error);
    virtual void ShowInternal() = 0;
    virtual void OnAdWatchSuccess();
    virtual void OnAdWatchFailure(const std::string& error);
    virtual void OnAdWatchAborted();
    virtual void ShowTestSuite() = 0;
    virtual void SetPlacementID(const std::string& id) { placementID = id; }
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    /// The provider's class name, as analytics reports it.
    virtual std::string Name() const = 0;

    /// Asks for a video unless one is ready and a fetch is already under way.
    void Fetch(bool forceFetch = false);
    /// Fetches again after a pause of game time, on the shared routine runner.
    static engine::Routine DelayedFetch(QFAdModule* module);
    void ShowAd(const std::string& placement, Callback onSuccess, FailureCallback onFailure, Callback onAborted);

    std::string placementID;
    bool fetching = false;
    Callback adWatchSuccessCallback;
    FailureCallback adWatchFailureCallback;
    Callback adWatchHideCallback;
};

}  // namespace knickets
