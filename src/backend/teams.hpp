#pragma once
// Teams of players: find, create, join, leave, manage; the player's own team as last fetched.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/shared/team_records.hpp"

namespace Quillfen::Networking {

class QFTeams {
public:
    using QFTeam = Teams::QFTeam;
    using TeamDelegate = std::function<void(const QFTeam*)>;
    using TeamListDelegate = std::function<void(const std::vector<QFTeam>*)>;
    using TeamJoinResponseDelegate = std::function<void(const Teams::TeamJoinResponse*)>;
    /// An error text, or LeaveTeam's outcome; none means success.
    using TeamActionResponse = std::function<void(const std::optional<std::string>&)>;

    static constexpr int NO_MIN_LEVEL = 0;
    static constexpr int MAX_VALUE_KEY_LENGTH = 64;
    static constexpr const char* NO_USER = "Unable to perform this team request when CurrentUser is null.";

    static void SearchForTeams(const std::string& searchString, TeamListDelegate callback);
    static void CreateTeam(const std::string& name, const std::string& badge, int minLevel, bool open,
                           const std::string& locale, TeamDelegate callback);
    static void JoinTeam(int teamId, TeamJoinResponseDelegate callback);
    static void LeaveTeam(TeamActionResponse callback);
    static void EditTeam(const std::string& name, const std::string& badge, int minLevel, bool open,
                         const std::string& locale, TeamActionResponse callback);
    static void ChangeMemberStatus(const std::string& userId, Teams::MembershipStatus newStatus,
                                   TeamActionResponse callback);
    static void GetMyTeam(TeamDelegate callback, const std::optional<std::vector<std::string>>& prefCategories);
    static void GetTeamInfo(int teamId, const std::optional<std::vector<std::string>>& prefCategories,
                            TeamDelegate callback);
    static void GetTeamInfoMulti(const std::vector<int>& teamIds, TeamListDelegate callback);
    static void GetRandomTeams(int count, TeamListDelegate callback);

    static const QFTeam* UserTeam();
    static void Reset();
};

}  // namespace Quillfen::Networking
