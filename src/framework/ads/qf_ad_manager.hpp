#pragma once
// The one door to rewarded videos. It keeps its providers fetching, says whether an advert can be
// offered, and plays one: the game is frozen and silent while it runs, and unfrozen before the
// caller hears the outcome. Granting the reward, and the grown-ups' gate, are the caller's.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "framework/ads/qf_ad_module.hpp"

namespace knickets {

class QFAdManager : public engine::Component {
public:
    static constexpr const char* ADS_SAVE_KEY = "QF_AdsEnabled";
    static constexpr const char* AD_WATCHER_KEY = "AdWatcher";
    static constexpr const char* SHOW_AD_ERROR_NO_ADS = "ShowAds() was called but there were no ads available to show";
    static constexpr const char* SHOW_AD_ERROR_NO_PROVIDERS =
        "ShowAds() was called but there were no providers available to show";
    static constexpr const char* NO_PROVIDER = "N//A";
    static constexpr int AD_WATCHER_COUNT = 2;  // adverts finished in one run that mark a watcher

    /// Makes the service once, on its own object that outlives every scene.
    static void Init();
    static bool Exists() { return static_cast<bool>(instance_); }

    static bool AdsEnabled() { return adEnabled_; }
    /// Stores the switch (the caller saves); switching on fetches.
    static void SetAdsEnabled(bool enabled);

    static void Fetch(bool forceFetch = false);
    static bool AdAvailable();
    static bool AdProviderAvailable() { return !adProviders_.empty(); }
    static std::string GetProvider();
    static void ShowAd(const std::string& placementID, QFAdModule::Callback onSuccess,
                       QFAdModule::FailureCallback onFailure, QFAdModule::Callback onAborted = nullptr);
    static void ShowTestSuite(int providerIndex);

    static void OnAdWatchStart();
    static void OnAdWatchComplete();

    /// Adds a provider after the built-in one (a provider made for trying the flow, or tests).
    static void RegisterProvider(std::unique_ptr<QFAdModule> provider);
    static int AdsWatchedThisSession() { return adsWatchedThisSession_; }

    void OnAppPause(bool paused) override;

private:
    static inline engine::Ref<QFAdManager> instance_;
    static inline std::vector<std::unique_ptr<QFAdModule>> adProviders_;
    static inline bool adEnabled_ = true;
    static inline int adsWatchedThisSession_ = 0;
};

}  // namespace knickets
