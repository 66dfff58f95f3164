/*
 * Walks a fixed chain of notices and stops at the first one that shows. The visit number is
 * compared with each Step, so visit 3 starts at the announcement, and 5 or more shows nothing.
 * ShowVisitNotice walks at once; the routine tries the calendar, waits for the backend's answer on
 * events if that still matters, and hands the remaining steps to the same function.
 */
#include "progression/account/visit_notices.hpp"

#include <functional>

#include "engine/core/time.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "hub/town/overworld_hub_controller.hpp"
#include "progression/account/advent_calendar_controller.hpp"
#include "progression/account/announcement_controller.hpp"
#include "progression/account/email_controller.hpp"
#include "progression/events/event_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {
enum Step { Calendar = 1, EventIntroduction = 2, Announcement = 3, Newsletter = 4 };

// Real seconds the town waits for the backend's word on events before it moves on without it.
constexpr float EVENT_ANSWER_WAIT = 8;

bool TutorialActive() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialActive();
}

bool EventsKnown() {
    const EventController* events = EventController::Instance();
    // Without an EventController there is nothing to wait for, so the answer counts as known.
    return !events || events->Answered();
}

bool EventsKnownOrTooLate(float giveUpAt) {
    return EventsKnown() || engine::Time::RealNow() >= giveUpAt;
}

/// Made outside the routine: a temporary function built inside a co_await is destroyed twice.
engine::wait::Until EventsKnownWithin(float seconds) {
    // The deadline is fixed when the wait is built: at real time 100 with 8 seconds, it gives up
    // at 108.
    return {std::bind_front(&EventsKnownOrTooLate, engine::Time::RealNow() + seconds)};
}

/// The event's introduction, once per installation, while an event is in its days.
bool ShowEventIntroduction() {
    const EventController* events = EventController::Instance();
    AdventCalendarController* host = AdventCalendarController::Instance();
    if (!events || !host || QFPlayerPrefs::GetBool(OverworldHubController::SHOWN_EVENT_INTRO_KEY, false) ||
        !events->IsInEventPeriod() || TutorialActive())
        return false;
    // Marked and saved before the bubble opens, so quitting while it is up does not bring it back.
    QFPlayerPrefs::SetBool(OverworldHubController::SHOWN_EVENT_INTRO_KEY, true);
    QFPlayerPrefs::Save();
    host->ShowEventSpeechBubble();
    return true;
}
}  // namespace

bool ShowVisitNotice(int visit) {
    if (visit <= Calendar)
        if (AdventCalendarController* calendar = AdventCalendarController::Instance())
            if (calendar->CheckAventCalendar()) return true;
    if (visit <= EventIntroduction && ShowEventIntroduction()) return true;
    if (visit <= Announcement) {
        if (AnnouncementController* notices = AnnouncementController::Instance();
            notices && notices->IsAnnouncementReady()) {
            notices->ShowAnnouncement();
            return true;
        }
        // A running tutorial ends the walk and returns true although no notice was shown.
        if (TutorialActive()) return true;
    }
    // Visit 4 skips the tutorial test above, so it is made again here.
    if (visit <= Newsletter && !TutorialActive() && !EmailController::OneOrMoreEmailsRegistered() &&
        !(EmailController::IsEmailRegistered() && EmailController::IsEmailVerified())) {
        if (EmailController* email = EmailController::Instance()) {
            email->Initialize(false);
            return true;
        }
    }
    return false;
}

engine::Routine ShowVisitNoticeWhenEventsKnown(int visit) {
    if (visit <= Calendar) {
        if (AdventCalendarController* calendar = AdventCalendarController::Instance())
            if (calendar->CheckAventCalendar()) co_return;
        // The calendar has had its turn; going on from step 2 keeps ShowVisitNotice from asking it
        // again.
        visit = EventIntroduction;
    }
    if (visit <= EventIntroduction && !EventsKnown()) {
        co_await EventsKnownWithin(EVENT_ANSWER_WAIT);
    }
    ShowVisitNotice(visit);
}

}  // namespace knickets
