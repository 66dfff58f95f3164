// Analytics as a parent could audit it: every event lands in the local analytics file with its exact
// name and its details in their fixed order, sessions are counted across pause and resume.
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/device/analytics_sink.hpp"
#include "framework/analytics/analytics_utils.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "framework/analytics/qf_analytics_session.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

using namespace knickets;
using Json = nlohmann::ordered_json;

namespace {

// One parsed line of the analytics file. The details are ordered_json, so Keys returns them in the
// order they were written; plain json would sort them by name and hide a wrong order.
struct Line {
    std::string channel, event;
    Json details;
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : details.items()) keys.push_back(key);
        return keys;
    }
};

class AnalyticsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::AnalyticsSink::SetService(std::make_unique<engine::JsonLinesAnalytics>(folder));
        QFAnalytics::Init();
        // Four different numbers, so that a mixed-up fact is noticed: 4 returns as player_level,
        // 250 as currency_balance, 17 as knickets_unlocked and 2 as event_level.
        KnicketsAnalytics::SetGameFacts({[] { return 4; }, [] { return 250; }, [] { return 17; }, [] { return 2; }});
    }
    void TearDown() override {
        KnicketsAnalytics::SetGameFacts({});
        FrameworkTest::TearDown();
        engine::AnalyticsSink::SetService(nullptr);
    }

    // Reads the file from the start on each call, so it sees what has reached the disk by then. An
    // empty channel name takes the lines of every channel. A line that is not valid JSON makes the
    // parse throw, which fails the test.
    std::vector<Line> Read(const std::string& channel = "") const {
        std::vector<Line> found;
        std::ifstream in(folder + "/" + engine::JsonLinesAnalytics::FILE_NAME);
        for (std::string text; std::getline(in, text);) {
            const Json line = Json::parse(text);
            if (channel.empty() || line["channel"] == channel)
                found.push_back({line["channel"], line["event"], line["details"]});
        }
        return found;
    }
    /// The SDK hears every event, so its lines are the whole vocabulary in order.
    std::vector<Line> Sent() const { return Read(engine::AnalyticsSink::SDK); }
};

using Keys = std::vector<std::string>;

