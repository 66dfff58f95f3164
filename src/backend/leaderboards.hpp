#pragma once
// Leaderboards: the active boards, joining and scores, rows of players, friends, team members and
// teams, and the global board by name and locale. Failures answer null or false.
#include <functional>
#include <string>
#include <vector>

#include "backend/qf_net.hpp"
#include "backend/shared/leaderboard_records.hpp"

namespace Quillfen::Networking {

class QFLeaderboards {
public:
    using QFLeaderboard = Leaderboard::QFLeaderboard;
    using QFLeaderboardRow = Leaderboard::QFLeaderboardRow;
    using LeaderboardDelegate = std::function<void(const QFLeaderboard*)>;
    using LeaderboardListDelegate = std::function<void(const std::vector<QFLeaderboard>*)>;
    using LeaderboardRowsDelegate = std::function<void(const std::vector<QFLeaderboardRow>*)>;
    using TeamLeaderboardRowsDelegate = std::function<void(const std::vector<Teams::QFTeamLeaderboardRow>*)>;
    using GlobalLeaderboardDelegate = std::function<void(const Leaderboard::GlobalLeaderboardResponse*)>;

    static void GetActiveLeaderboards(LeaderboardListDelegate callback);
    /// The first active board of that name, ignoring letter case.
    static void FindLeaderboard(const std::string& name, LeaderboardDelegate callback);
    static void JoinLeaderboard(int leaderboardId, SuccessFailDelegate callback);
    static void CheckIfJoined(int leaderboardId, SuccessFailDelegate callback);
    static void SubmitLeaderboardScore(int leaderboardId, int64_t score, int associatedEventId,
                                       SuccessFailDelegate callback);
    /// Highest score first.
    static void GetLeaderboard(int leaderboardId, LeaderboardRowsDelegate callback);
    static void GetFriendsLeaderboard(int leaderboardId, const std::vector<std::string>& friendUserIds,
                                      LeaderboardRowsDelegate callback);
    static void GetFriendsLeaderboard(int leaderboardId, const std::vector<std::string>& friendUserIds,
                                      TeamLeaderboardRowsDelegate callback);
    static void GetGlobalLeaderboard(const std::string& leaderboardName, const std::string& locale,
                                     GlobalLeaderboardDelegate callback);
    static void SubmitTeamLeaderboardScore(int leaderboardId, int64_t score, int associatedEventId,
                                           SuccessFailDelegate callback);
    /// Lowest score first, as the team boards have always come.
    static void GetTeamMembersLeaderboard(int leaderboardId, LeaderboardRowsDelegate callback);
    static void GetTeamsLeaderboard(int leaderboardId, TeamLeaderboardRowsDelegate callback);
};

}  // namespace Quillfen::Networking
