// Teams: what needs a player, and how each answer reaches the caller.
#include "backend/teams.hpp"
#include "backend/user_id.hpp"
#include "backend_fixture.hpp"

using namespace Quillfen::Networking;
using backend_test::LoopbackBackend;
using backend_test::Settings;

// Player and team are static, so both are cleared before each test. A test that needs a player has
// to sign in by itself.
class TeamsTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        UserIdentification::QFUserID::Reset();
        QFTeams::Reset();
    }
    void TearDown() override {
        UserIdentification::QFUserID::Reset();
        BackendTest::TearDown();
    }
};

TEST_F(TeamsTest, WithoutAPlayerOnlyOtherTeamsCanBeAskedFor) {
    LoopbackBackend backend([](const auto&) { return LoopbackBackend::Envelope(R"("{\"id\":5,\"name\":\"Pips\"}")"); });
    UseSettings(Settings(backend.Url()));
    std::vector<std::optional<std::string>> answers;
    // Without a player these calls answer with NO_USER before they return, so the answers are
    // compared without pumping any frames.
    QFTeams::EditTeam("n", "b", 0, true, "en", [&](const auto& e) { answers.push_back(e); });
    QFTeams::ChangeMemberStatus("u", Teams::MembershipStatus::Member, [&](const auto& e) { answers.push_back(e); });
    // A refusal must not read as success.
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{QFTeams::NO_USER, QFTeams::NO_USER}));
    // Starts as true so that false proves the callback ran and was given null. The id -1 asks for
    // the player's own team, which needs a player, so nothing is sent.
    bool mine = true;
    QFTeams::GetTeamInfo(-1, std::nullopt, [&](const auto* t) { mine = t != nullptr; });
    EXPECT_FALSE(mine);
    EXPECT_EQ(backend.Count(), 0);

    std::string name;
    // A null team is recorded as the word "null", which ends the wait too and then fails the
    // comparison, instead of leaving the test to time out.
    QFTeams::GetTeamInfo(5, std::vector<std::string>{"gems"}, [&](const auto* t) { name = t ? *t->name : "null"; });
    ASSERT_TRUE(PumpUntil([&] { return !name.empty(); }));
    EXPECT_EQ(name, "Pips");
    EXPECT_NE(
        backend.Requests()[0].body.find(
            R"("body":{"$type":"Quillfen.Networking.Teams.QFRequestTeamInfo, QFNetShared","teamId":5,"prefCategories":{"$type":"System.Collections.Generic.List`1[[System.String, mscorlib]], mscorlib","$values":["gems"]}})"),
        std::string::npos);
}

TEST_F(TeamsTest, AnswersOfAPlayerInATeam) {
    std::string leave = R"("True")";
    // Replies are chosen by the type name found in the body, then by teamId -1, which marks a
    // request for the player's own team. The leave text is read by reference, so the test can
    // change that answer between two calls.
    LoopbackBackend backend([&](const backend_test::RawRequest& r) {
        if (r.body.find("QFRequestUser") != std::string::npos)
            return LoopbackBackend::Envelope(R"("{\"userId\":\"me\"}")");
        if (r.body.find("QFRequestJoinTeam") != std::string::npos)
            return LoopbackBackend::Http(400, R"({"Message":"Team already full."})");
        if (r.body.find("QFRequestLeaveTeam") != std::string::npos) return LoopbackBackend::Envelope(leave);
        if (r.body.find(R"("teamId":-1)") != std::string::npos)
            return LoopbackBackend::Envelope(
                R"("{\"id\":9,\"name\":\"Mine\",\"teamData\":{\"integers\":{\"gems\":4}}}")");
        return LoopbackBackend::Envelope("null");
    });
    UseSettings(Settings(backend.Url()));
    std::optional<bool> signedIn;
    // Signing in has to come first, because the team calls below are refused while there is no
    // player.
    UserIdentification::QFUserID::Initialize(UserIdentification::QFUserID::InitMode::RecoverOnly,
                                             [&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(PumpUntil([&] { return signedIn.has_value(); }));

    std::optional<std::string> reason;
    // The message of the 400 reaches the caller as the reason of a result object. The word "null"
    // would show that no object came at all.
    QFTeams::JoinTeam(3, [&](const auto* r) { reason = r ? r->reason.value_or("") : "null"; });
    ASSERT_TRUE(PumpUntil([&] { return reason.has_value(); }));
    EXPECT_EQ(reason, "Team already full.");

    bool got = false;
    // Besides calling back, this stores the team that UserTeam() returns, which the leave calls
    // below either keep or clear. Its data holds the single integer gems, hence a total of 1.
    QFTeams::GetMyTeam([&](const auto*) { got = true; }, std::nullopt);
    ASSERT_TRUE(PumpUntil([&] { return got; }));
    ASSERT_NE(QFTeams::UserTeam(), nullptr);
    EXPECT_EQ(QFTeams::UserTeam()->teamData->TotalPrefs(), 1);

    std::vector<std::optional<std::string>> outcomes;
    // The backend says "True" with a capital here, which reads as "Unknown error" and leaves the
    // stored team in place. Only the second call, answered "true", gives "Left Team" and clears
    // it.
    QFTeams::LeaveTeam([&](const auto& o) { outcomes.push_back(o); });
    ASSERT_TRUE(PumpUntil([&] { return outcomes.size() == 1; }));
    EXPECT_NE(QFTeams::UserTeam(), nullptr) << "only an exact \"true\" means the player left";
    leave = R"("true")";
    QFTeams::LeaveTeam([&](const auto& o) { outcomes.push_back(o); });
    ASSERT_TRUE(PumpUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes, (std::vector<std::optional<std::string>>{"Unknown error", "Left Team"}));
    EXPECT_EQ(QFTeams::UserTeam(), nullptr);
}

TEST(UserDataCollection, WritesItsTotalAndKeepsAKeyInOneMap) {
    UserData::QFUserDataCollection values;
    values.SetInt("gems", 3);
    // Setting the same key with another type takes it out of the integers, so it counts once: one
    // float and one string make the total 2.
    values.SetString("gems", "three");
    values.SetFloat("speed", 1.5f);
    EXPECT_EQ(ToJson(values, JsonMode::Plain),
              R"({"integers":{},"floats":{"speed":1.5},"strings":{"gems":"three"},"TotalPrefs":2})");
    UserData::QFUserDataCollection read;
    // The total sent in the text, 99, is ignored on reading; it is counted again from the single
    // integer.
    ASSERT_TRUE(FromJson(R"({"integers":{"a":1},"TotalPrefs":99})", read));
    EXPECT_EQ(read.TotalPrefs(), 1);
}
