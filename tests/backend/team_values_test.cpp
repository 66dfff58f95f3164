// Team values read back from the last fetched team, and donations.
#include "backend/teams.hpp"
#include "backend_fixture.hpp"

using namespace Quillfen::Networking;
using backend_test::LoopbackBackend;
using backend_test::Settings;

namespace {
// The stored values are the same whoever the members are: 3 for A and 4 for B, under keys built as
// user, category and key. Passing other members gives a team whose values and members do not
// match.
QFTeams::QFTeam TeamOf(std::vector<std::string> members) {
    QFTeams::QFTeam team;
    for (const auto& id : members) {
        Teams::QFTeamMember member;
        member.user = UserIdentification::QFUser{};
        member.user->userId = id;
        member.status = Teams::MembershipStatus::Member;
        team.teamMembers.push_back(member);
    }
    team.teamData.emplace();
    team.teamData->SetInt("A_gems_today", 3);
    team.teamData->SetInt("B_gems_today", 4);
    return team;
}
}  // namespace

class TeamValues : public BackendTest {
protected:
    void TearDown() override {
        // The team is static state, so it is dropped here, or the next test would find one already
        // fetched.
        QFTeams::Reset();
        BackendTest::TearDown();
    }
};

TEST_F(TeamValues, TotalsOverStoredKeysOrCurrentMembers) {
    EXPECT_EQ(QFTeams::GetTeamValue("gems", "today", "A", -1), -1) << "no team fetched yet";
    QFTeams::SetUserTeam(TeamOf({"A", "B"}));
    EXPECT_EQ(QFTeams::GetTeamTotal("gems", "today", 0, false), 7);
    const auto all = QFTeams::GetAllValues("gems", "today", 0, false);
    EXPECT_EQ(*all.Find("A"), 3);
    EXPECT_EQ(*all.Find("B"), 4);

    QFTeams::SetUserTeam(TeamOf({"A", "C"}));  // B left, C has no value yet
    // With true, the total runs over current members and fills gaps with the default: 3 for A plus
    // 10 for C is 13. With false, it adds what is stored, 3 + 4 = 7, and the default plays no
    // part.
    EXPECT_EQ(QFTeams::GetTeamTotal("gems", "today", 10, true), 13);
    EXPECT_EQ(QFTeams::GetTeamTotal("gems", "today", 10, false), 7);
}

TEST_F(TeamValues, LongKeysSendNothingAndDonationFailuresAnswerEmpty) {
    bool fail = false;
    LoopbackBackend backend(
        [&](const auto&) { return fail ? LoopbackBackend::Http(500, "") : LoopbackBackend::Envelope(R"("TRUE")"); });
    UseSettings(Settings(backend.Url()));
    // A key may have 64 characters but not 65, and one key that is too long stops the whole batch.
    // Only the two calls below reach the backend, so the valid first entry is not sent either.
    QFTeams::SetTeamValues({{"gems", std::string(64, 'k'), "1", UserData::ValueTypes::Int},
                            {"gems", std::string(65, 'k'), "1", UserData::ValueTypes::Int}});
    QFTeams::SetTeamValue("gems", "today", 1.5f);
    std::optional<bool> collected;
    // The backend answers "TRUE" in capitals and this still counts as success, unlike leaving a
    // team, where the case matters.
    QFTeams::CollectedDonatedItems({1, 2}, [&](bool ok) { collected = ok; });
    ASSERT_TRUE(PumpUntil([&] { return collected.has_value() && QFNet::ActiveRequestCount() == 0; }));
    EXPECT_TRUE(*collected);
    ASSERT_EQ(backend.Count(), 2) << "the long key sent nothing";
    EXPECT_NE(backend.Requests()[0].body.find(R"("category":"gems","key":"today","value":"1.5","type":1)"),
              std::string::npos);

    fail = true;
    std::optional<size_t> requests;
    // A failed request answers with an empty list, so the caller cannot tell it from a team
    // without requests.
    QFTeams::GetDonationRequests([&](const auto& list) { requests = list.size(); });
    ASSERT_TRUE(PumpUntil([&] { return requests.has_value(); }));
    EXPECT_EQ(*requests, 0u);
}
