/*
 * Declares the static interface through which the game reaches team requests, teammate donations
 * and values shared within a team. Requests that return data do so through delegates, and those
 * that take a pointer can receive null in place of a result. The player's own team is kept between
 * calls: GetMyTeam fills it and UserTeam reads it without a request.
 */
#pragma once
// Teams of players: find, create, join, leave, manage; the player's own team as last fetched.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/qf_net.hpp"
#include "backend/shared/team_records.hpp"

namespace Quillfen::Networking {

// Has no data members and only static functions; the stored team lives in the source file, so
// there is one per process and no object to create.
class QFTeams {
public:
    using QFTeam = Teams::QFTeam;
    using TeamDelegate = std::function<void(const QFTeam*)>;
    using TeamListDelegate = std::function<void(const std::vector<QFTeam>*)>;
    using TeamJoinResponseDelegate = std::function<void(const Teams::TeamJoinResponse*)>;
    /// An error text, or LeaveTeam's outcome; none means success.
    using TeamActionResponse = std::function<void(const std::optional<std::string>&)>;

    // CreateTeam and EditTeam send minLevel on as given, without comparing it with this or another
    // bound.
    static constexpr int NO_MIN_LEVEL = 0;
    static constexpr int MAX_VALUE_KEY_LENGTH = 64;
    // Logged when the user check fails, and also handed to the callback by EditTeam and
    // ChangeMemberStatus, so a change of wording reaches callers.
    static constexpr const char* NO_USER = "Unable to perform this team request when CurrentUser is null.";

    // A null list means an error or an unreadable reply; a search without matches can still arrive
    // as an empty list.
    static void SearchForTeams(const std::string& searchString, TeamListDelegate callback);
    // Without a current user the callback runs with null before this returns, so callers must be
    // ready for an immediate answer.
    static void CreateTeam(const std::string& name, const std::string& badge, int minLevel, bool open,
                           const std::string& locale, TeamDelegate callback);
    // A non-null response isn't proof of joining: after a server error it carries the error text
    // in its reason.
    static void JoinTeam(int teamId, TeamJoinResponseDelegate callback);
    // Success comes with a text too, "Left Team", so the presence of a string does not mean
    // failure here.
    static void LeaveTeam(TeamActionResponse callback);
    // Sends all five settings each time, so pass the current value for those that should stay the
    // same.
    static void EditTeam(const std::string& name, const std::string& badge, int minLevel, bool open,
                         const std::string& locale, TeamActionResponse callback);
    static void ChangeMemberStatus(const std::string& userId, Teams::MembershipStatus newStatus,
                                   TeamActionResponse callback);
    // The callback may be empty, in which case the call still refreshes the stored team.
    static void GetMyTeam(TeamDelegate callback, const std::optional<std::vector<std::string>>& prefCategories);
    // Pass -1 for the current user's team. Unlike GetMyTeam this leaves the stored team alone, and
    // the pointer given to the callback is valid only during that call.
    static void GetTeamInfo(int teamId, const std::optional<std::vector<std::string>>& prefCategories,
                            TeamDelegate callback);
    static void GetTeamInfoMulti(const std::vector<int>& teamIds, TeamListDelegate callback);
    static void GetRandomTeams(int count, TeamListDelegate callback);

    // Donations between teammates.
    using DonationDelegate = std::function<void(bool success, const Teams::QFDonationRequest* request)>;
    using DonationListDelegate = std::function<void(const std::vector<Teams::QFDonationRequest>&)>;
    using DonatedItemsDelegate = std::function<void(const std::vector<Teams::QFDonatedItem>*)>;
    // The list comes by reference, so this delegate has no null with which to tell a failure from
    // an empty list.
    static void GetDonationRequests(DonationListDelegate callback);
    static void RequestTeamDonation(const std::string& data, int count, std::optional<engine::DateTime> expires,
                                    DonationDelegate callback);
    static void DonateToTeammate(int donationId, int donationCount, DonationDelegate callback);
    static void GetDonatedItems(DonatedItemsDelegate callback);
    static void CollectedDonatedItems(const std::vector<int>& ids, SuccessFailDelegate callback);

    // Values each member publishes to the team, read back from the last fetched team.
    using TeamValue = Teams::QFRequestSetTeamValues::Value;
    // The argument's type picks the overload: 5 takes int and 1.5f takes float, while a plain 1.5
    // is a double, ambiguous between the two, and does not compile.
    static void SetTeamValue(const std::string& category, const std::string& key, int value);
    static void SetTeamValue(const std::string& category, const std::string& key, float value);
    static void SetTeamValue(const std::string& category, const std::string& key, const std::string& value);
    static void SetTeamValue(const std::string& category, const std::string& key, const std::string& value,
                             UserData::ValueTypes type);
    static void SetTeamValues(const std::vector<TeamValue>& values);
    static void RemoveMyTeamValues(const std::string& category, const std::vector<std::string>& keys);
    // Takes the user first, whereas the GetTeamValue overloads take the user after category and
    // key. All three are strings, so the compiler won't catch a swapped order.
    static std::string GetCompositeKey(const std::string& user, const std::string& category, const std::string& key);
    // The fallback's type selects both the overload and the return type: 0 reads an int, 0.0f a
    // float.
    static int GetTeamValue(const std::string& category, const std::string& key, const std::string& userId,
                            int fallback);
    static float GetTeamValue(const std::string& category, const std::string& key, const std::string& userId,
                              float fallback);
    static std::string GetTeamValue(const std::string& category, const std::string& key, const std::string& userId,
                                    const std::string& fallback);
    static int GetTeamTotal(const std::string& category, const std::string& key, int fallback, bool onlyIncludeActive);
    static float GetTeamTotal(const std::string& category, const std::string& key, float fallback,
                              bool onlyIncludeActive);
    static engine::OrderedMap<std::string, int> GetAllValues(const std::string& category, const std::string& key,
                                                             int fallback, bool onlyIncludeActive);
    static engine::OrderedMap<std::string, float> GetAllValues(const std::string& category, const std::string& key,
                                                               float fallback, bool onlyIncludeActive);
    static engine::OrderedMap<std::string, std::string> GetAllValues(const std::string& category,
                                                                     const std::string& key,
                                                                     const std::string& fallback,
                                                                     bool onlyIncludeActive);

    // Null until a team has been fetched or set, and again after a confirmed leave or a Reset.
    static const QFTeam* UserTeam();
    /// Makes a team the player's own, as a fetch would (tests).
    static void SetUserTeam(std::optional<QFTeam> team);
    // Forgets the stored team on the device only; no request is sent.
    static void Reset();
};

}  // namespace Quillfen::Networking
