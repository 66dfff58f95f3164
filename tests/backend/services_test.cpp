// Configuration, events, offers, codes and the connectivity probe, each against a loopback backend.
#include "backend/email_registration.hpp"
#include "backend/events.hpp"
#include "backend/qf_config.hpp"
#include "backend/small_services.hpp"
#include "backend_fixture.hpp"

using namespace Quillfen::Networking;
using backend_test::LoopbackBackend;
using backend_test::Settings;

namespace {

// Wraps JSON text as a JSON string literal, because the payload travels as text inside the
// envelope. Only quotes and backslashes are escaped, so {"a":1} becomes "{\"a\":1}"; text with raw
// line breaks or other control characters would give invalid JSON.
std::string Quote(const std::string& json) {
    std::string quoted = "\"";
    for (char c : json) quoted += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    return quoted + "\"";
}

// Written out by hand as the backend sends it, not by our own writer.
const std::string EVENT_LIST =
    R"({"$type":"System.Collections.Generic.List`1[[Quillfen.Networking.Events.QFEvent, QFNetShared]], mscorlib","$values":[)"
    R"({"$type":"Quillfen.Networking.Events.QFEvent, QFNetShared","id":3,"name":"Fair","start":"2026-12-01T00:00:00Z","end":"2027-01-01T00:00:00Z","leaderboardId":0,)"
    R"("data":{"$type":"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Object, mscorlib]], mscorlib","contingency":"2027-01-31T00:00:00Z","numEventQuests":5,"eventStore":"MiniGolf"},"isLocalTime":false},)"
    R"({"$type":"Quillfen.Networking.Events.QFEvent, QFNetShared","id":4,"name":"Fair","start":"2026-12-02T00:00:00Z","end":"2026-12-03T00:00:00Z","leaderboardId":-1,"data":null,"isLocalTime":true}]})";

}  // namespace

// The services under test are reached through static calls and keep their lists and maps between
// tests, so each test starts by resetting them, after the base fixture has set itself up.
class Services : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Events::QFEvents::Reset();
        TargetedOffers::QFTargetedOffers::Reset();
        QFConfig::Reset();
    }
};

TEST_F(Services, EventsReadFromTypedTextAndFailuresEmptyTheList) {
    bool fail = false;
    // The handler holds fail by reference, so one backend gives a good list first and a 500 once
    // the flag is turned.
    LoopbackBackend backend([&](const auto&) {
        return fail ? LoopbackBackend::Http(500, "") : LoopbackBackend::Envelope(Quote(EVENT_LIST));
    });
    UseSettings(Settings(backend.Url()));
    // The optional tells "no answer yet" from "answered with an empty list"; a plain count of 0
    // could not, and the second half of the test expects exactly 0.
    std::optional<size_t> got;
    Events::QFEvents::GetActiveEvents([&](const auto& list) { got = list.size(); });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    // The caller passes no look-ahead, yet the field must still be written, with 0, next to the
    // type name of the request.
    EXPECT_NE(
        backend.Requests().at(0).body.find(
            R"("body":{"$type":"Quillfen.Networking.Events.QFRequestActiveEvents, QFNetShared","lookAheadHours":0})"),
        std::string::npos);
    ASSERT_EQ(*got, 2u);
    // Both events are called "Fair". The one with id 3 comes first in the list and also starts
    // first, so either order gives this result.
    const auto* first = Events::QFEvents::TryGetFirstEvent("Fair");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 3);
    // Zero is a real leaderboard id: the event with leaderboardId 0 has one, and only the event
    // with -1 has none.
    EXPECT_TRUE(first->HasLeaderboard());
    EXPECT_EQ(Events::QFEvents::TryGetEvents("Fair").size(), 2u);
    EXPECT_FALSE(Events::QFEvents::TryGetEvent(4)->HasLeaderboard());
    // The data of event 4 is null, so asking for a key must answer false instead of failing on the
    // absent map.
    EXPECT_FALSE(Events::QFEvents::TryGetEvent(4)->HasData("contingency"));
    // The contingency reads as a date and as its text both.
    EXPECT_EQ(first->TryGetValue<engine::DateTime>("contingency", {}),
              engine::DateTime(2027, 1, 31, 0, 0, 0, engine::DateKind::Utc));
    // The text must come back character for character as it was sent. A reader that turned
    // date-like strings into dates while parsing would lose the original form here.
    EXPECT_EQ(first->TryGetValue<std::string>("contingency", ""), "2027-01-31T00:00:00Z");
    EXPECT_EQ(first->TryGetValue<int64_t>("numEventQuests", 0), 5);
    EXPECT_EQ(first->TryGetValue<std::string>("eventStore", ""), "MiniGolf");
    // An absent key hands back the default given by the caller, here -7, and a null event below
    // has zero time remaining.
    EXPECT_EQ(first->TryGetValue<int>("missing", -7), -7);
    EXPECT_EQ(Events::QFEvents::GetTimeRemaining(nullptr).Ticks(), 0);

    fail = true;
    // Without this reset the wait below would end at once on the 2 left by the first call, before
    // the failed request had answered.
    got.reset();
    Events::QFEvents::GetActiveEvents([&](const auto& list) { got = list.size(); });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    // A failed refresh still calls back, with an empty list, and drops the two events read
    // earlier, so the lookup by name finds nothing afterwards.
    EXPECT_EQ(*got, 0u);
    EXPECT_EQ(Events::QFEvents::TryGetFirstEvent("Fair"), nullptr);
}

// The element type named in the list's $type is not the event type, so the whole list is turned
// down even though its entry has a readable id. The caller still gets its callback, with a count
// of 0.
TEST_F(Services, AListOfAnotherTypeReadsAsNoEvent) {
    const std::string wrong =
        R"({"$type":"System.Collections.Generic.List`1[[Other.Thing, Other]], mscorlib","$values":[{"id":1}]})";
    LoopbackBackend backend([&](const auto&) { return LoopbackBackend::Envelope(Quote(wrong)); });
    UseSettings(Settings(backend.Url()));
    std::optional<size_t> got;
    Events::QFEvents::GetActiveEvents([&](const auto& list) { got = list.size(); });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, 0u);
}

