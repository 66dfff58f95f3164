/*
 * Runs desktop reminders against a wall clock that the tests set and move by hand, so a day passes
 * in one call. Schedule stores a reminder, Tick shows those that are due, and a new object on the
 * same file takes up the stored schedule. The last two tests cover the shared service, which
 * follows the data folder, and the way a due reminder reaches the desktop: through notify-send if
 * it is on PATH, otherwise as a log line.
 */
#include "engine/device/reminders.hpp"
#include <sys/stat.h>
#include "device_fixture.hpp"
#include "engine/device/launcher.hpp"

#include <cstdlib>
#include <fstream>

#include "engine/core/time.hpp"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class RemindersTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        WallClock::Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + 8h);
    }
    void TearDown() override {
        WallClock::Set(std::chrono::system_clock::now());  // as near the real clock as it can be put back
        DeviceTest::TearDown();
    }
    std::string File() const { return (folder_ / DesktopReminders::FILE_NAME).string(); }
    DesktopReminders Make() {
        return DesktopReminders(File(), [this](const Reminder& r) { shown_.push_back(r.title); });
    }
    std::vector<std::string> shown_;
};

TEST_F(RemindersTest, DueRemindersAreShownOnceAndRepeatingOnesComeBack) {
    auto reminders = Make();
    reminders.Schedule(0, 60, "Gift", "A gift is waiting");
    reminders.Schedule(1, 120, "Daily", "New quests", 86400);
    // Same id as the first, so it takes its place: the due time is now 90 s, not 60.
    reminders.Schedule(0, 90, "Gift again", "It replaces the first");
    ASSERT_EQ(reminders.Scheduled().size(), 2u);

    // At 89 s the replaced reminder would have been due already, and the new one is a second away.
    WallClock::Advance(89s);
    reminders.Tick();
    EXPECT_TRUE(shown_.empty());
    WallClock::Advance(2s);
    reminders.Tick();
    reminders.Tick();
    EXPECT_EQ(shown_, (std::vector<std::string>{"Gift again"}));

    WallClock::Advance(30s);
    reminders.Tick();
    EXPECT_EQ(shown_.back(), "Daily");
    ASSERT_EQ(reminders.Scheduled().size(), 1u);
    const auto daily = reminders.Scheduled()[0];
    // The clock goes to 86521 s, a day and a second after the first due time of 120 s.
    WallClock::Advance(86400s);
    reminders.Tick();
    EXPECT_EQ(shown_.size(), 3u);
    EXPECT_GT(reminders.Scheduled()[0].due, daily.due);

    reminders.Cancel(1);
    EXPECT_TRUE(reminders.Scheduled().empty());
}

TEST_F(RemindersTest, ScheduleIsKeptAcrossRunsButMissedOnesAreNotShownLate) {
    {
        auto reminders = Make();
        reminders.Schedule(0, 60, "Gift", "soon");
        reminders.Schedule(1, 600, "Later", "later");
        reminders.Schedule(2, 30, "Daily", "daily", 86400);
    }
    // Passes the due times at 30 and 60 s but not the one at 600 s. Gift is dropped, while Daily
    // stays because it repeats.
    WallClock::Advance(120s);  // the game was closed meanwhile
    auto reminders = Make();
    const auto kept = reminders.Scheduled();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].title, "Later");
    EXPECT_EQ(kept[1].title, "Daily");
    reminders.Tick();
    EXPECT_TRUE(shown_.empty());
    reminders.CancelAll();
    EXPECT_TRUE(Make().Scheduled().empty());
}

TEST_F(RemindersTest, TheServiceKeepsEachPlayersScheduleInTheirOwnDataFolder) {
    Reminders::SetService(nullptr);
    Reminders::Service().Schedule(0, 3600, "Gift", "ready");
    EXPECT_TRUE(std::filesystem::exists(File()));

    // Another player's folder, as a second game in the same process would use.
    const auto other = folder_ / "other";
    std::filesystem::create_directories(other);
    ASSERT_TRUE(DataFolder::Use(other.string()));
    // No service is set in between: Service itself notices the new folder, and Gift is not in its
    // list.
    Reminders::Service().Schedule(1, 3600, "Daily", "quests");
    EXPECT_TRUE(std::filesystem::exists(other / DesktopReminders::FILE_NAME));
    EXPECT_EQ(Reminders::Service().Scheduled().size(), 1u);
    Reminders::SetService(nullptr);
}

TEST_F(RemindersTest, DueReminderGoesToTheDesktopNotifierOrElseTheLog) {
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    std::vector<std::vector<std::string>> started;
    auto previous = Launcher::Replace([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    std::vector<std::string> logged;
    auto listener = Log::SetListener([&](const LogLine& line) { logged.push_back(line.text); });

    // A folder on PATH with a notifier in it, and then one without.
    const auto bin = folder_ / "bin";
    std::filesystem::create_directories(bin);
    // It only has to be found, never run, since the starter above just records.
    std::ofstream(bin / "notify-send") << "#!/bin/sh\n";
    ::chmod((bin / "notify-send").c_str(), 0755);
    ::setenv("PATH", bin.c_str(), 1);
    DesktopReminders reminders("");
    // The leading dash shows why "--" goes before the title: without it this would be read as an
    // option.
    reminders.Schedule(0, 0, "-Gift", "ready");
    reminders.Tick();
    ::setenv("PATH", (folder_ / "empty").c_str(), 1);
    reminders.Schedule(1, 0, "Daily", "quests");
    reminders.Tick();
    ::setenv("PATH", path.c_str(), 1);
    // Put back before the ASSERT lines, which return at once on failure and would leave both hooks
    // pointing at this test's locals.
    Log::SetListener(listener);
    Launcher::Replace(previous);

    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"notify-send", "--app-name=Knickets", "--", "-Gift", "ready"}));
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back(), "Reminder: Daily: quests");
}

}  // namespace
