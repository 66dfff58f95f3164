#pragma once
// Counts play sessions: one opens at every resume and closes at every pause or quit; the number of
// openings is kept under "Session_Number". A pause caused by an advert's own screen can be swallowed.
#include <memory>

#include "engine/core/date_time.hpp"
#include "engine/scene/component.hpp"
#include "framework/analytics/event_details.hpp"
#include "framework/observable/observable_pref.hpp"

namespace knickets {

class QFAnalyticsSession : public engine::Component {
public:
    static constexpr const char* SessionNumberPrefKey = "Session_Number";
    static constexpr const char* INSTALL_DATE_KEY = "QF_Analytics_installdate";

    engine::DateTime installDate;

    int CurrentSessionNumber();
    bool SessionIsRunning() const { return sessionIsRunning; }
    /// The next pause or resume notice does nothing.
    void IgnoreNextPause() { _ignoreNextPause = true; }
    void OnAreaWasLoaded();
    float MinutesSinceCurrentAreaWasLoaded() const;

    virtual void Load();
    virtual void Save();
    /// Adds "session_duration": minutes since the session opened.
    virtual void AppendGameOverDetails(EventDetails* gameEndDetails);
    virtual void GameStart();
    virtual void GameEnd();

    void Wake() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    ObservablePrefInt& SessionNumber();

    std::unique_ptr<ObservablePrefInt> _sessionNumberPref;
    bool sessionIsRunning = false;
    engine::DateTime gameStartTime;
    float _timeWhenCurrentAreaWasLoaded = 0;
    bool _ignoreNextPause = false;
};

}  // namespace knickets