TEST_F(AnalyticsTest, GameEventsCarryTheirDetailsInOrder) {
    engine::Engine::SendAppPause(false);  // the launch's resume opens session 1

    KnicketsAnalytics::MiniGameBegan("CandyShop");
    // This one call leaves two events, level_complete and then currency_acquired, so the ten calls
    // and the session's opening add up to the twelve rows expected below.
    KnicketsAnalytics::MiniGameCompleted("CandyShop", 9);
    KnicketsAnalytics::OnLevelUp(4, 5);
    KnicketsAnalytics::TrophyCompleted("Play 3 rounds", 1);
    KnicketsAnalytics::QuestSkipped("q7", "Win 5 coins", 3);
    KnicketsAnalytics::EventQuestCompleted();
    KnicketsAnalytics::QuestPaidDaily(engine::TimeSpan::FromSeconds(3'723.5));
    KnicketsAnalytics::ConsumableSpent("Gems", 10, 40, "skip_quest");
    KnicketsAnalytics::FurniturePurchased("Sofa", 6);
    KnicketsAnalytics::EventFurnitureUsed("Snow Lamp");

    const struct {
        const char* event;
        Keys keys;
    } expected[] = {
        {"session_start", {}},
        {"level_start", {"level_name", "app_info", "session_number", "player_level"}},
        {"level_complete", {"level_name", "app_info", "coin_score", "session_number", "player_level"}},
        {"currency_acquired",
         {"currency_name", "type", "source", "currency_amount", "currency_balance", "puchase_qty"}},
        {"level_up", {"old_level_index", "new_level_index", "app_info", "session_number", "knickets_unlocked"}},
        {"trophy_completed", {"app_info", "trophy_name", "trophy_tier", "player_level", "session_number"}},
        {"quest_skipped",
         {"app_info", "quest_name", "quest_description", "gem_reward", "player_level", "session_number"}},
        {"event_quest_completed", {"app_info", "event_level", "session_number"}},
        {"unlocked_extra_daily_slot", {"app_info", "time_left", "player_level", "session_number"}},
        {"consumable_spent",
         {"consumable_name", "consumable_amount", "consumable_balance", "item_purchased", "app_info", "player_level"}},
        {"furniture_purchased", {"app_info", "furniture_name", "level_requirement", "player_level", "session_number"}},
        {"event_furniture_used", {"app_info", "furniture_name", "session_number"}},
    };
    const auto sent = Sent();
    // The loop below indexes `expected` by the size of `sent`, so a mismatch has to end the test
    // here; with more events than rows it would read past the table.
    ASSERT_EQ(sent.size(), std::size(expected));
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].event, expected[i].event);
        EXPECT_EQ(sent[i].Keys(), expected[i].keys) << expected[i].event;
    }

    // The values, as the SDK receives them: texts.
    EXPECT_EQ(sent[1].details["level_name"], "CandyShop");
    EXPECT_EQ(sent[1].details["session_number"], "1");
    EXPECT_EQ(sent[1].details["player_level"], "4");
    EXPECT_EQ(sent[3].details["currency_balance"], "250");
    EXPECT_EQ(sent[3].details["source"], "Earned");
    EXPECT_EQ(sent[4].details["knickets_unlocked"], "17");
    EXPECT_EQ(sent[7].details["event_level"], "2");
    // The 3723.5 seconds passed above are 3600 + 120 + 3.5, hence 1 hour, 2 minutes and 3.5
    // seconds, with the fraction written to seven digits.
    EXPECT_EQ(sent[8].details["time_left"], "01:02:03.5000000");
    EXPECT_EQ(sent[9].details["item_purchased"], "skip_quest");
    // app_info is a JSON object written as text inside the details, so it has to be taken out as a
    // string and parsed a second time.
    const Json appInfo = Json::parse(sent[1].details["app_info"].get<std::string>());
    EXPECT_EQ(appInfo.begin().key(), "app_version");
    EXPECT_EQ(appInfo["app_version"], "1.0.0");

    // Standard names reach the engine only through the typed operations; the game's own as custom events.
    Keys custom;
    for (const auto& line : Read(engine::AnalyticsSink::CUSTOM)) custom.push_back(line.event);
    // Six of the twelve events arrive here and five on the standard channel below; session_start
    // is on neither. A name that moved from one channel to the other would break both lists.
    EXPECT_EQ(custom, (Keys{"trophy_completed", "quest_skipped", "event_quest_completed", "unlocked_extra_daily_slot",
                            "furniture_purchased", "event_furniture_used"}));
    Keys standard;
    for (const auto& line : Read(engine::AnalyticsSink::STANDARD)) standard.push_back(line.event);
    // The engine has its own names for two of these: currency_acquired arrives as item_acquired
    // and consumable_spent as item_spent.
    EXPECT_EQ(standard, (Keys{"level_start", "level_complete", "item_acquired", "level_up", "item_spent"}));
    const auto typed = Read(engine::AnalyticsSink::STANDARD);
    // The same entry was the text "1" on the SDK's channel, so the conversion to text must not
    // touch the values handed to the engine.
    EXPECT_EQ(typed[0].details["session_number"], 1) << "the engine gets the values as they are";
}

