// Backend analytics: the event document, its hash, and the cache that holds it until confirmed.
#include "backend/net_analytics.hpp"
#include "backend_fixture.hpp"

using namespace Quillfen::Networking;
using namespace Quillfen::Networking::Analytics;
using backend_test::LoopbackBackend;
using backend_test::Settings;

// The analytics state is static, so it is reset on both sides of a test. The base SetUp runs first
// because it deletes the preferences, where the event cache is saved.
class BackendAnalytics : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        QFNetAnalytics::Reset();
    }
    void TearDown() override {
        QFNetAnalytics::Reset();
        BackendTest::TearDown();
    }
};

TEST_F(BackendAnalytics, HashesAreUpperCaseMd5OfAscii) {
    EXPECT_EQ(QFNetAnalytics::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The last letter is two bytes in UTF-8 but turns into a single question mark, so the
    // replacement goes by character, not by byte.
    EXPECT_EQ(QFNetAnalytics::CalculateMD5Hash("caf\xC3\xA9"), QFNetAnalytics::CalculateMD5Hash("caf?"));
}

TEST_F(BackendAnalytics, EventsStayCachedUntilConfirmed) {
    // The payload is a JSON string that itself holds JSON, hence the doubled quoting. The server
    // captures this variable by reference, so assigning to it later changes the next reply.
    std::string verdict = R"("{\"ResponseCode\":1}")";
    LoopbackBackend backend([&](const auto&) { return LoopbackBackend::Envelope(verdict); });
    UseSettings(Settings(backend.Url()));
    JsonVariant::Map details;
    details.Set("player_info", JsonVariant::Text(R"({"level":3})"));
    details.Set("app_info", JsonVariant::Integer(7));
    std::vector<QFAnalyticsResponseCode> codes;
    QFNetAnalytics::ReportEvent("Figure_Opened", details, [&](auto c) { codes.push_back(c); });
    ASSERT_TRUE(PumpUntil([&] { return codes.size() == 1; }));
    // Response code 1 is a refusal: the callback hears of it, yet the event stays in the cache to
    // be sent again.
    EXPECT_EQ(codes[0], QFAnalyticsResponseCode::Forbidden);
    EXPECT_EQ(QFNetAnalytics::CachedCount(), 1u);

    const std::string body = backend.Requests().at(0).body;
    EXPECT_NE(body.find(R"("Name":"figure_opened")"), std::string::npos);
    // A text detail that holds JSON goes in as an object, not as a quoted string. The backslashes
    // are there because the event document travels as a string inside the body.
    EXPECT_NE(body.find(R"(\"custom_params\":{\"player_info\":{\"level\":3},\"app_info\":7})"), std::string::npos)
        << body;
    EXPECT_NE(body.find(R"(\"platform\":\"Android\",\"type\":\"custom\")"), std::string::npos);

    // The same again goes under the same hash; a confirmed one leaves the cache.
    verdict = R"("{\"ResponseCode\":0}")";
    QFNetAnalytics::TryReportCached();
    ASSERT_TRUE(PumpUntil([&] { return QFNetAnalytics::CachedCount() == 0; }));
    // Compares the lengths of the two bodies as a sign that the event was resent unchanged.
    EXPECT_EQ(backend.Requests().at(1).Header("Content-Length"), backend.Requests().at(0).Header("Content-Length"));
    // The saved copy must be emptied too, or a restart would bring the confirmed event back.
    EXPECT_EQ(engine::Preferences::GetString(QFNetAnalytics::CACHE_KEY), "{}");
}

TEST_F(BackendAnalytics, AFailedSendKeepsTheEventForAfterARestart) {
    LoopbackBackend backend([](const auto&) { return LoopbackBackend::Http(503, ""); });
    UseSettings(Settings(backend.Url()));
    std::optional<QFAnalyticsResponseCode> code;
    QFNetAnalytics::ReportEvent("shop", {}, [&](auto c) { code = c; });
    ASSERT_TRUE(PumpUntil([&] { return code.has_value(); }));
    EXPECT_EQ(*code, QFAnalyticsResponseCode::Failed);
    // Reset drops what is in memory, so the event counted next can come only from the saved
    // preferences.
    QFNetAnalytics::Reset();  // a restart
    EXPECT_EQ(QFNetAnalytics::CachedCount(), 1u);
}
