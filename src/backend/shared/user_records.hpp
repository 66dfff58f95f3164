/*
 * Models who a player is: an identifier pairs a platform with an id, and a user record gathers the
 * player's own details. The requests wrap these two to create, link, update or look up users.
 * QFRequestUser covers several operations through its action field, while the later requests give
 * each operation a type of its own. Visit lists the JSON fields of each record, so renaming a
 * string there changes the format.
 */
#pragma once
// The player's identity records, shared with the backend. Actions and platforms travel as integers.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/shared/envelope.hpp"

namespace Quillfen::Networking::UserIdentification {

// Keep the existing numbers when adding a platform, and give the new one a case in PlatformName,
// or it will be named "Unknown".
enum class UserDataSyncServiceIdType {
    Facebook = 0,
    GameCenter = 1,
    GooglePlay = 2,
    Device = 3,
    User = 4,
    Firebase = 5
};

// The numbers are the transmitted form, so a new action needs an unused one; renumbering would
// turn one request into another.
enum class UserDataSyncServiceAction {
    NewUnidentifiedUser = 0,
    NewIdentifiedUser = 1,
    UnassignIdentifier = 2,
    AssignIdentifier = 3,
    Sync = 4,
    GetUserById = 5,
    DeleteUser = 6,
    ReassignIdentifier = 7,
};

const char* PlatformName(UserDataSyncServiceIdType type);

struct QFIdentifier {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserIdentification.QFIdentifier, QFNetShared";
    // The default is just the zero value, so set the type explicitly; an untouched record claims
    // to be a Facebook id.
    UserDataSyncServiceIdType type = UserDataSyncServiceIdType::Facebook;
    std::optional<std::string> id;
    std::optional<std::string> userId;  // the backend user that owns it, when known

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("id", id);
        v("userId", userId);
    }
};

struct QFUser {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserIdentification.QFUser, QFNetShared";
    std::optional<std::string> userId;
    std::optional<std::string> name;
    std::optional<std::string> facebookId;
    // Optional so that having no team differs from a team numbered 0.
    std::optional<int32_t> teamId;
    RawJson sharedPrefs;  // kept as it came, and sent back untouched

    // Stamps the new identifier with this user's own userId, which stays none if the user has
    // none.
    QFIdentifier CreateIdentifier(UserDataSyncServiceIdType platform, const std::string& id) const {
        // Filled by position: type, id, userId. The last two have the same type, so swapping those
        // fields in QFIdentifier would still compile and silently exchange the values.
        return QFIdentifier{platform, id, userId};
    }
    template <class V>
    void Visit(V& v) {
        v("userId", userId);
        v("name", name);
        v("facebookId", facebookId);
        v("teamId", teamId);
        v("sharedPrefs", sharedPrefs);
    }
};

struct QFRequestUser : RequestRecord<QFRequestUser> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserIdentification.QFRequestUser, QFNetShared";
    UserDataSyncServiceAction action = UserDataSyncServiceAction::NewUnidentifiedUser;
    UserDataSyncServiceIdType idType = UserDataSyncServiceIdType::Facebook;
    // Either pointer may be null when the action does not need it. Holding them by unique_ptr also
    // means the request can't be copied.
    std::unique_ptr<QFIdentifier> identifier;
    std::unique_ptr<QFUser> user;

    template <class V>
    void Visit(V& v) {
        v("action", action);
        v("idType", idType);
        v("identifier", identifier);
        v("user", user);
    }
};

struct QFRequestFacebookLink : RequestRecord<QFRequestFacebookLink> {
    static constexpr const char* TYPE_NAME =
        "Quillfen.Networking.UserIdentification.QFRequestFacebookLink, QFNetShared";
    std::optional<std::string> facebookUserId;
    std::optional<std::string> facebookAccessToken;
    // One record serves both directions: left false it asks for a link, set to true it asks to
    // remove one.
    bool disconnect = false;

    template <class V>
    void Visit(V& v) {
        v("facebookUserId", facebookUserId);
        v("facebookAccessToken", facebookAccessToken);
        v("disconnect", disconnect);
    }
};

struct QFRequestSetUserLocale : RequestRecord<QFRequestSetUserLocale> {
    static constexpr const char* TYPE_NAME =
        "Quillfen.Networking.UserIdentification.QFRequestSetUserLocale, QFNetShared";
    std::optional<std::string> locale;

    template <class V>
    void Visit(V& v) {
        v("locale", locale);
    }
};

// Carries a whole list, so several identifiers can be linked in one request.
struct QFRequestUserIdLink : RequestRecord<QFRequestUserIdLink> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserIdentification.QFRequestUserIdLink, QFNetShared";
    std::vector<QFIdentifier> identifiers;

    template <class V>
    void Visit(V& v) {
        v("identifiers", identifiers);
    }
};

/// The backend's own requests, one identifier each; the game never sends them.
template <class Self>
struct IdentifierRequest : RequestRecord<Self> {
    // Held by value, so unlike in QFRequestUser it can't be null, though its id may still be none.
    QFIdentifier identifier;
    // Shared by the derived requests, which add nothing but their TYPE_NAME.
    template <class V>
    void Visit(V& v) {
        v("identifier", identifier);
    }
};
// Passing itself as Self hands RequestRecord the concrete type instead of the shared base; the
// sibling requests below do the same.
struct QFRequestAssignId : IdentifierRequest<QFRequestAssignId> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserIdentification.QFRequestAssignId, QFNetShared";
};
struct QFRequestUnAssignId : IdentifierRequest<QFRequestUnAssignId> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserIdentification.QFRequestUnAssignId, QFNetShared";
};
struct QFRequestReassignIdentifier : IdentifierRequest<QFRequestReassignIdentifier> {
    static constexpr const char* TYPE_NAME =
        "Quillfen.Networking.UserIdentification.QFRequestReassignIdentifier, QFNetShared";
};
struct QFRequestGetUserById : IdentifierRequest<QFRequestGetUserById> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserIdentification.QFRequestGetUserById, QFNetShared";
};
struct QFRequestNewIdentifiedUser : IdentifierRequest<QFRequestNewIdentifiedUser> {
    static constexpr const char* TYPE_NAME =
        "Quillfen.Networking.UserIdentification.QFRequestNewIdentifiedUser, QFNetShared";
};
struct QFRequestNewUnidentifiedUser : RequestRecord<QFRequestNewUnidentifiedUser> {
    static constexpr const char* TYPE_NAME =
        "Quillfen.Networking.UserIdentification.QFRequestNewUnidentifiedUser, QFNetShared";
    // There are no fields to list, but the method keeps the same shape as in the other records.
    template <class V>
    void Visit(V&) {}
};
struct QFRequestUpdateUser : RequestRecord<QFRequestUpdateUser> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserIdentification.QFRequestUpdateUser, QFNetShared";
    QFUser user;
    template <class V>
    void Visit(V& v) {
        v("user", user);
    }
};

}  // namespace Quillfen::Networking::UserIdentification
