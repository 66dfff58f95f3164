/*
 * Turns the app's pause, resume and quit notices into play sessions. A resume leads to GameStart,
 * which stamps the time and raises the stored session number; a pause or quit leads to GameEnd,
 * which saves and reports. The flag sessionIsRunning links the two, so a quit that follows a pause
 * does not report the same session twice. Time since an area load is kept apart, on engine::Time
 * instead of DateTime.
 */
#include "framework/analytics/qf_analytics_session.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

constexpr float SECONDS_PER_MINUTE = 60;

void QFAnalyticsSession::Wake() {
    engine::SceneManager::KeepAcrossLoads(Host().Root());
    Load();
    QFAnalytics::SetDebugMode(false);
}

void QFAnalyticsSession::Load() {
    // Now is the fallback for when no date is stored yet. It lives in memory until Save, which
    // GameEnd calls, writes it.
    installDate = QFPlayerPrefs::GetDate(INSTALL_DATE_KEY, engine::DateTime::Now());
}

void QFAnalyticsSession::Save() {
    QFPlayerPrefs::SetDate(INSTALL_DATE_KEY, installDate);
}

void QFAnalyticsSession::OnAppPause(bool paused) {
    // The flag is used up by a single notice, whichever direction that notice has.
    if (_ignoreNextPause) {
        _ignoreNextPause = false;
        return;
    }
    if (paused)
        GameEnd();
    else
        GameStart();
}

void QFAnalyticsSession::OnAppQuit() {
    GameEnd();
}

ObservablePrefInt& QFAnalyticsSession::SessionNumber() {
    // Made on first use, so CurrentSessionNumber also works before any GameStart. GameStart
    // replaces the object, so don't keep the returned reference across it.
    if (!_sessionNumberPref) _sessionNumberPref = std::make_unique<ObservablePrefInt>(SessionNumberPrefKey, 0);
    return *_sessionNumberPref;
}

void QFAnalyticsSession::GameStart() {
    sessionIsRunning = true;
    gameStartTime = engine::DateTime::Now();
    // A fresh binding, so a number changed in the store meanwhile is counted on from.
    _sessionNumberPref = std::make_unique<ObservablePrefInt>(SessionNumberPrefKey, 0);
    // With 4 in the store, this session becomes number 5.
    _sessionNumberPref->SetValue(_sessionNumberPref->Value() + 1);
}

void QFAnalyticsSession::GameEnd() {
    if (!sessionIsRunning) return;
    Save();
    // Cleared before the report goes out, so a GameEnd reached from inside it would return at the
    // guard.
    sessionIsRunning = false;
    if (auto* master = MasterController::Instance())
        KnicketsAnalytics::GameSessionEnded(static_cast<int>(master->currentGame), master->CurrentScene());
}

void QFAnalyticsSession::AppendGameOverDetails(EventDetails* gameEndDetails) {
    if (!gameEndDetails) return;
    // Fractions are kept: 90 seconds give 1.5.
    const float minutes = static_cast<float>((engine::DateTime::Now() - gameStartTime).TotalMinutes());
    gameEndDetails->Set("session_duration", minutes);
}

int QFAnalyticsSession::CurrentSessionNumber() {
    return SessionNumber().Value();
}

void QFAnalyticsSession::OnAreaWasLoaded() {
    _timeWhenCurrentAreaWasLoaded = engine::Time::Now();
}

float QFAnalyticsSession::MinutesSinceCurrentAreaWasLoaded() const {
    // Until OnAreaWasLoaded first runs, the stamp is 0 and the result counts from the zero of
    // engine time. A load at 30 s asked about at 180 s gives 2.5.
    return (engine::Time::Now() - _timeWhenCurrentAreaWasLoaded) / SECONDS_PER_MINUTE;
}

}  // namespace knickets
