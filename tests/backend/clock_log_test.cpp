// The backend clock and the backend log.
#include "backend_fixture.hpp"

using namespace Quillfen::Networking;
using engine::DateKind;
using engine::DateTime;

namespace {
std::chrono::system_clock::time_point AtMs(int64_t ms) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
}
}  // namespace

class Clock : public BackendTest {
protected:
    // Tests here move the global wall clock, so it goes back to the real time before the next
    // test.
    void TearDown() override {
        engine::WallClock::Set(std::chrono::system_clock::now());
        BackendTest::TearDown();
    }
};

TEST_F(Clock, TheBackendStampCountsFromTheMiddleOfTheExchange) {
    // The offset is the stamp minus the middle of the exchange. For 1000 to 1300 the middle is
    // 1150, and 5000 - 1150 = 3850. With 1301 the half millisecond is dropped, which gives the
    // same result. In the last case the backend is behind, so the offset is negative.
    const struct {
        int64_t sent, received, stamp, offset;
    } cases[] = {{1'000, 1'300, 5'000, 3'850}, {1'000, 1'301, 5'000, 3'850}, {10'000, 10'000, 9'000, -1'000}};
    for (const auto& c : cases) {
        engine::WallClock::Set(AtMs(c.received));
        QFResponseData reply;
        reply.serverTimestamp = c.stamp;
        QFNetTime::SetOffsetFromRequest(c.sent, reply);
        EXPECT_EQ(QFNetTime::OffsetFromServerMilliseconds(), c.offset);
        // The sync moment is kept in the backend's time, not the device's: 1300 + 3850 = 5150 in
        // the first case.
        EXPECT_EQ(QFNetTime::LastSyncTimestamp(), c.received + c.offset);
        EXPECT_EQ(QFNetTime::GetServerUTCNowTimestamp(), c.received + c.offset);
    }
    EXPECT_TRUE(QFNetTime::RefreshedSinceStartOrResume());
}

TEST_F(Clock, AReplyWithoutAStampChangesNothing) {
    QFResponseData reply;
    // Zero stands for no stamp. Taken as a real time it would give a huge negative offset.
    reply.serverTimestamp = 0;
    QFNetTime::SetOffsetFromRequest(5, reply);
    EXPECT_FALSE(QFNetTime::RefreshedSinceStartOrResume());
    EXPECT_FALSE(engine::Preferences::Has("QFNet_Time_Delta_MS"));
    QFNetTime::SetOffsetFromServerMilliseconds(0);
    EXPECT_FALSE(engine::Preferences::Has("QFNet_Time_Delta_MS")) << "an equal offset writes nothing";
}

TEST_F(Clock, TheSavedOffsetLoadsOnFirstReadOnly) {
    engine::Preferences::SetString("QFNet_Time_Delta_MS", "1234");
    // Asking for the server's time does not load the saved offset, so it still equals the local
    // time. The next line is the first read of the offset and loads it; swapped, the two times
    // would differ by 1234.
    EXPECT_EQ(QFNetTime::GetServerUTCNowTimestamp(), QFNetTime::GetLocalUTCNowTimestamp());
    EXPECT_EQ(QFNetTime::OffsetFromServerMilliseconds(), 1234);
    QFNetTime::Reset();
    // Text that is not wholly a number counts as 0, not as the 12 at its start. The Reset before
    // it is needed so that the offset is loaded again.
    engine::Preferences::SetString("QFNet_Time_Delta_MS", "12x");
    EXPECT_EQ(QFNetTime::OffsetFromServerMilliseconds(), 0);
}

TEST_F(Clock, TrustEndsExactlyAtTheWindow) {
    const int64_t window = QFNetTime::DEFAULT_TRUST_WINDOW_MS;
    QFNetTime::SetLastSyncTimestamp(1'000'000);
    // The window's last millisecond is still trusted; one more is not.
    EXPECT_TRUE(QFNetTime::IsServerTimeTrustworthy(QFNetTime::ConvertToDateTime(1'000'000 + window, DateKind::Utc)));
    EXPECT_FALSE(
        QFNetTime::IsServerTimeTrustworthy(QFNetTime::ConvertToDateTime(1'000'000 + window + 1, DateKind::Utc)));
    // With a window of -1 even the moment of the sync itself, at a distance of 0, lies outside.
    // Turning the detection off then makes the same moment trusted, whatever the window.
    QFNetTime::SetTrustworthyWindow(-1);
    EXPECT_FALSE(QFNetTime::IsServerTimeTrustworthy(QFNetTime::ConvertToDateTime(1'000'000, DateKind::Utc)));
    QFNetTime::SetTimeCheatDetection(false);
    EXPECT_TRUE(QFNetTime::IsServerTimeTrustworthy(QFNetTime::ConvertToDateTime(1'000'000, DateKind::Utc)));
}

