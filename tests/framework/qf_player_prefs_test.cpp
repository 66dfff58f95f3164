// The preference facade: stored forms, save stamps, clearing, and listeners.
#include "framework/prefs/qf_player_prefs.hpp"

#include "engine/core/time.hpp"
#include "framework_fixture.hpp"

using namespace knickets;
using engine::DateKind;
using engine::DateTime;
using engine::PreferenceKind;
using engine::Preferences;

namespace {

/// Local time two hours east of UTC, so that a missed conversion shows.
class QFPlayerPrefsTest : public FrameworkTest {
protected:
    void SetUp() override {
        // The offset belongs to the whole process, so the current one is kept before two hours are
        // set. TearDown puts it back, or later tests would read shifted dates.
        FrameworkTest::SetUp();
        offset_ = engine::WallClock::UtcOffsetSeconds();
        engine::WallClock::SetUtcOffset(2 * 3600);
    }
    void TearDown() override {
        engine::WallClock::SetUtcOffset(offset_);
        // SaveStampsAndFlushes moves the wall clock to a date of its own. Setting the system's
        // time again keeps that date from reaching the next test.
        engine::WallClock::Set(std::chrono::system_clock::now());
        FrameworkTest::TearDown();
    }

private:
    int offset_ = 0;
};

}  // namespace

TEST_F(QFPlayerPrefsTest, BoolsAreStoredAsOneAndZero) {
    QFPlayerPrefs::SetBool("Sound", true);
    // Reading through the raw store pins the stored form as well as the round trip.
    EXPECT_EQ(Preferences::KindOf("Sound"), PreferenceKind::Int);
    EXPECT_EQ(Preferences::GetInt("Sound"), 1);
    QFPlayerPrefs::SetBool("Sound", false);
    EXPECT_EQ(Preferences::GetInt("Sound"), 0);

    // SetBool writes only 0 and 1, but GetBool takes any non-zero integer as true, so 2 and -1
    // count too.
    const struct {
        int stored;
        bool read;
    } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
    for (const auto& c : cases) {
        QFPlayerPrefs::SetInt("Flag", c.stored);
        EXPECT_EQ(QFPlayerPrefs::GetBool("Flag"), c.read) << c.stored;
    }
    EXPECT_TRUE(QFPlayerPrefs::GetBool("Absent", true));
    EXPECT_FALSE(QFPlayerPrefs::GetBool("Absent"));
}

TEST_F(QFPlayerPrefsTest, StringArraysAreJoinedUnescaped) {
    using List = std::vector<std::string>;
    // A missing key reads as a list holding one empty string, because splitting an empty text
    // yields one piece. A caller can't use empty() to learn that nothing was stored.
    EXPECT_EQ(QFPlayerPrefs::GetStringArray("Absent"), List{""});

    QFPlayerPrefs::SetStringArray("Items", {});
    // The key does exist after an empty list is stored, since the default "unset" is not returned.
    // Reading it back still gives one empty string, so an empty list does not survive the round
    // trip.
    EXPECT_EQ(QFPlayerPrefs::GetString("Items", "unset"), "");
    EXPECT_EQ(QFPlayerPrefs::GetStringArray("Items"), List{""});

    // Three items come back as four: the comma inside "a,b" looks like a separator once joined.
    // The empty item in the middle is kept.
    QFPlayerPrefs::SetStringArray("Items", {"gem.pack", "", "a,b"});
    EXPECT_EQ(QFPlayerPrefs::GetString("Items"), "gem.pack,,a,b");
    EXPECT_EQ(QFPlayerPrefs::GetStringArray("Items"), (List{"gem.pack", "", "a", "b"}));

    // The separator is not stored with the text, so the reader has to pass the same one as the
    // writer.
    QFPlayerPrefs::SetStringArray("Pairs", {"x", "y,z"}, "::");
    EXPECT_EQ(QFPlayerPrefs::GetStringArray("Pairs", "::"), (List{"x", "y,z"}));
}

TEST_F(QFPlayerPrefsTest, DatesAreStoredAsUtcAndReadAsLocal) {
    // The added span is a fraction of a second, which the stored text has no room for.
    const DateTime local = DateTime(2026, 3, 2, 15, 0, 7, DateKind::Local) + engine::TimeSpan(4'000'000);
    QFPlayerPrefs::SetDate("Gift", local);
    EXPECT_EQ(QFPlayerPrefs::GetString("Gift"), "2026-03-02 13:00:07");
    const DateTime back = QFPlayerPrefs::GetDate("Gift", DateTime::Min());
    EXPECT_EQ(back, DateTime(2026, 3, 2, 15, 0, 7)) << "the same local time, to whole seconds";
    // Equality does not look at the kind: the expected date above was built without Local and
    // still compares equal. That is why the kind needs a check of its own.
    EXPECT_EQ(back.Kind(), DateKind::Local);
}

