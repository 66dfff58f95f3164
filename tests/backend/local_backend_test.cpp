// The game's backend client against the local development backend and its shipped data file.
#include <mutex>
#include <optional>

#include "backend/events.hpp"
#include "backend/qf_config.hpp"
#include "backend/small_services.hpp"
#include "backend/user_id.hpp"
#include "backend_fixture.hpp"
#include "local_backend.hpp"

using namespace Quillfen::Networking;

// Each test gets its own peer, started from the shipped data file, so codes redeemed or accounts
// made in one test are unknown to the next.
class LocalPeer : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        UserIdentification::QFUserID::Reset();
        QFConfig::Reset();
        Events::QFEvents::Reset();
        TargetedOffers::QFTargetedOffers::Reset();
        // The peer calls this from its own threads while the test reads the list, so both sides
        // take the mutex.
        peer_.emplace(KNICKETS_LOCAL_DATA, [this](const std::string& line) {
            std::lock_guard lock(printedMutex_);
            printed_.push_back(line);
        });
        // Comes after the peer is started, because its address is read from the running peer.
        UseSettings(backend_test::Settings(peer_->Address(), 1, 10, int(CompressionMode::CompressAll)));
    }
    void TearDown() override {
        // Stopped here and not left to the destructor: peer_ is declared first and would be
        // destroyed last, after the mutex and the list that its callback uses.
        peer_.reset();
        UserIdentification::QFUserID::Reset();
        BackendTest::TearDown();
    }

    std::optional<LocalBackendThread> peer_;
    std::mutex printedMutex_;
    std::vector<std::string> printed_;
};

TEST_F(LocalPeer, AnswersEverythingTheGameAsks) {
    std::optional<bool> ready;
    UserIdentification::QFUserID::Initialize(UserIdentification::QFUserID::InitMode::RecoverOrCreateNew,
                                             [&](bool ok) { ready = ok; });
    ASSERT_TRUE(PumpUntil([&] { return ready.has_value(); }));
    EXPECT_TRUE(*ready);

    bool configured = false;
    QFConfig::GetConfig([&](const auto&) { configured = true; });
    ASSERT_TRUE(PumpUntil([&] { return configured; }));
    // The reset comes before the value is read, and no new fetch is started, so the announcement
    // has to come from what the first answer left saved.
    QFConfig::Reset();
    EXPECT_EQ(QFConfig::Config().TryGetValue<std::string>("announcementID", ""), "welcome-winter");

    std::vector<Events::QFEvent> events;
    bool gotEvents = false;
    Events::QFEvents::GetActiveEvents([&](const auto& list) {
        // Copied, because the checks below use the events after the callback has returned.
        events = list;
        gotEvents = true;
    });
    std::optional<size_t> offers;
    TargetedOffers::QFTargetedOffers::GetActiveOffers([&](const auto& list) { offers = list.size(); });
    ASSERT_TRUE(PumpUntil([&] { return gotEvents && offers; }));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_GT(Events::QFEvents::GetTimeRemaining(&events[0]).Ticks(), 0) << "the event is running";
    EXPECT_TRUE(events[0].TryGetValue<engine::DateTime>("contingency", {}).Ticks() > 0);
    EXPECT_EQ(*offers, 3u);  // gems, keys and a box of figures
    EXPECT_EQ(TargetedOffers::QFTargetedOffers::TryGetOffer("special_02")->TryGetValue<int>("amount", 0), 5);

    // One after the other: the peer answers on several threads.
    std::vector<std::optional<std::string>> errors;
    // The same code is sent twice to the same peer. Waiting for i answers keeps errors[0] the
    // first request's and errors[1] the second's.
    for (size_t i = 1; i <= 2; ++i) {
        ContentCodes::QFContentCodes::RequestContent("support42",
                                                     [&](const auto& e, const auto*) { errors.push_back(e); });
        ASSERT_TRUE(PumpUntil([&] { return errors.size() == i; }));
    }
    // No error text means the code was accepted.
    EXPECT_EQ(errors[0], std::nullopt);
    EXPECT_EQ(errors[1], "This code has already been redeemed.");
}

TEST_F(LocalPeer, TheSameDeviceFindsItsAccountAgain) {
    std::optional<bool> ready;
    UserIdentification::QFUserID::Initialize(UserIdentification::QFUserID::InitMode::RecoverOrCreateNew,
                                             [&](bool ok) { ready = ok; });
    ASSERT_TRUE(PumpUntil([&] { return ready.has_value(); }));
    // Copied as text before the reset below gives up the current user.
    const std::string first = *UserIdentification::QFUserID::CurrentUser()->userId;

    // A wiped save: only the device id is left to go by.
    UserIdentification::QFUserID::Reset();
    engine::Preferences::DeleteAll();
    ready.reset();
    // RecoverOnly, so that the account has to be one the peer already knows from this device and
    // not a fresh one.
    UserIdentification::QFUserID::Initialize(UserIdentification::QFUserID::InitMode::RecoverOnly,
                                             [&](bool ok) { ready = ok; });
    ASSERT_TRUE(PumpUntil([&] { return ready.has_value(); }));
    EXPECT_TRUE(*ready);
    EXPECT_EQ(UserIdentification::QFUserID::CurrentUser()->userId, first);
}

TEST_F(LocalPeer, TheNewsletterPrintsItsCodeInPlaceOfAMail) {
    // Builds the request by hand and posts it straight to the peer, then pumps frames until the
    // reply is in. Without a reply in time it returns an empty text, which matches none of the
    // expected answers.
    const auto post = [&](const std::string& action, const std::string& code) {
        const std::string body =
            R"({"$type":"QFShared.Core.QFNetMessage, QFShared","Body": {"$type": "QFShared.EmailRegistration.QFRequestEmailRegistration, QFShared","Action": ")" +
            action + R"(","Code": ")" + code + R"(","Email": "parent@pipwick.town","FirstName": "","LastName": ""}})";
        std::optional<std::string> reply;
        engine::Http::Post(peer_->Address() + "/users", std::vector<uint8_t>(body.begin(), body.end()),
                           {{"Content-Type", "application/json"}},
                           [&](const engine::HttpResponse& r) { reply = r.Text(); });
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda
        // returning a string cannot do.
        EXPECT_TRUE(PumpUntil([&] { return reply.has_value(); }));
        return reply.value_or("");
    };
    EXPECT_EQ(post("RegisterNewUser", ""), "1");
    EXPECT_EQ(post("RegisterNewUser", ""), "2") << "known already";
    EXPECT_EQ(post("SendVerificationEmail", ""), "1");
    std::string code;
    {
        // The inner block gives the lock back before the next post, since the peer needs it
        // whenever it prints a line.
        std::lock_guard lock(printedMutex_);
        ASSERT_EQ(printed_.size(), 1u);
        EXPECT_EQ(printed_[0].find("parent@"), std::string::npos) << "the address stays out of the output";
        // The code is the last word of the line: the text after the final space, so a line ending
        // in " 4821" gives "4821".
        code = printed_[0].substr(printed_[0].rfind(' ') + 1);
    }
    // A wrong code is answered with 0 and does not use up the real one, which is still accepted
    // next.
    EXPECT_EQ(post("ValidateEmail", "000000x"), "0");
    EXPECT_EQ(post("ValidateEmail", code), "1");
    EXPECT_EQ(post("MailChimpRegistrationCheck", ""), "1");
}
