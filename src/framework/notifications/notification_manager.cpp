/*
 * Schedules the gift and daily reminders through the device's reminder service, using the enum's
 * number as the reminder id. Initialize loads the opt-in preference, then Setup turns it on, marks
 * the manager ready and schedules the daily reminder. Until then both scheduling methods return
 * without doing anything.
 */
#include "framework/notifications/notification_manager.hpp"

#include "engine/core/date_time.hpp"
#include "engine/core/random.hpp"
#include "engine/device/reminders.hpp"
#include "framework/localization/localization.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/settings/global_settings.hpp"

namespace knickets {

void NotificationManager::Initialize() {
    // Binds the key before Setup assigns the value, or the change would not be saved.
    notificationOptIn.Initialize(REGISTERED_FOR_NOTIFICATIONS, false);
    Setup();
}

void NotificationManager::Setup() {
    // On later runs the stored value is already true, so nothing is written.
    notificationOptIn = true;  // stored and flushed by the preference
    initialised_ = true;
    ScheduleDailyNotification();
}

bool NotificationManager::CheckRegisterForNotifications() {
    if (initialised_) return true;
    Setup();
    return initialised_;
}

void NotificationManager::ScheduleNotification(NotificationId type) {
    switch (type) {
        case NotificationId::DailyQuest:
            ScheduleDailyNotification();
            break;
        case NotificationId::GiftBox:
            ScheduleGiftNotification();
            break;
    }
}

void NotificationManager::CancelNotification(int id) {
    engine::Reminders::Service().Cancel(id);
}

void NotificationManager::CancelAllNotifications() {
    engine::Reminders::Service().CancelAll();
}

std::string NotificationManager::Term(const char* key) {
    // An absent term gives an empty text and does not stop the reminder.
    return Localization::Get(key).value_or("");
}

void NotificationManager::ScheduleGiftNotification() {
    if (!initialised_) return;
    // The default settings' wait serves only while no MasterController exists.
    int waitMinutes = GlobalSettings{}.GiftWaitMins;
    if (MasterController* master = MasterController::Instance()) waitMinutes = master->GetGlobalSettings().GiftWaitMins;
    // Minutes to seconds: a wait of 180 gives (180 + 2) * 60 = 10920.
    const int64_t delay = int64_t{waitMinutes + GIFT_GRACE_MINUTES} * 60;
    const char* body = giftNotificationBodies[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(giftNotificationBodies.size())))];
    engine::Reminders::Service().Schedule(static_cast<int>(NotificationId::GiftBox), delay, Term(notificationTitle),
                                          Term(body));
}

void NotificationManager::ScheduleDailyNotification() {
    if (!initialised_) return;
    // Tomorrow morning, never the same morning, whatever the hour now.
    const engine::DateTime now = engine::DateTime::Now();
    // At 23:00 the delay is 9.5 hours, 34200 seconds; at 07:00 it is 25.5 hours, 91800 seconds.
    const engine::DateTime target =
        now.Date() + engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromHours(DAILY_HOUR);
    const auto delay = static_cast<int64_t>((target - now).TotalSeconds());
    const int id = static_cast<int>(NotificationId::DailyQuest);
    // Setup schedules on each start, so the earlier reminder with this id is dropped first.
    engine::Reminders::Service().Cancel(id);
    engine::Reminders::Service().Schedule(id, delay, Term(notificationTitle), Term(dailyQuestNotificationBodies[0]),
                                          DAILY_REPEAT);
}

}  // namespace knickets
