/*
 * Holds plain data records for score boards, with no logic beyond listing their own fields. Visit
 * hands each field to a visitor by reference under a fixed string name, so one list can serve both
 * a visitor that writes and one that reads. Requests pass themselves to RequestRecord as a
 * template argument, which lets that base know the final type; rows and responses are plain
 * structs that nest in one another. The team requests at the end sit in the Teams namespace, and
 * their type names carry that namespace too.
 */
#pragma once
// Leaderboards of players, of teams, and the global board.
#include <optional>
#include <string>
#include <vector>

#include "backend/shared/team_records.hpp"

namespace Quillfen::Networking::Leaderboard {

// The numbers are written out so that reordering the names cannot change them; a new action needs
// a number not yet used.
enum class LeaderboardRequestType { Join = 0, JoinCheck = 1, GetRows = 2, GetActive = 3, SubmitScore = 4 };

// These are character pointers, so compare them as text, for instance through std::string; ==
// between two of them compares addresses.
struct LeaderboardErrors {
    static constexpr const char* NOT_FOUND = "Unable to locate leaderboard with that ID";
    static constexpr const char* NOT_ACTIVE = "Leaderboard no longer active.";
    static constexpr const char* TEAM_LEADERBOARD =
        "Leaderboard is marked as a team leaderboard submit scores using SubmitTeamLeaderboardScore instead.";
    static constexpr const char* EVENT_NOT_ACTIVE =
        "Unable to post leaderboard score, associated event is no longer active.";
};

// One record serves all the actions, and Visit hands over all four fields whichever action is set.
// An untouched request is a Join for leaderboard 0, so set the action and the id each time.
struct QFRequestLeaderboard : RequestRecord<QFRequestLeaderboard> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Leaderboard.QFRequestLeaderboard, QFNetShared";
    LeaderboardRequestType action = LeaderboardRequestType::Join;
    int32_t leaderboardId = 0;
    // Scores are 64-bit here, while the value in the global rows is 32-bit: 3000000000 fits this
    // field but is above the 2147483647 that the other can hold.
    int64_t score = 0;
    int32_t associatedEventId = 0;
    template <class V>
    void Visit(V& v) {
        v("action", action);
        v("leaderboardId", leaderboardId);
        v("score", score);
        v("associatedEventId", associatedEventId);
    }
};

struct QFRequestFriendsLeaderboard : RequestRecord<QFRequestFriendsLeaderboard> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Leaderboard.QFRequestFriendsLeaderboard, QFNetShared";
    int32_t leaderboardId = 0;
    // A plain vector, so having no friends and never setting the list look the same.
    std::vector<std::string> friendsUserIds;
    template <class V>
    void Visit(V& v) {
        v("leaderboardId", leaderboardId);
        v("friendsUserIds", friendsUserIds);
    }
};

struct QFRequestGlobalLeaderboard : RequestRecord<QFRequestGlobalLeaderboard> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Leaderboard.QFRequestGlobalLeaderboard, QFNetShared";
    // Both can be unset, which stays distinct from an empty string.
    std::optional<std::string> leaderboardName, locale;
    template <class V>
    void Visit(V& v) {
        v("leaderboardName", leaderboardName);
        v("locale", locale);
    }
};

struct QFLeaderboard {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Leaderboard.QFLeaderboard, QFNetShared";
    int32_t id = 0;
    std::optional<std::string> name;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("name", name);
    }
};

struct QFLeaderboardRow {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Leaderboard.QFLeaderboardRow, QFNetShared";
    // A row may come without a user, so check this before reading it; the score is there either
    // way.
    std::optional<UserIdentification::QFUser> user;
    int64_t score = 0;
    template <class V>
    void Visit(V& v) {
        v("user", user);
        v("score", score);
    }
};

// Has the same shape as GlobalLeaderboardUserRow, with a whole team in place of the user.
struct GlobalLeaderboardTeamRow {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Leaderboard.GlobalLeaderboardTeamRow, QFNetShared";
    std::optional<Teams::QFTeam> team;
    int32_t value = 0;
    template <class V>
    void Visit(V& v) {
        v("team", team);
        v("value", value);
    }
};

struct GlobalLeaderboardUserRow {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Leaderboard.GlobalLeaderboardUserRow, QFNetShared";
    std::optional<UserIdentification::QFUser> user;
    int32_t value = 0;
    template <class V>
    void Visit(V& v) {
        v("user", user);
        v("value", value);
    }
};

// Carries team rows and user rows side by side in separate lists; either may be empty, and nothing
// here links a row of one to a row of the other.
struct GlobalLeaderboardResponse {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Leaderboard.GlobalLeaderboardResponse, QFNetShared";
    std::optional<std::string> locale, name;
    std::vector<GlobalLeaderboardTeamRow> teamRows;
    std::vector<GlobalLeaderboardUserRow> userRows;
    template <class V>
    void Visit(V& v) {
        v("locale", locale);
        v("name", name);
        v("teamRows", teamRows);
        v("userRows", userRows);
    }
};

}  // namespace Quillfen::Networking::Leaderboard

namespace Quillfen::Networking::Teams {

// Carries the same three fields as QFRequestLeaderboard but no action, since the type itself says
// that a score is being submitted.
struct QFRequestSubmitTeamLeaderboardScore : RequestRecord<QFRequestSubmitTeamLeaderboardScore> {
    static constexpr const char* TYPE_NAME =
        "Quillfen.Networking.Teams.QFRequestSubmitTeamLeaderboardScore, QFNetShared";
    int32_t leaderboardId = 0;
    int64_t score = 0;
    int32_t associatedEventId = 0;
    template <class V>
    void Visit(V& v) {
        v("leaderboardId", leaderboardId);
        v("score", score);
        v("associatedEventId", associatedEventId);
    }
};

struct QFRequestTeamLeaderboard : RequestRecord<QFRequestTeamLeaderboard> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestTeamLeaderboard, QFNetShared";
    int32_t leaderboardId = 0;
    // Starts as false, so a caller who wants the narrower board must set it.
    bool teamOnly = false;
    template <class V>
    void Visit(V& v) {
        v("leaderboardId", leaderboardId);
        v("teamOnly", teamOnly);
    }
};

// Adds the team's id and badge to a user's score without nesting a whole QFTeam, which keeps the
// member lists out of each row.
struct QFTeamLeaderboardRow {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFTeamLeaderboardRow, QFNetShared";
    std::optional<UserIdentification::QFUser> user;
    int64_t score = 0;
    int32_t teamId = 0;
    std::optional<std::string> teamBadge;
    template <class V>
    void Visit(V& v) {
        v("user", user);
        v("score", score);
        v("teamId", teamId);
        v("teamBadge", teamBadge);
    }
};

}  // namespace Quillfen::Networking::Teams
