/*
 * Keeps one static list of advert providers and passes fetches, availability questions and shows
 * on to them. List order is priority: the first provider with an advert ready plays it.
 * OnAdWatchStart stops game time and audio and OnAdWatchComplete restores both, so each start
 * needs its matching completion. The component instance exists to receive the app's pause calls.
 */
#include "framework/ads/qf_ad_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/ads/kid_safe_video_ad_module.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/analytics/qf_analytics_session.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

namespace knickets {

// Later calls do nothing while the instance lives. Preferences are set up first because the stored
// switch is read below.
void QFAdManager::Init() {
    if (instance_) return;
    QFPlayerPrefs::Init();
    adProviders_.clear();  // a torn-down engine (between tests) starts over

    engine::Object& host = engine::SceneManager::Active().CreateRoot("QFAdManager");
    instance_ = &host.Add<QFAdManager>();
    engine::SceneManager::KeepAcrossLoads(host);
    adsWatchedThisSession_ = 0;
    QFLog::Log("QFAdManager created", "green");

    // The provider list is still empty here, so the fetch inside reaches nobody; the built-in
    // module asks for its first video in its own constructor.
    SetAdsEnabled(QFPlayerPrefs::GetBool(ADS_SAVE_KEY, true));
    auto provider = std::make_unique<KidSafeVideoAdModule>();
    if (provider->IsCompatiblePlatform()) adProviders_.push_back(std::move(provider));
}

void QFAdManager::SetAdsEnabled(bool enabled) {
    adEnabled_ = enabled;
    QFPlayerPrefs::SetBool(ADS_SAVE_KEY, enabled);
    if (enabled) Fetch(false);
}

void QFAdManager::Fetch(bool forceFetch) {
    if (!adEnabled_) return;
    for (auto& provider : adProviders_) provider->Fetch(forceFetch);
}

bool QFAdManager::AdAvailable() {
    if (!adEnabled_) return false;
    for (auto& provider : adProviders_) {
        if (provider->AdAvailable()) return true;
    }
    return false;
}

// Does not look at the switch, so it can name a provider while AdAvailable says false.
std::string QFAdManager::GetProvider() {
    for (auto& provider : adProviders_) {
        if (provider->AdAvailable()) return provider->Name();
    }
    return NO_PROVIDER;
}

// Both early failures return before anything is frozen, so they leave time and audio untouched.
// The callbacks are moved to the provider only once one is chosen.
void QFAdManager::ShowAd(const std::string& placementID, QFAdModule::Callback onSuccess,
                         QFAdModule::FailureCallback onFailure, QFAdModule::Callback onAborted) {
    if (adProviders_.empty()) {
        if (onFailure) onFailure(SHOW_AD_ERROR_NO_PROVIDERS);
        return;
    }
    // The switch is for the offering screens; a caller that got this far plays what is ready.
    QFAdModule* ready = nullptr;
    for (auto& provider : adProviders_) {
        if (provider->AdAvailable()) {
            ready = provider.get();
            break;
        }
    }
    if (!ready) {
        if (onFailure) onFailure(SHOW_AD_ERROR_NO_ADS);
        return;
    }
    OnAdWatchStart();
    // The full-screen video pauses the app; that pause must not end the play session.
    if (QFAnalyticsSession* session = QFAnalytics::AnalyticsSession()) session->IgnoreNextPause();
    ready->ShowAd(placementID, std::move(onSuccess), std::move(onFailure), std::move(onAborted));
}

void QFAdManager::ShowTestSuite(int providerIndex) {
    if (providerIndex >= 0 && providerIndex < static_cast<int>(adProviders_.size())) {
        adProviders_[static_cast<size_t>(providerIndex)]->ShowTestSuite();
    }
}

void QFAdManager::OnAdWatchStart() {
    engine::Time::SetScale(0);
    QFAudioManager::PauseAll(0);
}

void QFAdManager::OnAdWatchComplete() {
    adsWatchedThisSession_ += 1;
    // Tests for equality, so the event is reported once in a run: the second advert triggers it
    // and the third does not.
    if (adsWatchedThisSession_ == AD_WATCHER_COUNT) {
        QFAnalytics::ReportEvent(AD_WATCHER_KEY);
        QFPlayerPrefs::SetBool(AD_WATCHER_KEY, true);
        QFPlayerPrefs::Save();
    }
    engine::Time::SetScale(1);
    // Asks for the next video straight away, since the last one has been used.
    Fetch(false);
    QFAudioManager::ResumeAll(0);
}

// Init empties the list, so a provider must be registered after it to be kept. Null is ignored.
void QFAdManager::RegisterProvider(std::unique_ptr<QFAdModule> provider) {
    if (provider) adProviders_.push_back(std::move(provider));
}

// Providers hear of every pause and resume even with adverts switched off; the fetch on resume
// does respect the switch.
void QFAdManager::OnAppPause(bool paused) {
    for (auto& provider : adProviders_) provider->OnApplicationPause(paused);
    if (!paused) Fetch(false);
}

}  // namespace knickets
