/*
 * Holds the records for teams, their members and invitations, and the donations made between
 * members. Each record lists its fields in Visit, which passes them by reference under their wire
 * names, so a field left out of Visit never reaches a visitor. Requests derive from RequestRecord
 * with their own type as the argument; the other records are plain structs that contain one
 * another by value. That sets the order of declaration: a member must be complete before the team
 * that lists it, and the team before the invitation that holds it.
 */
#pragma once
// Teams of players, as the backend sends and takes them.
#include <optional>
#include <string>
#include <vector>

#include "backend/shared/envelope.hpp"
#include "backend/shared/user_data_records.hpp"
#include "backend/shared/user_records.hpp"

namespace Quillfen::Networking::Teams {

// The numbers are fixed by hand and do not run in order of rank. Test for exact values: status >=
// Member, for example, would also accept Kicked, Banned and Rejected. Pending is 0, so it is also
// what a zeroed status means.
enum class MembershipStatus {
    Pending = 0,
    Inviting = 1,
    Leader = 2,
    CoLeader = 3,
    Member = 4,
    Kicked = 5,
    Banned = 6,
    Rejected = 7
};

// Some texts end with a full stop and others do not, so match against these constants and never
// against a retyped sentence.
struct TeamErrors {
    static constexpr const char* ALREADY_IN_TEAM = "User already in a team.";
    static constexpr const char* USER_IN_ANOTHER_TEAM = "This user has already joined another team.";
    static constexpr const char* NOT_IN_TEAM = "You must be in a team to do that.";
    static constexpr const char* TEAM_FULL = "Team already full.";
    static constexpr const char* TEAM_NOT_FOUND = "Team not found.";
    static constexpr const char* BAD_TEAM_NAME = "That team name is not allowed.";
    static constexpr const char* DEAD_TEAM = "This team is dead";
    static constexpr const char* NEED_A_LEADER = "Team must always have a leader.";
    static constexpr const char* MEMBER_NOT_FOUND = "Team member not found.";
    static constexpr const char* FAILED_TO_CREATE = "Failed to create team.";
    static constexpr const char* TEAM_MANAGEMENT_FAILED = "One or more management actions failed.";
    static constexpr const char* INSUFFICIENT_ROLE = "Your team role does not allow you to perform this action.";
    static constexpr const char* REQUEST_COOLDOWN = "User in cooldown. Try again later.";
    static constexpr const char* NOT_MODIFIED = "No change required, object is already in requested state.";
    static constexpr const char* USER_BANNED = "User is banned from this team";
    static constexpr const char* USER_PENDING = "User is has requested to join, pending leader confirmation";
};

// Used for full members as well as for pending and invited players, so the status matters as much
// as the list that holds the entry.
struct QFTeamMember {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFTeamMember, QFNetShared";
    std::optional<UserIdentification::QFUser> user;
    MembershipStatus status = MembershipStatus::Pending;
    // Can be unset, so check it before showing or comparing the time.
    std::optional<engine::DateTime> joined;
    template <class V>
    void Visit(V& v) {
        v("user", user);
        v("status", status);
        v("joined", joined);
    }
};

// A team with its settings, its people and its extra data. The people are held by value, so
// copying a team copies all three lists.
struct QFTeam {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFTeam, QFNetShared";
    int32_t id = 0;
    std::optional<std::string> name, badge;
    // memberCount is a number of its own and is not worked out from teamMembers, so the two can
    // differ; do not use it to index the list.
    int32_t maxMembers = 0, memberCount = 0;
    bool open = false;
    int32_t minLevel = 0;
    engine::DateTime created;
    // Three separate lists of one type; a search for a user anywhere in the team has to go through
    // each of them.
    std::vector<QFTeamMember> teamMembers, pendingTeamMembers, invitees;
    // Unset means no data came with the team, which differs from a collection that is present but
    // empty.
    std::optional<UserData::QFUserDataCollection> teamData;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("name", name);
        v("badge", badge);
        v("maxMembers", maxMembers);
        v("memberCount", memberCount);
        v("open", open);
        v("minLevel", minLevel);
        v("created", created);
        v("teamMembers", teamMembers);
        v("pendingTeamMembers", pendingTeamMembers);
        v("invitees", invitees);
        v("teamData", teamData);
    }
};

// Either side can be unset, so check both the user and the team before use. The team is a full
// copy, member lists included.
struct QFTeamInvitation {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFTeamInvitation, QFNetShared";
    std::optional<UserIdentification::QFUser> user;
    std::optional<QFTeam> team;
    template <class V>
    void Visit(V& v) {
        v("user", user);
        v("team", team);
    }
};

