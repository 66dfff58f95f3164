/*
 * Turns each leaderboard operation into a post to one of three endpoints and its reply into a
 * callback argument. PostYesNo serves joins, join checks and score submissions, PostList serves
 * everything that returns rows or boards, and the global board handles its own single-object
 * reply. Errors and unreadable replies are logged and reach the callback as false or null. Nothing
 * is stored between calls, and the pointers given to callbacks refer to locals of the reply
 * handler, so a callback must copy what it wants to keep.
 */
#include "backend/leaderboards.hpp"

#include <algorithm>
#include <cctype>

#include "backend/net_log.hpp"

namespace Quillfen::Networking {

using namespace Leaderboard;
using Teams::QFTeamLeaderboardRow;

namespace {
constexpr const char* PLAYER_BOARDS = "leaderboard";
constexpr const char* TEAM_BOARDS = "teamleaderboard";
constexpr const char* GLOBAL_BOARD = "globalleaderboard";

// The order PostList puts rows in before handing them over; AsReceived leaves the server's order.
enum class Order { AsReceived, HighestFirst, LowestFirst };

LoggingMode BoardsMode() {
    return QFNetLogSettings::Instance().Leaderboards();
}

std::string LowerCase(std::string text) {
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The text null is tested separately because it is valid JSON that holds no record.
bool IsNothing(const QFNet::Response& r) {
    return !r.json || r.json->empty() || *r.json == "null";
}

/// A yes-or-no reply: the payload "true" in any letter case.
void PostYesNo(const char* endpoint, const QFRequestBody& body, const char* failure, SuccessFailDelegate callback) {
    // The handler keeps failure as a bare pointer until the reply comes, so callers must pass a
    // string literal or other text that lives as long.
    QFNet::SendPostRequest(endpoint, {}, body, [failure, callback](const QFNet::Response& r) {
        if (r.IsError()) QFNetLog::Error(failure + *r.error, BoardsMode());
        // False covers both a failed request and any payload other than true, so callers cannot
        // tell the two apart. "True" passes; "1" or a quoted "true" does not.
        if (callback) callback(!r.IsError() && r.json && LowerCase(*r.json) == "true");
    });
}

/// A list reply, read with type names and sorted by score when asked.
template <class Row>
void PostList(const char* endpoint, const QFRequestBody& body, const char* failure, const char* unreadable, Order order,
              std::function<void(const std::vector<Row>*)> callback) {
    // As in PostYesNo, both message pointers are kept until the reply and must outlive it; the
    // request is sent even if callback is empty.
    QFNet::SendPostRequest(endpoint, {}, body, [failure, unreadable, order, callback](const QFNet::Response& r) {
        if (r.IsError()) {
            QFNetLog::Error(failure + *r.error, BoardsMode());
            if (callback) callback(nullptr);
            return;
        }
        std::vector<Row> rows;
        // IsNothing has to come first, as it guards the dereference of r.json. An empty JSON list
        // is not nothing: it reaches the callback as a non-null pointer to zero rows.
        if (IsNothing(r) || !FromJson(*r.json, rows, JsonMode::Typed)) {
            QFNetLog::Error(unreadable + r.json.value_or(""), BoardsMode());
            if (callback) callback(nullptr);
            return;
        }
        // Row types without a score member compile without the sorting code, so one template
        // serves both boards and rows. std::sort is not stable, so rows with equal scores may
        // change places.
        if constexpr (requires(Row row) { row.score; }) {
            if (order == Order::HighestFirst)
                std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
            if (order == Order::LowestFirst)
                std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score < b.score; });
        }
        // The rows die when this handler returns, so the pointer is good only during the callback.
        if (callback) callback(&rows);
    });
}

// The defaults let each action name only the fields it uses; the others go out as 0.
QFRequestLeaderboard Request(LeaderboardRequestType action, int leaderboardId = 0, int64_t score = 0,
                             int associatedEventId = 0) {
    QFRequestLeaderboard request;
    request.action = action;
    request.leaderboardId = leaderboardId;
    request.score = score;
    request.associatedEventId = associatedEventId;
    return request;
}

QFRequestFriendsLeaderboard Friends(int leaderboardId, const std::vector<std::string>& friendUserIds) {
    QFRequestFriendsLeaderboard request;
    request.leaderboardId = leaderboardId;
    request.friendsUserIds = friendUserIds;
    return request;
}
}  // namespace

void QFLeaderboards::GetActiveLeaderboards(LeaderboardListDelegate callback) {
    PostList<QFLeaderboard>(PLAYER_BOARDS, Request(LeaderboardRequestType::GetActive),
                            "Error obtaining active leaderboards: ", "Error parsing leaderboards data: ",
                            Order::AsReceived, std::move(callback));
}

// Fetches the full active list on every call and searches it here. A failed fetch and a name
// without a match both answer null.
void QFLeaderboards::FindLeaderboard(const std::string& name, LeaderboardDelegate callback) {
    GetActiveLeaderboards([name, callback](const std::vector<QFLeaderboard>* boards) {
        if (!callback) return;
        // Boards without a name are skipped. Returning on the first match keeps the callback from
        // running a second time with null below.
        if (boards)
            for (const auto& board : *boards)
                if (board.name && LowerCase(*board.name) == LowerCase(name)) return callback(&board);
        callback(nullptr);
    });
}