// The reply mixes two ways of writing collections: userSegments is wrapped with $type and $values,
// while data and Filters come as a bare object and a bare array. Both must read, down to the
// filter, where Operator 2 becomes GreaterThan and AsOr stays true.
TEST_F(Services, OffersCarryTheirSegmentsIntact) {
    const std::string offers =
        R"({"$type":"System.Collections.Generic.List`1[[Quillfen.Networking.TargetedOffers.QFTargetedOffer, QFNetShared]], mscorlib","$values":[)"
        R"({"$type":"Quillfen.Networking.TargetedOffers.QFTargetedOffer, QFNetShared","name":"special_01","start":"2026-12-01T00:00:00Z","end":"2027-01-01T00:00:00Z",)"
        R"("data":{"amount":50,"friendlyID":"special_01"},"isLocalTime":false,"userSegments":{"$type":"System.Collections.Generic.List`1[[Quillfen.Networking.UserSegment.QFUserSegment, QFNetShared]], mscorlib","$values":[)"
        R"({"$type":"Quillfen.Networking.UserSegment.QFUserSegment, QFNetShared","Id":2,"Name":"Spenders","Filters":[{"Key":"gems","Type":0,"Value":"10","Operator":2,"AsOr":true}]}]}}]})";
    LoopbackBackend backend([&](const auto&) { return LoopbackBackend::Envelope(Quote(offers)); });
    UseSettings(Settings(backend.Url()));
    std::optional<size_t> got;
    TargetedOffers::QFTargetedOffers::GetActiveOffers([&](const auto& list) { got = list.size(); });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    ASSERT_EQ(*got, 1u);
    const auto* offer = TargetedOffers::QFTargetedOffers::TryGetOffer("special_01");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->TryGetValue<int>("amount", 0), 50);
    ASSERT_EQ(offer->userSegments.size(), 1u);
    ASSERT_EQ(offer->userSegments[0].Filters.size(), 1u);
    EXPECT_TRUE(offer->userSegments[0].Filters[0].AsOr);
    EXPECT_EQ(offer->userSegments[0].Filters[0].Operator, UserSegmentFilter::FilterOperator::GreaterThan);
    EXPECT_EQ(TargetedOffers::QFTargetedOffers::TryGetOffer("special_02"), nullptr);
}