TEST_F(Clock, TurningTheClockBackIsNoticedOnce) {
    engine::WallClock::Set(AtMs(2'000'000'000'000));
    // Pausing saves the current time as the latest one seen, and the check compares the clock with
    // it. The clock then goes back by 100,000,000 seconds, over three years; the first check
    // reports this and the second stays quiet.
    QFNetTime::OnApplicationPaused(true);
    engine::WallClock::Set(AtMs(1'900'000'000'000));
    EXPECT_TRUE(QFNetTime::CheckClientTimeTravel());
    EXPECT_FALSE(QFNetTime::CheckClientTimeTravel());

    // A saved date that cannot be read counts as no time travel, not as an error.
    engine::Preferences::SetString("QFNet_Time_MostFutureTime", "not a date");
    EXPECT_FALSE(QFNetTime::CheckClientTimeTravel());
}

TEST_F(Clock, PausingClearsTheRefreshAndDatesConvert) {
    QFNetTime::RefreshComplete();
    // False means the app resumes, and that clears the refresh too.
    QFNetTime::OnApplicationPaused(false);
    EXPECT_FALSE(QFNetTime::RefreshedSinceStartOrResume());
    const DateTime evening(2020, 3, 5, 17, 42, 0, DateKind::Local);
    EXPECT_EQ(QFNetTime::StartOfDay(evening), DateTime(2020, 3, 5, 0, 0, 0, DateKind::Local));
    EXPECT_EQ(QFNetTime::StartOfDay(evening).Kind(), DateKind::Local);
    // The expected value is the same in any time zone: a local reading one second past the start
    // of 1970 gives 1000 without a zone shift.
    EXPECT_EQ(QFNetTime::ConvertToEpoch(DateTime(1970, 1, 1, 0, 0, 1, DateKind::Local)), 1000);
}

class NetLog : public BackendTest {
protected:
    // Collects what fn logs. The listener refers to a local list, so the previous one must be put
    // back before this returns.
    std::vector<engine::LogLine> Capture(const std::function<void()>& fn) {
        std::vector<engine::LogLine> lines;
        auto previous = engine::Log::SetListener([&](const engine::LogLine& l) { lines.push_back(l); });
        fn();
        engine::Log::SetListener(std::move(previous));
        return lines;
    }
};

// Gives the log a caller with a known class and method. Both names appear in the expected text, so
// renaming either breaks the test that follows.
struct Bar {
    static void Foo() { QFNetLog::Error("it broke", LoggingMode::ErrorsOnly); }
};

TEST_F(NetLog, LinesNameTheCallerInsideTheColourTag) {
    const auto lines = Capture([] { Bar::Foo(); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "<color=maroon>QFNet.Bar.Foo: it broke</color>");
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
}

TEST_F(NetLog, ModesDecideWhatIsWritten) {
    const auto lines = Capture([] {
        QFNetLog::Info("a", LoggingMode::ErrorsOnly);
        QFNetLog::Warning("b", LoggingMode::ErrorsOnly);
        QFNetLog::Error("c", LoggingMode::Silent);
        QFNetLog::Info("d", LoggingMode::Verbose);
        QFNetLog::Warning("e", LoggingMode::Verbose);
    });
    // Of the five calls the last two are written: ErrorsOnly drops the info and the warning, and
    // Silent drops even an error.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("<color=darkblue>"), std::string::npos);
    EXPECT_NE(lines[1].text.find("<color=orange>"), std::string::npos);
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
}

TEST_F(NetLog, CategoriesFollowTheDefaultUnlessTheyOverrideIt) {
    // As the checks below show, 0 is Silent, 1 is ErrorsOnly and 2 is Verbose. The config entry
    // asks for 2 without overriding, so it gets the default of 1. A bare number, as for requests,
    // counts as an override, and a category that is not listed, such as teams, follows the
    // default.
    DataAssets::Override("QFNet_LogSettings", R"({"defaultLogMode":1,"requests":2,
        "config":{"overrideDefault":false,"logMode":2},"events":{"overrideDefault":true,"logMode":0}})");
    QFNetLogSettings::Reload();
    const auto& s = QFNetLogSettings::Instance();
    EXPECT_EQ(s.Config(), LoggingMode::ErrorsOnly);
    EXPECT_EQ(s.Events(), LoggingMode::Silent);
    EXPECT_EQ(s.Requests(), LoggingMode::Verbose);
    EXPECT_EQ(s.Teams(), LoggingMode::ErrorsOnly);
}

TEST_F(NetLog, AMissingSettingsFileIsOneErrorThenSilence) {
    // An override of nullopt stands for a settings file that is not there.
    DataAssets::Override("QFNet_LogSettings", std::nullopt);
    QFNetLogSettings::Reload();
    const auto lines = Capture([] {
        QFNetLog::Error("x");
        QFNetLog::Error("y", QFNetLogSettings::Instance().Config());
        QFNetLog::Error("z");
    });
    // The one line comes from loading the settings. The fallback settings are silent, so x, y and
    // z are not written, and the failure is not reported again.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "[QFNetLogSettings] Failed to load settings asset from resources, creating default settings instance.");
}