void QFLeaderboards::JoinLeaderboard(int leaderboardId, SuccessFailDelegate callback) {
    PostYesNo(PLAYER_BOARDS, Request(LeaderboardRequestType::Join, leaderboardId),
              "Error joining leaderboard: ", std::move(callback));
}

// A false answer can mean not joined or a failed request, so it alone does not prove the player is
// absent from the board.
void QFLeaderboards::CheckIfJoined(int leaderboardId, SuccessFailDelegate callback) {
    PostYesNo(PLAYER_BOARDS, Request(LeaderboardRequestType::JoinCheck, leaderboardId),
              "Error checking leaderboard: ", std::move(callback));
}

void QFLeaderboards::SubmitLeaderboardScore(int leaderboardId, int64_t score, int associatedEventId,
                                            SuccessFailDelegate callback) {
    PostYesNo(PLAYER_BOARDS, Request(LeaderboardRequestType::SubmitScore, leaderboardId, score, associatedEventId),
              "Error submitting leaderboard score: ", std::move(callback));
}

void QFLeaderboards::GetLeaderboard(int leaderboardId, LeaderboardRowsDelegate callback) {
    PostList<QFLeaderboardRow>(PLAYER_BOARDS, Request(LeaderboardRequestType::GetRows, leaderboardId),
                               "Error obtaining leaderboard data: ", "Error parsing leaderboard data: ",
                               Order::HighestFirst, std::move(callback));
}

// The two overloads differ only in the callback's row type, which also selects the player or the
// team endpoint. Passing a literal nullptr is ambiguous between them.
void QFLeaderboards::GetFriendsLeaderboard(int leaderboardId, const std::vector<std::string>& friendUserIds,
                                           LeaderboardRowsDelegate callback) {
    PostList<QFLeaderboardRow>(PLAYER_BOARDS, Friends(leaderboardId, friendUserIds),
                               "Error obtaining friends leaderboard data: ", "Error parsing friends leaderboard data: ",
                               Order::HighestFirst, std::move(callback));
}

void QFLeaderboards::GetFriendsLeaderboard(int leaderboardId, const std::vector<std::string>& friendUserIds,
                                           TeamLeaderboardRowsDelegate callback) {
    // Sorted highest first like the players' friends board, whereas GetTeamsLeaderboard delivers
    // the same row type lowest first.
    PostList<QFTeamLeaderboardRow>(
        TEAM_BOARDS, Friends(leaderboardId, friendUserIds),
        "Error obtaining friends leaderboard data: ", "Error parsing friends leaderboard data: ", Order::HighestFirst,
        std::move(callback));
}

void QFLeaderboards::GetGlobalLeaderboard(const std::string& leaderboardName, const std::string& locale,
                                          GlobalLeaderboardDelegate callback) {
    QFRequestGlobalLeaderboard request;
    request.leaderboardName = leaderboardName;
    request.locale = locale;
    QFNet::SendPostRequest(GLOBAL_BOARD, {}, request, [callback](const QFNet::Response& r) {
        if (r.IsError()) {
            QFNetLog::Error("Error obtaining global leaderboard data: " + *r.error, BoardsMode());
            if (callback) callback(nullptr);
            return;
        }
        GlobalLeaderboardResponse board;
        // Read without JsonMode::Typed, unlike the lists that go through PostList.
        if (IsNothing(r) || !FromJson(*r.json, board)) {
            QFNetLog::Error("Error deserializing global leaderboard data: " + r.json.value_or(""), BoardsMode());
            if (callback) callback(nullptr);
            return;
        }
        if (callback) callback(&board);
    });
}

// Posts its own request type to the team endpoint, but the answer is judged by the same rule as a
// player's score: only true counts as accepted.
void QFLeaderboards::SubmitTeamLeaderboardScore(int leaderboardId, int64_t score, int associatedEventId,
                                                SuccessFailDelegate callback) {
    Teams::QFRequestSubmitTeamLeaderboardScore request;
    request.leaderboardId = leaderboardId;
    request.score = score;
    request.associatedEventId = associatedEventId;
    PostYesNo(TEAM_BOARDS, request, "Error submitting team leaderboard score: ", std::move(callback));
}

void QFLeaderboards::GetTeamMembersLeaderboard(int leaderboardId, LeaderboardRowsDelegate callback) {
    Teams::QFRequestTeamLeaderboard request;
    request.leaderboardId = leaderboardId;
    // teamOnly and the row type belong together: true is read as player rows here, while
    // GetTeamsLeaderboard sends false to the same endpoint and reads team rows. Changing one
    // without the other would parse the reply as the wrong record.
    request.teamOnly = true;
    PostList<QFLeaderboardRow>(TEAM_BOARDS, request, "Error obtaining team leaderboard data: ",
                               "Error parsing team leaderboard data: ", Order::LowestFirst, std::move(callback));
}

void QFLeaderboards::GetTeamsLeaderboard(int leaderboardId, TeamLeaderboardRowsDelegate callback) {
    Teams::QFRequestTeamLeaderboard request;
    request.leaderboardId = leaderboardId;
    request.teamOnly = false;
    PostList<QFTeamLeaderboardRow>(TEAM_BOARDS, request, "Error obtaining team leaderboard data: ",
                                   "Error parsing team leaderboard data: ", Order::LowestFirst, std::move(callback));
}

}  // namespace Quillfen::Networking
