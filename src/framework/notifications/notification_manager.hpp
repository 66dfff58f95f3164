#pragma once
// The game's two reminders on the device's scheduler: a gift is ready again, and the daily quests at
// 08:30 every morning. Texts are translated when a reminder is scheduled, so it keeps that language.
#include <array>
#include <string>

#include "framework/observable/observable_pref.hpp"
#include "framework/singleton/persistent_singleton.hpp"

namespace knickets {

enum class NotificationId { GiftBox = 0, DailyQuest = 1 };

class NotificationManager : public PersistentSingleton<NotificationManager> {
public:
    static constexpr const char* REGISTERED_FOR_NOTIFICATIONS = "RegisteredForNotifications";
    static constexpr const char* notificationTitle = "DailyQuestPushNotificationTitle";
    static constexpr std::array<const char*, 4> giftNotificationBodies = {
        "GiftPushNotificationBody1", "GiftPushNotificationBody2", "GiftPushNotificationBody3",
        "GiftPushNotificationBody4"};
    static constexpr std::array<const char*, 1> dailyQuestNotificationBodies = {"DailyQuestPushNotificationBody1"};
    static constexpr int GIFT_GRACE_MINUTES = 2;     // after the gift's wait, so it is surely ready
    static constexpr double DAILY_HOUR = 8.5;        // local time of the daily reminder
    static constexpr int64_t DAILY_REPEAT = 86'400;  // seconds

    void Initialize() override;
    void Setup();
    bool CheckRegisterForNotifications();
    void ScheduleNotification(NotificationId type);
    void CancelNotification(int id);
    void CancelAllNotifications();
    /// A tapped reminder only opens the game.
    void OnNotificationOpen() {}

    bool Initialised() const { return initialised_; }
    ObservablePrefBool notificationOptIn;

private:
    void ScheduleGiftNotification();
    void ScheduleDailyNotification();
    static std::string Term(const char* key);

    bool initialised_ = false;
};

}  // namespace knickets