// Follows the saved map over several launches, with QFConfig::Reset standing for a restart. A
// fetched map is saved at once but used only after the next Reset; the version saved with it
// decides what the next request asks for.
TEST_F(Services, ConfigurationAppliesFromTheNextLaunch) {
    // The text is nested: config is itself JSON text inside the outer object, and Quote wraps the
    // whole once more. The window is sent as the string "5000" and must still read as the int 5000
    // below.
    std::string payload =
        Quote(R"({"version":3,"config":"{\"announcementID\":\"a1\",\"trustworthyWindowMs\":\"5000\"}"})");
    LoopbackBackend backend([&](const auto&) { return LoopbackBackend::Envelope(payload); });
    UseSettings(Settings(backend.Url()));

    int calls = 0;
    // Starts as "unset" so that the empty string checked below can only come from the callback,
    // which finds no announcementID and gets the default.
    std::string seen = "unset";
    QFConfig::GetConfig([&](const QFConfig::ConfigData& c) {
        ++calls;
        seen = c.TryGetValue<std::string>("announcementID", "");
    });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    EXPECT_EQ(seen, "") << "this run keeps the map it started with";
    // With no map saved, the request gives its version as -1.
    EXPECT_NE(backend.Requests().at(0).body.find(R"("clientVersion":-1)"), std::string::npos);
    EXPECT_FALSE(QFNetTime::IsServerTimeTrustworthy()) << "no window in this run's map: -1";

    QFConfig::Reset();  // the next launch
    EXPECT_EQ(QFConfig::Config().TryGetValue<std::string>("announcementID", ""), "a1");
    EXPECT_EQ(QFConfig::Config().TryGetValue<int>("trustworthyWindowMs", -1), 5000);
    // The handler reads payload by reference, so from here the backend answers with a bare version
    // number in place of an object. That answer must leave the saved text as it was, which the
    // copy taken next is compared with.
    payload = Quote("3");  // nothing newer
    const std::string cached = engine::Preferences::GetString("QFNet_Config_Data");
    QFConfig::GetConfig([&](const auto&) { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls == 2; }));
    // The version 3 saved from the first answer is now sent, which lets the backend see that this
    // client is up to date.
    EXPECT_NE(backend.Requests().at(1).body.find(R"("clientVersion":3)"), std::string::npos);
    EXPECT_EQ(engine::Preferences::GetString("QFNet_Config_Data"), cached);

    // A map that does not read spoils no launch.
    engine::Preferences::SetString("QFNet_Config_Data", R"({"version":4,"config":"{\"a\":"})");
    // The text just saved is valid on the outside, but its inner config stops after {"a":. The
    // reset makes the next Config() read that text, and the outcome must be an empty map.
    QFConfig::Reset();
    EXPECT_TRUE(QFConfig::Config().data.Empty());

    // After an update the full map is asked for again.
    QFConfig::Reset();
    // This has to be set before GetConfig, which chooses the version to send. A saved app version
    // that differs from the running one makes it send -1, as on a first launch.
    engine::Preferences::SetString("QFNet_Config_Data_AppVersion", "0.9.0");
    QFConfig::GetConfig([&](const auto&) { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls == 3; }));
    EXPECT_NE(backend.Requests().at(2).body.find(R"("clientVersion":-1)"), std::string::npos);
}

