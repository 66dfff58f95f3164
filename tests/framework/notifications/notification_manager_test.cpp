// Reminders on the desktop's scheduler, at a set wall clock.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/time.hpp"
#include "engine/device/reminders.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/notifications/notification_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

using knickets::NotificationId;
using knickets::NotificationManager;

namespace {

class NotificationTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // With a zero offset, the UTC time that Start sets is also the local time the expected
        // waits are counted from.
        engine::WallClock::SetUtcOffset(0);
        // The service is replaced for each test, and its callback ignores whatever is delivered,
        // so only the schedule itself is examined.
        engine::Reminders::SetService(std::make_unique<engine::DesktopReminders>("", [](const engine::Reminder&) {}));
    }
    void TearDown() override {
        engine::WallClock::Set(std::chrono::system_clock::now());  // back near the real clock
        FrameworkTest::TearDown();
    }
    // The clock must be set before the manager is added, because the manager schedules the daily
    // reminder by itself while starting. The one frame gives it the chance to do so, so callers
    // find reminder 1 already in place.
    NotificationManager& Start(int hour, int minute) {
        using namespace std::chrono;
        engine::WallClock::Set(sys_days{year{2026} / 3 / 14} + hours{hour} + minutes{minute});
        auto& manager = engine::SceneManager::Active().CreateRoot("Notifications").Add<NotificationManager>();
        RunFrames(1);
        return manager;
    }
    // Gives the whole seconds left until the reminder is due, or -1 when no reminder has that id.
    static int64_t DueIn(int id) {
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::Now().time_since_epoch()).count();
        for (const auto& r : engine::Reminders::Service().Scheduled())
            if (r.id == id) return r.due - now;
        return -1;
    }
};

TEST_F(NotificationTest, DailyReminderIsTomorrowAtHalfPastEight) {
    struct Case {
        int hour, minute;
        int64_t seconds;
    };
    // From 23:59 to 08:30 is 8 h 31 min, and from 08:31 it is 23 h 59 min. At 00:10 today's 08:30
    // is only 8 h 20 min away, yet 32 h 20 min is expected: the reminder falls on the next
    // calendar day, not at the next half past eight.
    for (const Case c :
         {Case{23, 59, 8 * 3600 + 31 * 60}, Case{8, 31, 23 * 3600 + 59 * 60}, Case{0, 10, 32 * 3600 + 20 * 60}}) {
        // Drops the reminder left by the previous case, so the size check below counts only this
        // manager's own.
        engine::Reminders::Service().CancelAll();
        NotificationManager& manager = Start(c.hour, c.minute);
        EXPECT_NEAR(static_cast<double>(DueIn(1)), static_cast<double>(c.seconds), 1.0) << c.hour << ":" << c.minute;
        const auto scheduled = engine::Reminders::Service().Scheduled();
        ASSERT_EQ(scheduled.size(), 1u);
        EXPECT_EQ(scheduled[0].repeat, NotificationManager::DAILY_REPEAT);
        engine::Destroy(manager.Host());
        RunFrames(1);
    }
    EXPECT_TRUE(knickets::QFPlayerPrefs::GetBool(NotificationManager::REGISTERED_FOR_NOTIFICATIONS));
}

TEST_F(NotificationTest, GiftReminderAfterTheWaitAndCancelling) {
    NotificationManager& manager = Start(12, 0);
    manager.ScheduleNotification(NotificationId::GiftBox);
    // The wait is 182 minutes, or 10920 seconds; the one second of tolerance allows for the
    // rounding down in DueIn.
    EXPECT_NEAR(static_cast<double>(DueIn(0)), 182.0 * 60, 1.0);
    manager.CancelNotification(static_cast<int>(NotificationId::GiftBox));
    EXPECT_EQ(DueIn(0), -1);
    // Cancelling by id leaves the daily reminder alone; only cancelling everything removes it.
    EXPECT_NE(DueIn(1), -1);
    manager.CancelAllNotifications();
    EXPECT_TRUE(engine::Reminders::Service().Scheduled().empty());
}

}  // namespace
