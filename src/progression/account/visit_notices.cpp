#include "progression/account/visit_notices.hpp"

#include "progression/account/advent_calendar_controller.hpp"
#include "progression/account/announcement_controller.hpp"
#include "progression/account/email_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {
enum Step { Calendar = 1, EventIntroduction = 2, Announcement = 3, Newsletter = 4 };

bool TutorialActive() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialActive();
}
}  // namespace

bool ShowVisitNotice(int visit) {
    if (visit <= Calendar)
        if (AdventCalendarController* calendar = AdventCalendarController::Instance())
            if (calendar->CheckAventCalendar()) return true;
    // The event's introduction is offered by the event street's own controller.
    if (visit <= Announcement) {
        if (AnnouncementController* notices = AnnouncementController::Instance();
            notices && notices->IsAnnouncementReady()) {
            notices->ShowAnnouncement();
            return true;
        }
        if (TutorialActive()) return true;
    }
    if (visit <= Newsletter && !TutorialActive() && !EmailController::OneOrMoreEmailsRegistered() &&
        !(EmailController::IsEmailRegistered() && EmailController::IsEmailVerified())) {
        if (EmailController* email = EmailController::Instance()) {
            email->Initialize(false);
            return true;
        }
    }
    return false;
}

}  // namespace knickets