// Codes reach the backend in upper case: "urSnow" must arrive as URSNOW and "bad" as BAD. A code
// sent as typed would match neither test in the handler and fall through to the 400.
TEST_F(Services, ContentCodesPassTheBackendsWordsOn) {
    LoopbackBackend backend([](const backend_test::RawRequest& r) {
        if (r.body.find(R"("code":"URSNOW")") != std::string::npos)
            return LoopbackBackend::Envelope(Quote(R"({"json":"{\"gems\":5}"})"));
        if (r.body.find(R"("code":"BAD")") != std::string::npos) return LoopbackBackend::Envelope(Quote("[1]"));
        return LoopbackBackend::Http(400, R"({"Message":"This code has already been redeemed."})");
    });
    UseSettings(Settings(backend.Url()));
    const struct {
        const char* typed;
        // Each case expects exactly one of the two: content when the code is accepted, otherwise
        // an error. The error is the backend's own message for the 400, and a fixed text when the
        // reply is an array, [1], where an object is needed.
        std::optional<std::string> error, content;
    } cases[] = {
        {"urSnow", std::nullopt, R"({"gems":5})"},
        {"OLD", "This code has already been redeemed.", std::nullopt},
        {"bad", "Failed to parse response.", std::nullopt},
    };
    for (const auto& c : cases) {
        bool done = false;
        ContentCodes::QFContentCodes::RequestContent(c.typed, [&](const auto& error, const auto* content) {
            done = true;
            EXPECT_EQ(error, c.error) << c.typed;
            // The content pointer is null when the request fails, so it is tested before json is
            // read.
            EXPECT_EQ(content ? content->json : std::nullopt, c.content) << c.typed;
        });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }
}

// The address check refuses two dots in a row and a domain without a dot. The message limit is
// inclusive: 1000 characters pass and 1001 do not.
TEST_F(Services, SupportChecksComeInOrder) {
    using Support::QFSupport;
    EXPECT_EQ(QFSupport::ValidateEmail("pip@pipwick.town"), QFSupport::Error::None);
    EXPECT_EQ(QFSupport::ValidateEmail("pip..x@pipwick.town"), QFSupport::Error::BadEmail);
    EXPECT_EQ(QFSupport::ValidateEmail("pip@localhost"), QFSupport::Error::BadEmail);
    EXPECT_EQ(QFSupport::ValidateMessage(std::string(1000, 'a')), QFSupport::Error::None);
    EXPECT_EQ(QFSupport::ValidateMessage(std::string(1001, 'a')), QFSupport::Error::BadMessage);
    std::optional<QFSupport::Error> result;
    // Address and message are both unusable here, yet the answer is NoUser, so the check for a
    // player comes before the others. The callback runs inside the call, which is why nothing is
    // pumped before the result is read.
    QFSupport::SendSupportRequest("not an address", "", [&](bool, QFSupport::Error e) { result = e; });
    EXPECT_EQ(result, QFSupport::Error::NoUser);
}

TEST_F(Services, TheProbeAnnouncesOnlyChanges) {
    bool up = true;
    // An empty reply makes the backend hang up without answering, which the probe must count as
    // being offline.
    LoopbackBackend backend([&](const auto&) { return up ? LoopbackBackend::Envelope("null") : std::string(); });
    UseSettings(Settings(backend.Url(), 1, 10, 0, 30));
    std::vector<bool> heard;
    Listen(QFConnect::onConnectedStateChanged(), [&](bool c) { heard.push_back(c); });
    const auto probes = [&] {
        int n = 0;
        for (const auto& r : backend.Requests()) n += r.Path() == "/connect";
        return n;
    };
    QFConnect::Init();
    // The last setting is the probe period of 30 seconds. At 60 frames a second that is 1800
    // frames, so stopping 5 short, at 1795, must find no probe sent.
    RunFrames(60 * 30 - 5);
    EXPECT_EQ(probes(), 0) << "the first probe waits one period";
    // The first result counts as a change even though it is a success, so listeners hear true
    // once.
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(backend.Requests().at(0).Path(), "/connect");
    QFConnect::TriggerConnectionCheck();
    // One announcement has been heard already, so that condition alone would end the wait at once.
    // The second probe must have arrived and no request may be active, which shows that a repeated
    // success was handled without a second announcement.
    ASSERT_TRUE(PumpUntil([&] { return probes() == 2 && heard.size() == 1 && QFNet::ActiveRequestCount() == 0; }));
    up = false;
    QFConnect::TriggerConnectionCheck();
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The two kinds of callback differ on failure: the status check stays silent, while the
// verification calls back with false. A caller of CheckEmailStatus therefore cannot rely on the
// callback to learn that the request has ended.
TEST_F(Services, EmailRegistrationReportsStatusOnlyOnSuccess) {
    using namespace EmailRegistration;
    bool fail = false;
    LoopbackBackend backend([&](const auto&) {
        return fail ? LoopbackBackend::Http(400, R"({"Message":"Invalid email address."})")
                    : LoopbackBackend::Envelope(Quote("2"));
    });
    UseSettings(Settings(backend.Url()));
    std::optional<EmailStatus> status;
    QFEmailRegistration::CheckEmailStatus("pip@pipwick.town", [&](EmailStatus s) { status = s; });
    // No callback is given, so the test can follow this request only through the backend's count
    // and the number of active requests.
    QFEmailRegistration::RegisterEmail("pip@pipwick.town", "", "", true, nullptr);
    ASSERT_TRUE(
        PumpUntil([&] { return status.has_value() && backend.Count() == 2 && QFNet::ActiveRequestCount() == 0; }));
    EXPECT_EQ(*status, EmailStatus::Verified);
    // Empty names are written as empty strings, neither left out nor turned into null.
    EXPECT_NE(
        backend.Requests().at(1).body.find(
            R"({"$type":"Quillfen.Networking.EmailRegistration.QFRequestRegisterEmail, QFNetShared","email":"pip@pipwick.town","firstName":"","lastName":"","verify":true})"),
        std::string::npos);

    fail = true;
    status.reset();
    std::optional<bool> verified;
    QFEmailRegistration::CheckEmailStatus("pip@pipwick.town", [&](EmailStatus s) { status = s; });
    QFEmailRegistration::VerifyEmail("pip@pipwick.town", "123456", [&](bool ok) { verified = ok; });
    ASSERT_TRUE(PumpUntil([&] { return verified.has_value() && QFNet::ActiveRequestCount() == 0; }));
    // A status callback that must not come cannot be waited for, so a few more frames give a late
    // one the chance to show itself before the check.
    RunFrames(3);
    EXPECT_FALSE(*verified);
    EXPECT_FALSE(status.has_value());

    // This message belongs to the QFShared family, with its own type names and capitalised keys.
    // Fields that were never set are written as null, and the action is written as its number, 3.
    QFShared::EmailRegistration::QFRequestEmailRegistration subscribe;
    subscribe.Action = QFShared::RequestAction::SubscribeUser;
    EXPECT_EQ(
        QFShared::Core::QFNetMessage::Write(subscribe),
        R"({"$type":"QFShared.Core.QFNetMessage, QFShared","body":{"$type":"QFShared.EmailRegistration.QFRequestEmailRegistration, QFShared","Action":3,"Code":null,"Email":null,"FirstName":null,"LastName":null}})");
}
