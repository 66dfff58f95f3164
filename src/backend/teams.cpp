/*
 * Sends each team action as a typed request to a single endpoint and turns the reply into a
 * callback. The public methods fill a request and pass it to Post, directly or through PostForList
 * and PostForTeam, which also parse the reply. Actions that need a current user test HasUser first
 * and, without one, answer the callback before returning. The player's own team is shared state
 * behind MyTeam(): GetMyTeam replaces it, a confirmed LeaveTeam empties it, and UserTeam lends it
 * out.
 */
#include "backend/teams.hpp"

#include "backend/net_log.hpp"
#include "backend/qf_net.hpp"
#include "backend/user_id.hpp"
#include "engine/core/log.hpp"

namespace Quillfen::Networking {

using namespace Teams;

namespace {
constexpr const char* TEAM_ENDPOINT = "team";

// Hands out a mutable reference to the one stored team. The static is built on the first call, so
// code that runs during static initialisation can use it too.
std::optional<QFTeam>& MyTeam() {
    static std::optional<QFTeam> team;
    return team;
}
LoggingMode TeamsMode() {
    return QFNetLogSettings::Instance().Teams();
}

// Logs the refusal itself, so a caller that gets false only has to answer its own callback.
bool HasUser() {
    if (UserIdentification::QFUserID::CurrentUser()) return true;
    QFNetLog::Error(QFTeams::NO_USER, TeamsMode());
    return false;
}

/// Reads a payload without type names; JSON null (or nothing) reads as no record.
template <class T>
std::optional<T> Read(const QFNet::Response& r) {
    // The text "null" is turned away before parsing, so callers see an empty optional and not a
    // default-built record.
    T value{};
    if (!r.json || *r.json == "null" || !FromJson(*r.json, value)) return std::nullopt;
    return value;
}

/// Posts, logs a failure with its prefix, and hands the reply on.
void Post(const QFRequestBody& body, const char* failurePrefix, std::function<void(const QFNet::Response&)> done) {
    // Captures the prefix as a bare pointer that is read when the reply arrives. The callers pass
    // string literals, which live long enough; the c_str() of a temporary would not.
    QFNet::SendPostRequest(TEAM_ENDPOINT, {}, body, [failurePrefix, done](const QFNet::Response& r) {
        if (r.IsError()) QFNetLog::Error(failurePrefix + *r.error, TeamsMode());
        done(r);
    });
}

void PostForList(const QFRequestBody& body, const char* prefix, QFTeams::TeamListDelegate callback) {
    // The callback is tested inside the handler, so a failed request is still logged by Post when
    // nobody listens.
    Post(body, prefix, [callback](const QFNet::Response& r) {
        if (!callback) return;
        const auto teams = r.IsError() ? std::nullopt : Read<std::vector<QFTeam>>(r);
        // The pointer refers to a local of this handler. A receiver that wants the list later must
        // copy it.
        callback(teams ? &*teams : nullptr);
    });
}

void PostForTeam(const QFRequestBody& body, const char* prefix, QFTeams::TeamDelegate callback) {
    Post(body, prefix, [callback](const QFNet::Response& r) {
        if (!callback) return;
        const auto team = r.IsError() ? std::nullopt : Read<QFTeam>(r);
        callback(team ? &*team : nullptr);
    });
}

// Serves both the create and the edit request, which share these five field names. A setting added
// to one of them alone can't be filled here.
template <class Request>
Request Settings(const std::string& name, const std::string& badge, int minLevel, bool open,
                 const std::string& locale) {
    Request request;
    request.teamName = name;
    request.badge = badge;
    request.minLevel = minLevel;
    request.open = open;
    request.locale = locale;
    return request;
}
}  // namespace

// Points into the stored team, so a later fetch, leave or Reset changes or ends what the caller
// sees.
const QFTeams::QFTeam* QFTeams::UserTeam() {
    return MyTeam() ? &*MyTeam() : nullptr;
}
void QFTeams::Reset() {
    MyTeam().reset();
}
void QFTeams::SetUserTeam(std::optional<QFTeam> team) {
    MyTeam() = std::move(team);
}

void QFTeams::SearchForTeams(const std::string& searchString, TeamListDelegate callback) {
    QFRequestFindTeams request;
    request.searchString = searchString;
    PostForList(request, "Error searching for teams: ", std::move(callback));
}

void QFTeams::CreateTeam(const std::string& name, const std::string& badge, int minLevel, bool open,
                         const std::string& locale, TeamDelegate callback) {
    if (!HasUser()) {
        if (callback) callback(nullptr);
        return;
    }
    // The new team goes to the callback alone; MyTeam() is not touched here, so UserTeam() follows
    // only after GetMyTeam.
    PostForTeam(Settings<QFRequestCreateTeam>(name, badge, minLevel, open, locale),
                "Error creating team: ", std::move(callback));
}

void QFTeams::JoinTeam(int teamId, TeamJoinResponseDelegate callback) {
    if (!HasUser()) {
        if (callback) callback(nullptr);
        return;
    }
    QFRequestJoinTeam request;
    request.teamId = teamId;
    Post(request, "Error joining team: ", [callback](const QFNet::Response& r) {
        if (!callback) return;
        if (r.IsError()) {
            // A server error becomes a record whose reason holds the error text, so the caller can
            // show why. Null is left for a missing user or an unreadable reply.
            TeamJoinResponse refused;
            refused.reason = r.error;
            return callback(&refused);
        }
        const auto response = Read<TeamJoinResponse>(r);
        callback(response ? &*response : nullptr);
    });
}

void QFTeams::LeaveTeam(TeamActionResponse callback) {
    if (!HasUser()) {
        if (callback) callback(std::nullopt);
        return;
    }
    Post(QFRequestLeaveTeam{}, "Error leaving team: ", [callback](const QFNet::Response& r) {
        std::optional<std::string> outcome = r.error;
        if (!r.IsError()) {
            // An absent body compares unequal to "true" without being dereferenced, and so ends as
            // "Unknown error".
            const bool left = r.json == "true";
            // Cleared before the callback runs, so UserTeam() is already null inside it.
            if (left) MyTeam().reset();
            outcome = left ? "Left Team" : "Unknown error";
        }
        if (callback) callback(outcome);
    });
}

void QFTeams::EditTeam(const std::string& name, const std::string& badge, int minLevel, bool open,
                       const std::string& locale, TeamActionResponse callback) {
    // Without a user the refusal itself is the answer: an empty one would read as success.
    if (!HasUser()) {
        if (callback) callback(std::string(NO_USER));
        return;
    }
    // The reply's body is not read: the absence of an error is the success signal.
    Post(Settings<QFRequestEditTeam>(name, badge, minLevel, open, locale),
         "Error editing team: ", [callback](const QFNet::Response& r) {
             if (callback) callback(r.error);
         });
}

void QFTeams::ChangeMemberStatus(const std::string& userId, MembershipStatus newStatus, TeamActionResponse callback) {
    if (!HasUser()) {
        if (callback) callback(std::string(NO_USER));
        return;
    }
    QFRequestChangeMemberStatus request;
    request.userId = userId;
    request.status = newStatus;
    Post(request, "Error updating member status: ", [callback](const QFNet::Response& r) {
        if (callback) callback(r.error);
    });
}

void QFTeams::GetMyTeam(TeamDelegate callback, const std::optional<std::vector<std::string>>& prefCategories) {
    // GetTeamInfo would refuse as well, but by calling the handler below with null, which would
    // empty the stored team. Checking here leaves that team as it was.
    if (!HasUser()) {
        if (callback) callback(nullptr);
        return;
    }
    GetTeamInfo(-1, prefCategories, [callback](const QFTeam* team) {
        // Copies the record, since the pointer dies with the handler. Null empties the store,
        // whether it came from an error or from a reply without a team.
        MyTeam() = team ? std::optional<QFTeam>(*team) : std::nullopt;
        if (QFNetLogSettings::Instance().Teams() == LoggingMode::Verbose)
            engine::Log::Info("Acquired users team: " + (team ? team->name.value_or("") : std::string("null")));
        if (callback) callback(UserTeam());
    });
}

void QFTeams::GetTeamInfo(int teamId, const std::optional<std::vector<std::string>>& prefCategories,
                          TeamDelegate callback) {
    // The id -1 asks for the current user's own team and so needs a user; other ids are sent
    // without one.
    if (teamId == -1 && !HasUser()) {
        if (callback) callback(nullptr);
        return;
    }
    QFRequestTeamInfo request;
    request.teamId = teamId;
    request.prefCategories = prefCategories;
    PostForTeam(request, "Error getting team info: ", std::move(callback));
}

void QFTeams::GetTeamInfoMulti(const std::vector<int>& teamIds, TeamListDelegate callback) {
    QFRequestTeamInfoMulti request;
    request.teamIds.assign(teamIds.begin(), teamIds.end());
    PostForList(request, "Error getting team info: ", std::move(callback));
}

void QFTeams::GetRandomTeams(int count, TeamListDelegate callback) {
    QFRequestRandomTeams request;
    request.count = count;
    request.geoSpecific = false;
    PostForList(request, "Error getting random teams: ", std::move(callback));
}

}  // namespace Quillfen::Networking