TEST_F(QFPlayerPrefsTest, DateDefaultsAreShiftedUnlessLocal) {
    QFPlayerPrefs::SetString("Broken", "not a date");
    // With no kind given, noon is treated as UTC: 12 plus the two-hour offset reads as 14. Only a
    // Local default is handed back unshifted, and an unreadable text takes the same path as an
    // absent key.
    const DateTime noon(2026, 1, 1, 12);
    const struct {
        const char* key;
        DateTime fallback;
        int hour;
    } cases[] = {
        {"Absent", noon.WithKind(DateKind::Utc), 14},
        {"Absent", noon, 14},
        {"Absent", noon.WithKind(DateKind::Local), 12},
        {"Broken", noon.WithKind(DateKind::Utc), 14},
    };
    for (const auto& c : cases) EXPECT_EQ(QFPlayerPrefs::GetDate(c.key, c.fallback).Hour(), c.hour) << c.key;
    EXPECT_EQ(QFPlayerPrefs::GetLastSavedDate(), DateTime(1970, 1, 1, 2, 0, 0)) << "the epoch, in local time";
}

TEST_F(QFPlayerPrefsTest, SaveStampsAndFlushes) {
    EXPECT_EQ(QFPlayerPrefs::GetLastCodeVersion(), (Version{0, 0}));
    // Nine o'clock here is UTC. The stamp stores it as it is, and GetLastSavedDate reads it as
    // 11:00 local.
    engine::WallClock::Set(std::chrono::sys_days{std::chrono::year{2026} / 5 / 4} + std::chrono::hours{9});
    QFPlayerPrefs::SetInt("Coins", 12);
    QFPlayerPrefs::Save();
    EXPECT_FALSE(Preferences::HasUnsavedChanges());

    // Reopening first means that the values below come from what Save wrote, not from memory.
    Reopen();
    EXPECT_EQ(QFPlayerPrefs::GetInt("Coins"), 12);
    // Two versions are stamped under separate keys, 1.0.0 and 1.2.0, so they must not be mixed up.
    EXPECT_EQ(QFPlayerPrefs::GetLastSavedVersion(), "1.0.0");
    EXPECT_EQ(QFPlayerPrefs::GetString("QF_ShardCodeVersion"), "1.2.0");
    EXPECT_EQ(QFPlayerPrefs::GetString("QF_LastSaveDate"), "2026-05-04 09:00:00");
    EXPECT_EQ(QFPlayerPrefs::GetLastSavedDate(), DateTime(2026, 5, 4, 11, 0, 0));
    EXPECT_EQ(QFPlayerPrefs::GetLastCodeVersion(), (Version{1, 2, 0}));
    EXPECT_TRUE(Logged("[QFPlayerPrefs] Version string: 1.2.0", engine::LogLevel::Info));
}

TEST_F(QFPlayerPrefsTest, ClearingLeavesOnlyTheStampsOnDisk) {
    QFPlayerPrefs::SetInt("Coins", 12);
    QFPlayerPrefs::SetString("Name", "Pip");
    QFPlayerPrefs::Save();
    // No Save follows the clear, so the stamps have to be on disk without one.
    QFPlayerPrefs::ClearPrefs();
    Reopen();
    EXPECT_EQ(Preferences::Keys(),
              (std::vector<std::string>{"QF_LastSaveDate", "QF_LastSavedVersion", "QF_ShardCodeVersion"}));
}

TEST_F(QFPlayerPrefsTest, InitRunsOnce) {
    int migrations = 0;
    QFPlayerPrefs::SetLegacyMigration([&] { ++migrations; });
    QFPlayerPrefs::Init();
    const int before = static_cast<int>(QFLog::Logs().size());
    // An earlier test may already have run Init in this process, so the first call here may
    // migrate once or not at all. The second call is therefore measured against these counts and
    // not against fixed numbers.
    const int migrated = migrations;
    QFPlayerPrefs::Init();
    EXPECT_TRUE(QFPlayerPrefs::Configured());
    EXPECT_LE(migrated, 1);
    EXPECT_EQ(migrations, migrated);
    EXPECT_EQ(static_cast<int>(QFLog::Logs().size()), before);
    // The callback holds a reference to a local counter, so it has to go before the test returns.
    QFPlayerPrefs::SetLegacyMigration(nullptr);
}

TEST_F(QFPlayerPrefsTest, KeyChangesReachListenersInOrder) {
    std::vector<std::string> heard;
    // One listener picks the second key and the other the first, so each entry tells who was
    // called, in which order and with what.
    const int a = QFPlayerPrefs::AddKeyChangeListener([&](const auto& keys) { heard.push_back("a" + keys.at(1)); });
    const int b = QFPlayerPrefs::AddKeyChangeListener([&](const auto& keys) { heard.push_back("b" + keys.at(0)); });
    const std::vector<std::string> changed{"x", "y"};
    QFPlayerPrefs::OnKeysChanged(&changed);
    QFPlayerPrefs::RemoveKeyChangeListener(a);
    QFPlayerPrefs::OnKeysChanged(&changed);
    // Null reaches no listener, though b is still registered: the list below has no fourth entry.
    QFPlayerPrefs::OnKeysChanged(nullptr);
    QFPlayerPrefs::RemoveKeyChangeListener(b);

    EXPECT_EQ(heard, (std::vector<std::string>{"ay", "bx", "bx"}));
    // The line is logged once for each call with keys, not for each listener: the first call had
    // two listeners and the second had one.
    EXPECT_EQ(CountLogged("[QFPlayerPrefs] ValueChangedListener: 2 changes"), 2);
    EXPECT_TRUE(Logged("[QFPlayerPrefs] ValueChangedListener, null", engine::LogLevel::Error));
}