// The reason and the status can each be missing, but statusTime holds some time in any case, so it
// cannot show whether a status was given.
struct TeamJoinResponse {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.TeamJoinResponse, QFNetShared";
    std::optional<std::string> reason;
    std::optional<MembershipStatus> status;
    engine::DateTime statusTime;
    template <class V>
    void Visit(V& v) {
        v("reason", reason);
        v("status", status);
        v("statusTime", statusTime);
    }
};

struct QFRequestFindTeams : RequestRecord<QFRequestFindTeams> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestFindTeams, QFNetShared";
    // Left unset by default, which is distinct from searching for an empty string.
    std::optional<std::string> searchString;
    template <class V>
    void Visit(V& v) {
        v("searchString", searchString);
    }
};

/// Creating and editing carry the same members.
template <class Self>
struct TeamSettingsRequest : RequestRecord<Self> {
    // Self goes on to RequestRecord, so the base sees the final request type and its TYPE_NAME
    // rather than this shared template. A field added here and in Visit reaches both creating and
    // editing.
    std::optional<std::string> teamName;
    bool open = false;
    std::optional<std::string> badge;
    int32_t minLevel = 0;
    std::optional<std::string> locale;
    template <class V>
    void Visit(V& v) {
        v("teamName", teamName);
        v("open", open);
        v("badge", badge);
        v("minLevel", minLevel);
        v("locale", locale);
    }
};
// Differs from editing only in its type name, which is what tells the two apart.
struct QFRequestCreateTeam : TeamSettingsRequest<QFRequestCreateTeam> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestCreateTeam, QFNetShared";
};
// Names no team in its own fields. The open flag and minLevel have no unset state, so an edit that
// leaves them alone hands over false and 0; fill them with the current settings to carry those
// instead.
struct QFRequestEditTeam : TeamSettingsRequest<QFRequestEditTeam> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestEditTeam, QFNetShared";
};

// Starts with teamId 0, so the caller has to set the team.
struct QFRequestJoinTeam : RequestRecord<QFRequestJoinTeam> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestJoinTeam, QFNetShared";
    int32_t teamId = 0;
    template <class V>
    void Visit(V& v) {
        v("teamId", teamId);
    }
};

// Carries no team id, unlike joining, and so Visit has nothing to pass on.
struct QFRequestLeaveTeam : RequestRecord<QFRequestLeaveTeam> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestLeaveTeam, QFNetShared";
    template <class V>
    void Visit(V&) {}
};

// Set both fields: the status starts as Pending, so a request with only the user filled in asks
// for that status.
struct QFRequestChangeMemberStatus : RequestRecord<QFRequestChangeMemberStatus> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestChangeMemberStatus, QFNetShared";
    std::optional<std::string> userId;
    MembershipStatus status = MembershipStatus::Pending;
    template <class V>
    void Visit(V& v) {
        v("userId", userId);
        v("status", status);
    }
};

struct QFRequestTeamInfo : RequestRecord<QFRequestTeamInfo> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestTeamInfo, QFNetShared";
    // Starts at -1, not at 0 as in QFRequestJoinTeam, so an untouched request can be told from one
    // for team 0.
    int32_t teamId = -1;
    // Has three states: unset, an empty list, and a list of categories. Keep them apart, as a
    // plain vector could not show the first.
    std::optional<std::vector<std::string>> prefCategories;
    template <class V>
    void Visit(V& v) {
        v("teamId", teamId);
        v("prefCategories", prefCategories);
    }
};

struct QFRequestTeamInfoMulti : RequestRecord<QFRequestTeamInfoMulti> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestTeamInfoMulti, QFNetShared";
    // The visitor receives a JsonArray here, a different type from the plain vector in
    // QFRequestCollectDonations, so do not swap one for the other without checking the JSON that
    // results.
    JsonArray<int32_t> teamIds;
    template <class V>
    void Visit(V& v) {
        v("teamIds", teamIds);
    }
};

// The count starts at 0, so a request sent without setting it asks for no teams.
struct QFRequestRandomTeams : RequestRecord<QFRequestRandomTeams> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestRandomTeams, QFNetShared";
    int32_t count = 0;
    bool geoSpecific = false;
    template <class V>
    void Visit(V& v) {
        v("count", count);
        v("geoSpecific", geoSpecific);
    }
};

// Names only the player to invite; the inviting team is not among its fields.
struct QFRequestInviteUser : RequestRecord<QFRequestInviteUser> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestInviteUser, QFNetShared";
    std::optional<std::string> userId;
    template <class V>
    void Visit(V& v) {
        v("userId", userId);
    }
};

// Has no fields, so its type name is the whole question.
struct QFRequestGetInvitations : RequestRecord<QFRequestGetInvitations> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestGetInvitations, QFNetShared";
    template <class V>
    void Visit(V&) {}
};