TEST_F(AnalyticsTest, FixedEntriesWinAndBareEventsStayBare) {
    EventDetails extra;
    // This key clashes with the one LevelStart fills in itself, while "mood" clashes with nothing.
    extra.Set("level_name", "Other");
    extra.Set("mood", "sunny");
    QFAnalytics::LevelStart("Bowling", &extra);
    QFAnalytics::ReportEvent("IAPSpender", nullptr);
    QFAnalytics::PushNotificationEnabled(&extra);
    QFAnalytics::TutorialType("short");

    const auto sent = Sent();
    // Four reports leave five lines, and LevelStart's is at index 1, so the checks below begin
    // there.
    ASSERT_EQ(sent.size(), 5u);
    // "Bowling" replaces "Other" and "mood" is kept. Comparing ordered_json also compares the
    // order of the entries, so level_name has to come first.
    EXPECT_EQ(sent[1].details, (Json{{"level_name", "Bowling"}, {"mood", "sunny"}}));
    EXPECT_EQ(sent[2].event, "IAPSpender");
    EXPECT_TRUE(sent[2].details.empty());
    EXPECT_EQ(sent[3].event, "push_notifcation_enable");
    EXPECT_TRUE(sent[3].details.empty()) << "the extras go to the standard event only";
    EXPECT_EQ(sent[4].event, "TutorialBucket");
    EXPECT_EQ(sent[4].details, (Json{{"bucket_name", "short"}, {"ab_test_name", "tutorial_type"}}));
    // The tutorial type is stored as well as reported, under the same name as the event.
    EXPECT_EQ(QFPlayerPrefs::GetString("TutorialBucket"), "short");
}

TEST_F(AnalyticsTest, SessionsOpenOnResumeAndCloseOnPause) {
    QFAnalyticsSession& session = *QFAnalytics::AnalyticsSession();
    engine::Engine::SendAppPause(false);
    engine::Engine::SendAppPause(true);
    EXPECT_FALSE(session.SessionIsRunning());
    engine::Engine::SendAppPause(true);  // nothing running: nothing to close
    engine::Engine::SendAppPause(false);
    // The first resume opened session 1, the first pause closed it, the second pause changed
    // nothing, and this resume opened session 2.
    EXPECT_EQ(session.CurrentSessionNumber(), 2);

    session.IgnoreNextPause();  // an advert's screen pauses the app
    engine::Engine::SendAppPause(true);
    // An ignored pause leaves the session open, so the number checked after the following resume
    // is still 2 and not 3.
    EXPECT_TRUE(session.SessionIsRunning());
    session.IgnoreNextPause();
    engine::Engine::SendAppPause(false);
    EXPECT_EQ(session.CurrentSessionNumber(), 2) << "the flag swallows a resume too";

    Reopen();
    EXPECT_EQ(QFPlayerPrefs::GetInt("Session_Number"), 2) << "each opening is flushed";

    EventDetails details;
    details.Set("last_loaded_scene", "Pipwick");
    QFAnalytics::GameOver(0, "Pipwick", details);
    // The caller's own entry keeps its place at the front and session_duration is appended after
    // it. The newest event is the last line of the file, which is why back() finds it.
    EXPECT_EQ(Sent().back().Keys(), (Keys{"last_loaded_scene", "session_duration"})) << "the session adds its length";
}

TEST_F(AnalyticsTest, OutsideTextCannotBreakTheJson) {
    EventDetails details;
    // Quotes, a backslash and a line break must be escaped inside a JSON string. Parsing the
    // result and comparing it with the original text shows that the escaping loses nothing.
    details.Set("installer_name", "com.\"odd\"\\store\n");
    details.Set("count", 3);
    const std::string json = AnalyticsUtils::DictionaryToJsonString(details);
    const Json parsed = Json::parse(json);
    EXPECT_EQ(parsed["installer_name"], "com.\"odd\"\\store\n");
    EXPECT_EQ(AnalyticsUtils::DictionaryToJsonString({}), "{}");
    // The last comma is the one before "count", since neither that key nor its value contains one.
    // The number 3 is written as the text "3".
    EXPECT_EQ(json.substr(json.rfind(',')), ",\"count\":\"3\"}") << "ordinary values are written as before";
    // The debug form is not JSON: the key has no quotes and a space stands before the colon. The
    // first 17 characters end exactly at that colon, so the value is left unchecked.
    EXPECT_EQ(AnalyticsEventDebugUtils::EventParametersToString(details).substr(0, 17), "{installer_name :");
}

}  // namespace
