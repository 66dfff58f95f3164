// Leaderboards: how replies are read, sorted and answered.
#include "backend/leaderboards.hpp"
#include "backend_fixture.hpp"

using namespace Quillfen::Networking;
using backend_test::LoopbackBackend;
using backend_test::Settings;

namespace {
// The scores 10, 30, 20 are in neither rising nor falling order, so a list passed on unsorted
// fails whichever way it should run. This list is wrapped in a type tag with "$values"; the team
// rows are a bare array, and both forms must be readable.
const std::string ROWS =
    R"("{\"$type\":\"System.Collections.Generic.List`1[[Quillfen.Networking.Leaderboard.QFLeaderboardRow, QFNetShared]], mscorlib\",\"$values\":[{\"score\":10},{\"score\":30},{\"score\":20}]}")";
const std::string TEAM_ROWS =
    R"("[{\"score\":10,\"teamId\":1},{\"score\":30,\"teamId\":3},{\"score\":20,\"teamId\":2}]")";
// Two names differ only in case and the third board has none, so the search has to ignore case,
// take the first match and get past a missing name.
const std::string BOARDS = R"("[{\"id\":1,\"name\":\"Winter\"},{\"id\":2,\"name\":\"winter\"},{\"id\":3}]")";
}  // namespace

class Boards : public BackendTest {};

TEST_F(Boards, RowsComeSortedAsEachBoardHasThem) {
    // Requests are told apart by their text: action 3 gets the list of boards and action 0 the
    // word True. A request that matches no test gets the player rows.
    LoopbackBackend backend([](const backend_test::RawRequest& r) {
        if (r.body.find("QFRequestTeamLeaderboard") != std::string::npos) return LoopbackBackend::Envelope(TEAM_ROWS);
        if (r.body.find(R"("action":3)") != std::string::npos) return LoopbackBackend::Envelope(BOARDS);
        if (r.body.find(R"("action":0)") != std::string::npos) return LoopbackBackend::Envelope(R"("True")");
        if (r.body.find("QFRequestGlobalLeaderboard") != std::string::npos) return LoopbackBackend::Http(500, "");
        return LoopbackBackend::Envelope(ROWS);
    });
    UseSettings(Settings(backend.Url()));
    std::vector<int64_t> players, teams;
    QFLeaderboards::GetLeaderboard(1, [&](const auto* rows) {
        for (const auto& r : *rows) players.push_back(r.score);
    });
    QFLeaderboards::GetTeamsLeaderboard(1, [&](const auto* rows) {
        for (const auto& r : *rows) teams.push_back(r.score);
    });
    std::optional<bool> joined;
    QFLeaderboards::JoinLeaderboard(1, [&](bool ok) { joined = ok; });
    std::optional<int> found;
    // A missing board becomes -1, so that "not found" differs from "not answered yet".
    QFLeaderboards::FindLeaderboard("WINTER", [&](const auto* b) { found = b ? b->id : -1; });
    // Starts as true, so only a callback that was handed null can turn it false.
    bool global = true, globalCalled = false;
    QFLeaderboards::GetGlobalLeaderboard("all", "en", [&](const auto* g) {
        globalCalled = true;
        global = g != nullptr;
    });
    // Five requests are under way at once and may finish in any order. The callbacks write to
    // locals of this test, so it waits for all of them before checking.
    ASSERT_TRUE(PumpUntil([&] { return players.size() == 3 && teams.size() == 3 && joined && found && globalCalled; }));
    // Players come highest first but teams lowest first, from the same three scores.
    EXPECT_EQ(players, (std::vector<int64_t>{30, 20, 10}));
    EXPECT_EQ(teams, (std::vector<int64_t>{10, 20, 30}));
    EXPECT_TRUE(*joined);
    EXPECT_EQ(*found, 1);
    EXPECT_FALSE(global);
}

TEST_F(Boards, AnEmptyListPayloadAnswersNull) {
    LoopbackBackend backend([](const auto&) { return LoopbackBackend::Envelope("null"); });
    UseSettings(Settings(backend.Url()));
    // Starts as false, so an empty list in place of a null pointer would fail the test.
    bool called = false, empty = false;
    QFLeaderboards::LeaderboardRowsDelegate done = [&](const auto* rows) {
        called = true;
        empty = rows == nullptr;
    };
    QFLeaderboards::GetFriendsLeaderboard(1, {"a", "b"}, done);
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    EXPECT_TRUE(empty);
    // The friends' ids go out as a typed list, in the order they were given.
    EXPECT_NE(
        backend.Requests()[0].body.find(
            R"("leaderboardId":1,"friendsUserIds":{"$type":"System.Collections.Generic.List`1[[System.String, mscorlib]], mscorlib","$values":["a","b"]})"),
        std::string::npos);
}
