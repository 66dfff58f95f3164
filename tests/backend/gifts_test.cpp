// Gifts: what is sent, and the saved collection and pending removals around each answer.
#include "backend/gifts.hpp"
#include "backend/user_id.hpp"
#include "backend_fixture.hpp"

using namespace Quillfen::Networking;
using backend_test::LoopbackBackend;
using backend_test::Settings;

namespace {
// The payload is JSON inside a JSON string, hence the two layers of escaping. Three distinct ids
// show which gifts a removal hides and that the others keep their order.
const std::string COLLECTION =
    R"("{\"sent\":[],\"received\":[{\"id\":1,\"json\":\"a\"},{\"id\":2,\"json\":\"b\"},{\"id\":3,\"json\":\"c\"}]}")";

// Takes the ids in the collection's own order, so a comparison also catches a reordered or
// repeated gift.
std::vector<int> ReceivedIds(const QFGiftCollection& gifts) {
    std::vector<int> ids;
    for (const auto& g : gifts.received) ids.push_back(g.id);
    return ids;
}
}  // namespace

class Gifts : public BackendTest {
protected:
    // The identity is held behind static calls and would outlive a test, so it is cleared both
    // before and after each one.
    void SetUp() override {
        BackendTest::SetUp();
        UserIdentification::QFUserID::Reset();
    }
    void TearDown() override {
        UserIdentification::QFUserID::Reset();
        BackendTest::TearDown();
    }
    // Needs settings that already point at a backend answering the user request. It pumps frames
    // until the identity has called back, so requests made afterwards have a user.
    void SignIn() {
        std::optional<bool> ok;
        UserIdentification::QFUserID::Initialize(UserIdentification::QFUserID::InitMode::RecoverOnly,
                                                 [&](bool r) { ok = r; });
        ASSERT_TRUE(PumpUntil([&] { return ok.has_value(); }));
        ASSERT_TRUE(*ok);
    }
};

TEST_F(Gifts, SendsAnArrayOfGiftsOrNothingAtAll) {
    LoopbackBackend backend([](const auto&) { return LoopbackBackend::Envelope("null"); });
    UseSettings(Settings(backend.Url()));
    QFRequestSendGifts::Gift good{
        "{}", UserIdentification::QFIdentifier{UserIdentification::UserDataSyncServiceIdType::User, "u2", "u2"}};
    // Same target as the good gift, so the empty json text is the only thing that can spoil the
    // batch.
    QFRequestSendGifts::Gift empty{"", good.targetUser};
    std::optional<bool> result;
    QFGifts::SendGifts({good, empty}, [&](bool ok) { result = ok; });
    // No frame has run yet, so the refusal is given inside the call itself. One bad gift turns
    // down the whole batch, the good one included.
    EXPECT_EQ(result, false);
    QFGifts::SendGifts({}, nullptr);  // no callback is fine
    result.reset();
    QFGifts::SendGift(good, [&](bool ok) { result = ok; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    // Only the last call reached the server: neither the mixed batch nor the empty list made a
    // request.
    ASSERT_EQ(backend.Count(), 1);
    // The array carries its own type tag and keeps its items under "$values", and the User id type
    // is written as the number 4.
    EXPECT_NE(
        backend.Requests()[0].body.find(
            R"("body":{"$type":"Quillfen.Networking.QFRequestSendGifts, QFNetShared","gifts":{"$type":"Quillfen.Networking.QFRequestSendGifts+Gift[], QFNetShared","$values":[{"$type":"Quillfen.Networking.QFRequestSendGifts+Gift, QFNetShared","json":"{}","targetUser":{"$type":"Quillfen.Networking.UserIdentification.QFIdentifier, QFNetShared","type":4,"id":"u2","userId":"u2"}}]}})"),
        std::string::npos);
}

TEST_F(Gifts, RemovedGiftsStayHiddenUntilTheServerConfirms) {
    // The backend captures this by reference, so assigning it later changes the next removal's
    // answer without a new server.
    std::string removeReply = LoopbackBackend::Http(503, "");
    LoopbackBackend backend([&](const backend_test::RawRequest& r) {
        // Requests are told apart by the type name in their body; whatever matches neither name
        // gets the full collection, which still lists gifts the client has asked to remove.
        if (r.body.find("QFRequestUser") != std::string::npos)
            return LoopbackBackend::Envelope(R"("{\"userId\":\"me\"}")");
        if (r.body.find("QFRequestRemoveGifts") != std::string::npos) return removeReply;
        return LoopbackBackend::Envelope(COLLECTION);
    });
    UseSettings(Settings(backend.Url()));
    SignIn();
    std::optional<QFGiftCollection> got;
    QFGifts::GetGifts(false, [&](const auto& g) { got = g; });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(ReceivedIds(*got), (std::vector<int>{1, 2, 3}));

    std::optional<bool> removed;
    // The repeated id is pending only once: {2, 2} leaves {2}.
    QFGifts::RemoveGifts({2, 2}, [&](bool ok) { removed = ok; });
    EXPECT_EQ(ReceivedIds(QFGifts::GetCachedGifts()), (std::vector<int>{1, 3})) << "hidden at once";
    EXPECT_EQ(QFGifts::GetCachedRemovalIds(), (std::vector<int>{2}));
    ASSERT_TRUE(PumpUntil([&] { return removed.has_value(); }));
    // The 503 is reported as a failure, yet id 2 stays pending, so the next answer still leaves it
    // out.
    EXPECT_FALSE(*removed);

    got.reset();
    QFGifts::GetGifts(false, [&](const auto& g) { got = g; });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(ReceivedIds(*got), (std::vector<int>{1, 3}));

    // The server confirms only some: the rest stay pending.
    removeReply = LoopbackBackend::Envelope(R"("[3]")");
    removed.reset();
    // Id 2 is still pending from the failed call. Adding 3 and 1 and then confirming 3 leaves {2,
    // 1}, in the order they were asked for. A partial confirmation still counts as success.
    QFGifts::RemoveGifts({3, 1}, [&](bool ok) { removed = ok; });
    ASSERT_TRUE(PumpUntil([&] { return removed.has_value(); }));
    EXPECT_TRUE(*removed);
    EXPECT_EQ(QFGifts::GetCachedRemovalIds(), (std::vector<int>{2, 1}));

    got.reset();
    // Once this call has answered nothing is pending any more, though the last removal reply
    // confirmed only 3.
    QFGifts::GetGifts(true, [&](const auto& g) { got = g; });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(QFGifts::GetCachedRemovalIds().empty());
}

TEST_F(Gifts, WithoutAUserTheSavedCollectionAnswers) {
    // The saved form is plain JSON with one layer, unlike the reply above, and a gift without its
    // json member can still be read.
    engine::Preferences::SetString(QFGifts::CACHED_GIFTS_KEY, R"({"sent":[],"received":[{"id":9}]})");
    std::optional<QFGiftCollection> got;
    QFGifts::GetGifts(false, [&](const auto& g) { got = g; });
    // Checked without pumping a frame: with nobody signed in, the callback runs before GetGifts
    // returns.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(ReceivedIds(*got), (std::vector<int>{9}));
}