// Points to the invitation by its team, since QFTeamInvitation has no id of its own.
struct QFRequestRejectInvitation : RequestRecord<QFRequestRejectInvitation> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestRejectInvitation, QFNetShared";
    int32_t teamId = 0;
    template <class V>
    void Visit(V& v) {
        v("teamId", teamId);
    }
};

}  // namespace Quillfen::Networking::Teams

namespace Quillfen::Networking::Teams {

// Opens a request for donations. What is wanted travels as text in requestData, the amount
// separately in requestCount, which starts at 0 and must be set.
struct QFRequestNewDonationRequest : RequestRecord<QFRequestNewDonationRequest> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestNewDonationRequest, QFNetShared";
    std::optional<std::string> requestData;
    int32_t requestCount = 0;
    // Leave this unset to give no end time; there is no need for a made-up date.
    std::optional<engine::DateTime> expires;
    template <class V>
    void Visit(V& v) {
        v("requestData", requestData);
        v("requestCount", requestCount);
        v("expires", expires);
    }
};

// Refers to the donation request by number instead of nesting it. Both numbers start at 0, so both
// need setting.
struct QFRequestMakeDonation : RequestRecord<QFRequestMakeDonation> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestMakeDonation, QFNetShared";
    int32_t donationRequestId = 0;
    int32_t donationCount = 0;
    template <class V>
    void Visit(V& v) {
        v("donationRequestId", donationRequestId);
        v("donationCount", donationCount);
    }
};

// Takes no filter or page; Visit is empty because there is nothing to pass.
struct QFRequestActiveDonationRequests : RequestRecord<QFRequestActiveDonationRequests> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestActiveDonationRequests, QFNetShared";
    template <class V>
    void Visit(V&) {}
};

struct QFRequestDonatedItems : RequestRecord<QFRequestDonatedItems> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestDonatedItems, QFNetShared";
    template <class V>
    void Visit(V&) {}
};

// Takes many ids at once, so several donations fit in one request; an untouched one holds an empty
// list.
struct QFRequestCollectDonations : RequestRecord<QFRequestCollectDonations> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestCollectDonations, QFNetShared";
    std::vector<int32_t> ids;
    template <class V>
    void Visit(V& v) {
        v("ids", ids);
    }
};

// Shows a donation request and its progress. What is still open has no field and is the difference
// of the two counts: 10 requested and 4 donated leaves 6.
struct QFDonationRequest {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFDonationRequest, QFNetShared";
    int32_t id = 0;
    std::optional<UserIdentification::QFUser> requestingUser;
    engine::DateTime created;
    std::optional<engine::DateTime> expires;
    int32_t requestedCount = 0;
    int32_t donatedCount = 0;
    // Spelled with a small d, while QFRequestNewDonationRequest uses requestData; making the two
    // alike would change the name in the JSON.
    std::optional<std::string> requestdata;  // so spelled on the wire
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("requestingUser", requestingUser);
        v("created", created);
        v("expires", expires);
        v("requestedCount", requestedCount);
        v("donatedCount", donatedCount);
        v("requestdata", requestdata);
    }
};

// One donation with its own count and time. The donor can be unset, so check it before showing a
// name.
struct QFDonatedItem {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFDonatedItem, QFNetShared";
    int32_t id = 0;
    std::optional<UserIdentification::QFUser> donor;
    engine::DateTime donationTime;
    int32_t donationCount = 0;
    std::optional<std::string> donationData;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("donor", donor);
        v("donationTime", donationTime);
        v("donationCount", donationCount);
        v("donationData", donationData);
    }
};

// Sets several values in one request, each with its own category, key and type, so one list can
// mix types.
struct QFRequestSetTeamValues : RequestRecord<QFRequestSetTeamValues> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestSetTeamValues, QFNetShared";
    struct Value {
        // The plus sign is how .NET type names mark a nested type, here Value inside the request;
        // a dot would name a different type.
        static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestSetTeamValues+Value, QFNetShared";
        // The value is text whatever its type, so the number 42 is carried as "42" with type set
        // to Int.
        std::optional<std::string> category, key, value;
        // Starts as Int, so set it for any value of another type.
        UserData::ValueTypes type = UserData::ValueTypes::Int;
        template <class V>
        void Visit(V& v) {
            v("category", category);
            v("key", key);
            v("value", value);
            v("type", type);
        }
    };
    std::vector<Value> values;
    template <class V>
    void Visit(V& v) {
        v("values", values);
    }
};

// Takes a list of keys but only one category. The category can be unset, whereas for the keys an
// empty list is the only way to give none.
struct QFRequestClearTeamValues : RequestRecord<QFRequestClearTeamValues> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Teams.QFRequestClearTeamValues, QFNetShared";
    std::vector<std::string> specificKeys;
    std::optional<std::string> specificCategory;
    template <class V>
    void Visit(V& v) {
        v("specificKeys", specificKeys);
        v("specificCategory", specificCategory);
    }
};

}  // namespace Quillfen::Networking::Teams
