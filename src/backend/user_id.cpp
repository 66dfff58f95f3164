/*
 * Keeps one process-wide identity record and fills it through a chain of backend requests, where a
 * reply starts the next step: the stored user id is asked for first, then the device id, then a
 * new account. The chain ends in Finish, which sets the user, clears the busy flag and runs the
 * caller's callback once. Linking to outside accounts uses the same two senders, SendUser for
 * replies that hold a user and SendYesNo for a plain yes or no. Initialize has to end with a user
 * before linking can work, because those calls refuse when there is no current user.
 */
#include "backend/user_id.hpp"

#include <fmt/format.h>

#include "backend/net_log.hpp"
#include "backend/qf_connect.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device_id.hpp"
#include "engine/storage/preferences.hpp"

namespace Quillfen::Networking::UserIdentification {

namespace {
constexpr const char* USERS_ENDPOINT = "users";

// currentUser and currentUserIdentifier are set and cleared together, so one is empty exactly when
// the other is. initialized only says that a lookup has finished; it can be true with no user.
struct IdentityState {
    bool initialized = false;
    bool initializing = false;
    bool reconnectSubscribed = false;
    QFUserID::InitMode initMode = QFUserID::InitMode::RecoverOrCreateNew;
    SuccessFailDelegate onInitComplete;
    std::optional<QFIdentifier> deviceIdentifier;
    std::optional<QFUser> currentUser;
    std::optional<QFIdentifier> currentUserIdentifier;
};
// The device identifier doubles as the first-use mark: while it is empty, the device id is read
// and the tracking handler registered, so after Reset the next call does both again. Code that
// goes through here may dereference it without a check.
IdentityState& Identity() {
    static IdentityState state;
    if (!state.deviceIdentifier) {
        state.deviceIdentifier = QFIdentifier{UserDataSyncServiceIdType::Device, engine::DeviceId::Get(), std::nullopt};
        QFNet::SetTrackingAllowedHandler(&QFUserID::ReconnectDeviceIdentifier);
    }
    return state;
}

LoggingMode UserMode() {
    return QFNetLogSettings::Instance().UserID();
}

std::unique_ptr<QFIdentifier> Identifier(UserDataSyncServiceIdType type, std::optional<std::string> id,
                                         std::optional<std::string> userId = std::nullopt) {
    return std::make_unique<QFIdentifier>(QFIdentifier{type, std::move(id), std::move(userId)});
}

QFRequestUser UserRequest(UserDataSyncServiceAction action, std::unique_ptr<QFIdentifier> identifier = nullptr) {
    QFRequestUser request;
    request.action = action;
    request.identifier = std::move(identifier);
    return request;
}

// A missing body, an empty one and the JSON literal null all mean that the backend answered but
// had nothing to return. SendUser reads this as "no such user", SendYesNo as a no.
bool IsNoPayload(const std::optional<std::string>& json) {
    return !json || json->empty() || *json == "null";
}
}  // namespace

// Handing back the default lets GetCurrentOrCachedUserId, which passes an empty one, fall through
// to the preferences.
std::string KeyChain::GetKeyChainValue(const std::string&, const std::string& defaultValue) {
    engine::Log::Warning("KeyChain utility not supported on this platform, responding with default value.");
    return defaultValue;
}
void KeyChain::SetKeyChainValue(const std::string&, const std::string&) {
    engine::Log::Warning("KeyChain utility not supported on this platform.");
}
void KeyChain::DeleteKeyChainUser(const std::string&) {
    engine::Log::Warning("KeyChain utility not supported on this platform.");
}

// The pointer leads into the shared state, so a later SetUser or Reset changes or empties what it
// points to. Code that needs the user for longer must copy it.
const QFUser* QFUserID::CurrentUser() {
    const auto& user = Identity().currentUser;
    return user ? &*user : nullptr;
}
const QFIdentifier* QFUserID::CurrentUserIdentifier() {
    const auto& id = Identity().currentUserIdentifier;
    return id ? &*id : nullptr;
}
const QFIdentifier& QFUserID::DeviceIdentifier() {
    return *Identity().deviceIdentifier;
}
bool QFUserID::Initializing() {
    return Identity().initializing;
}
bool QFUserID::Initialized() {
    return Identity().initialized;
}

engine::Signal<const QFUser*>& QFUserID::onUserSet() {
    static engine::Signal<const QFUser*> signal;
    return signal;
}

// The user in memory wins over the stored ids, so a second Initialize asks the backend for the
// account now in use. An empty result means that no id is known, and LookUp then goes by device.
std::string QFUserID::GetCurrentOrCachedUserId() {
    if (const QFUser* user = CurrentUser()) return user->userId.value_or("");
    std::string id = KeyChain::GetKeyChainValue(GENERIC_ID_PREFS_KEY, "");
    if (id.empty()) id = engine::Preferences::GetString(GENERIC_ID_PREFS_KEY);
    return id;
}

void QFUserID::Initialize(InitMode initMode, SuccessFailDelegate onInitComplete) {
    IdentityState& s = Identity();
    // A running lookup keeps its own mode and callback; overwriting them here would leave the
    // first caller without its answer.
    if (s.initializing) {
        QFNetLog::Error("Initialization in progress, wait for complete callback before calling Initialize again.",
                        UserMode());
        return;
    }
    // Subscribed once, not at each call, or one reconnect could start several lookups.
    if (!s.reconnectSubscribed) {
        s.reconnectSubscribed = true;
        QFConnect::onConnectedStateChanged().Add(&QFUserID::OnConnectedStateChanged);
    }
    // Mode, callback and flags are all in place before LookUp, because the reply handlers read
    // them from the shared state.
    s.initMode = initMode;
    s.onInitComplete = std::move(onInitComplete);
    s.initializing = true;
    s.initialized = false;
    LookUp();
}

void QFUserID::OnConnectedStateChanged(bool connected) {
    // A start-up that failed tries again when the network returns; the ready callback has had its answer.
    const IdentityState& s = Identity();
    // With a user already set there is nothing to recover, and a second lookup beside a running
    // one could end in a second account.
    if (connected && !s.currentUser && !s.initializing) LookUp();
}

void QFUserID::LookUp() {
    const std::string cached = GetCurrentOrCachedUserId();
    if (cached.empty()) return RecoverByDevice();
    QFNetLog::Info("Attempting to get user from existing ID.", UserMode());
    SendUser(UserRequest(UserDataSyncServiceAction::GetUserById, Identifier(UserDataSyncServiceIdType::User, cached)),
             [](bool ok, const QFUser* user) {
                 // A failed request says nothing about whether the account exists, so the chain
                 // stops with no user; going on could create a new account beside the old one.
                 // Only a good reply without a user moves on to the device id.
                 if (!ok) return Finish(std::nullopt);
                 if (user) return Finish(*user);
                 RecoverByDevice();
             });
}

void QFUserID::RecoverByDevice() {
    const QFIdentifier& device = DeviceIdentifier();
    // The device id alone recovers the account, so it stays out of the log like any other key.
    QFNetLog::Info("Attempting to recover by device ID.", UserMode());
    SendUser(
        UserRequest(UserDataSyncServiceAction::GetUserById, Identifier(UserDataSyncServiceIdType::Device, device.id)),
        [](bool ok, const QFUser* user) {
            if (!ok) return Finish(std::nullopt);
            if (user) return Finish(*user);
            // The mode matters only here: RecoverOnly ends with no user, so the init callback gets
            // false, while RecoverOrCreateNew goes on to make an account.
            if (Identity().initMode == InitMode::RecoverOnly) return Finish(std::nullopt);
            CreateUser();
        });
}

void QFUserID::CreateUser() {
    QFNetLog::Info("No user for device ID, creating new user.", UserMode());
    // Under restricted tracking the request carries no device identifier;
    // ReconnectDeviceIdentifier can attach it to the account later.
    QFRequestUser request = QFNet::RestrictedTracking()
                                ? UserRequest(UserDataSyncServiceAction::NewUnidentifiedUser)
                                : UserRequest(UserDataSyncServiceAction::NewIdentifiedUser,
                                              std::make_unique<QFIdentifier>(DeviceIdentifier()));
    SendUser(request, [](bool ok, const QFUser* user) {
        if (ok && !user)
            QFNetLog::Error("Something's gone very wrong, unable to obtain user data or create new user.", UserMode());
        // The pointer is null after a failure and after an empty reply alike, so both end as no
        // user.
        Finish(user ? std::optional<QFUser>(*user) : std::nullopt);
    });
}

// SetUser comes first, so onUserSet listeners run while Initializing() is still true; the flags
// are settled before the caller's callback runs.
void QFUserID::Finish(std::optional<QFUser> user) {
    SetUser(std::move(user));
    IdentityState& s = Identity();
    s.initializing = false;
    s.initialized = true;
    if (s.onInitComplete) {
        // The callback leaves the state before it runs, so it can call Initialize again without
        // its new callback being wiped. The explicit clearing is needed because a moved-from
        // std::function has no guaranteed content.
        const auto done = std::move(s.onInitComplete);
        s.onInitComplete = nullptr;
        done(s.currentUser.has_value());
    }
}

void QFUserID::SetUser(std::optional<QFUser> user) {
    IdentityState& s = Identity();
    s.currentUser = std::move(user);
    if (s.currentUser) {
        const std::string id = s.currentUser->userId.value_or("");
        KeyChain::SetKeyChainValue(GENERIC_ID_PREFS_KEY, id);
        // This is the copy that later runs read, since the keychain call above stores nothing on
        // this platform.
        engine::Preferences::SetString(GENERIC_ID_PREFS_KEY, id);
        s.currentUserIdentifier = QFIdentifier{UserDataSyncServiceIdType::User, id, id};
        QFNet::SetCurrentUserId(id);
    } else {
        // The id in the preferences stays, so after a failed start the next lookup tries the same
        // account again.
        s.currentUserIdentifier.reset();
        QFNet::SetCurrentUserId(std::nullopt);
    }
    // Raised last, when the user, its identifier, the stored id and the network layer's id already
    // agree.
    onUserSet().Raise(CurrentUser());
}

// Asks who owns the outside id, then acts on the answer. With user A current, an owner B means
// that the device moves to B, who becomes current; an owner A leaves nothing to do and reports
// true; no owner means that the id is assigned to A.
void QFUserID::AuthenticatedWithThirdParty(UserDataSyncServiceIdType platform, const std::string& id,
                                           SuccessFailDelegate onComplete) {
    // Captures by reference, which is good only for answers given before this function returns.
    // The reply handler below can run later, so it copies what it needs and has its own report.
    auto report = [&](bool ok) {
        if (onComplete) onComplete(ok);
    };
    if (QFNet::RestrictedTracking()) {
        QFNetLog::Error("AuthenticatedWithThirdParty cannot process as the RestrictIdentifiers flag has been set.",
                        UserMode());
        return report(false);
    }
    if (platform == UserDataSyncServiceIdType::Device || platform == UserDataSyncServiceIdType::User) {
        QFNetLog::Error("AuthenticatedWithThirdParty will not process User or Device platform values.", UserMode());
        return report(false);
    }
    if (id.empty()) {
        QFNetLog::Error("Cannot authenticate with null or blank ID value.", UserMode());
        return report(false);
    }
    if (!CurrentUser()) return report(false);
    QFNetLog::Info(fmt::format("AuthenticationCallback: Requesting existing user for platform - {}   with ID: {}",
                               PlatformName(platform), id),
                   UserMode());
    SendUser(UserRequest(UserDataSyncServiceAction::GetUserById, Identifier(platform, id)), [platform, id, onComplete](
                                                                                                bool ok,
                                                                                                const QFUser* owner) {
        auto report = [&](bool result) {
            if (onComplete) onComplete(result);
        };
        // Read again, because the current user may have changed or gone while the request was
        // under way.
        const QFUser* current = CurrentUser();
        if (!ok || !current) {
            QFNetLog::Error("Failed to associated id on server, try again later.", UserMode());
            return report(false);
        }
        if (owner && owner->userId != current->userId) {
            QFNetLog::Info(
                "AuthenticationCallback: Conflicting user found for this ID platform pair, "
                "reassigning device ID to existing user.",
                UserMode());
            return MoveDeviceTo(*owner, "Failed to assign to new user.", onComplete);
        }
        if (owner) {
            QFNetLog::Info("AuthenticationCallback: Platform ID already associated with local user.", UserMode());
            return report(true);
        }
        QFNetLog::Info("AuthenticationCallback: all good, assigning new id value to current user and triggering sync",
                       UserMode());
        AssignID(*current, platform, id, onComplete);
    });
}

// The failure text is held as a bare pointer until the reply, so it must outlive the request; both
// callers pass literals. The owner is captured by copy, because the user SendUser hands out lives
// only as long as its callback.
void QFUserID::MoveDeviceTo(const QFUser& owner, const char* failure, SuccessFailDelegate onComplete) {
    QFRequestUser request = UserRequest(UserDataSyncServiceAction::ReassignIdentifier);
    request.identifier = std::make_unique<QFIdentifier>(
        owner.CreateIdentifier(UserDataSyncServiceIdType::Device, DeviceIdentifier().id.value_or("")));
    // The device only changes hands once the backend agrees: a failed move keeps the current account.
    SendYesNo(request, [owner, failure, onComplete](bool ok) {
        if (ok) {
            QFNetLog::Info("Assignment complete.", UserMode());
            SetUser(owner);
        } else {
            QFNetLog::Error(failure, UserMode());
        }
        if (onComplete) onComplete(ok);
    });
}

// Leaves the local state alone: the reply is only logged and reported, and CurrentUser keeps the
// record it had.
void QFUserID::AssignID(const QFUser& user, UserDataSyncServiceIdType platform, const std::string& id,
                        SuccessFailDelegate onComplete) {
    QFNetLog::Info(fmt::format("Assigning {} ID to user {}.", PlatformName(platform), user.name.value_or("")),
                   UserMode());
    SendYesNo(UserRequest(UserDataSyncServiceAction::AssignIdentifier,
                          std::make_unique<QFIdentifier>(user.CreateIdentifier(platform, id))),
              [platform, id, onComplete](bool ok) {
                  if (ok)
                      QFNetLog::Info("Assignment successful.", UserMode());
                  else
                      QFNetLog::Error(
                          fmt::format("Assignment of identifier ({} - {}) failed.", PlatformName(platform), id),
                          UserMode());
                  if (onComplete) onComplete(ok);
              });
}

// There is no tracking check here, unlike in the connect, so a link can still be removed while
// tracking is restricted.
void QFUserID::DisconnectThirdParty(UserDataSyncServiceIdType platform, const std::string& id,
                                    SuccessFailDelegate onComplete) {
    const QFUser* current = CurrentUser();
    if (!current) {
        if (onComplete) onComplete(false);
        return;
    }
    SendYesNo(UserRequest(UserDataSyncServiceAction::UnassignIdentifier,
                          std::make_unique<QFIdentifier>(current->CreateIdentifier(platform, id))),
              std::move(onComplete));
}

void QFUserID::ConnectFacebook(const std::string& facebookUserId, const std::string& facebookAccessToken,
                               SuccessFailDelegate onComplete) {
    if (QFNet::RestrictedTracking()) {
        QFNetLog::Error("ConnectFacebook cannot process as the RestrictIdentifiers flag has been set.", UserMode());
        if (onComplete) onComplete(false);
        return;
    }
    Link(facebookUserId, facebookAccessToken, false, std::move(onComplete));
}

void QFUserID::DisconnectFacebook(const std::string& facebookUserId, const std::string& facebookAccessToken,
                                  SuccessFailDelegate onComplete) {
    Link(facebookUserId, facebookAccessToken, true, std::move(onComplete));
}

// Connecting and disconnecting send the same request and differ only in its flag and in how a
// reply without a user is read.
void QFUserID::Link(const std::string& facebookUserId, const std::string& facebookAccessToken, bool disconnect,
                    SuccessFailDelegate onComplete) {
    auto report = [&](bool ok) {
        if (onComplete) onComplete(ok);
    };
    if (!CurrentUser()) return report(false);
    if (facebookUserId.empty() || facebookAccessToken.empty()) {
        QFNetLog::Error("Must provide non-null id and access token values.", UserMode());
        return report(false);
    }
    QFRequestFacebookLink request;
    request.facebookUserId = facebookUserId;
    request.facebookAccessToken = facebookAccessToken;
    request.disconnect = disconnect;
    SendUser(request, [disconnect, onComplete](bool ok, const QFUser* owner) {
        auto report = [&](bool result) {
            if (onComplete) onComplete(result);
        };
        const QFUser* current = CurrentUser();
        if (!ok || !current) {
            QFNetLog::Error("Failed facebook id request on server.", UserMode());
            return report(false);
        }
        // The account already tied to the Facebook id wins over the current one: the device moves
        // to it, as for the other platforms.
        if (owner && owner->userId != current->userId) {
            QFNetLog::Info(
                "Existing user ID connected to that facebook account, re-assigning device to pre-existing user.",
                UserMode());
            return MoveDeviceTo(*owner, "Failed to re-assign device to new user.", onComplete);
        }
        if (owner) {
            QFNetLog::Info("Facebook ID already associated with local user.", UserMode());
            return report(true);
        }
        // After a disconnect, a reply without an owner is a success; after a connect it is an
        // error, since the reply should name the linked user.
        if (disconnect) return report(true);
        QFNetLog::Error("Connect request returned with no user, this shouldn't happen.", UserMode());
        report(false);
    });
}

// Identity() registers this as the tracking handler, so it can run before there is a user, and
// then does nothing.
void QFUserID::ReconnectDeviceIdentifier() {
    const QFUser* current = CurrentUser();
    const QFIdentifier& device = DeviceIdentifier();
    if (!current || !device.id) return;
    AssignID(*current, UserDataSyncServiceIdType::Device, *device.id, [](bool ok) {
        if (!ok) QFNetLog::Error("Failed to reassign device identifier to current user.", UserMode());
    });
}

void QFUserID::SaveUserChanges() {
    QFRequestUser request = UserRequest(UserDataSyncServiceAction::Sync);
    // The request owns its user, so it gets a copy and the current user stays in the shared state.
    if (const QFUser* current = CurrentUser()) request.user = std::make_unique<QFUser>(*current);
    SendYesNo(request, [](bool ok) {
        if (ok)
            QFNetLog::Info("User sync sucessfull.", UserMode());
        else
            QFNetLog::Error("User sync failed.", UserMode());
    });
}

void QFUserID::TrySetLocale(const std::string& locale, SuccessFailDelegate callback) {
    // An empty locale sends nothing, and the callback is not run.
    if (locale.empty()) return;
    QFRequestSetUserLocale request;
    request.locale = locale;
    SendYesNo(request, std::move(callback));
}

void QFUserID::FindFacebookFriends(const std::vector<QFIdentifier>& identifiers, MultiUserDelegate callback) {
    if (!callback) return;
    QFRequestUserIdLink request;
    request.identifiers = identifiers;
    QFNet::SendPostRequest(USERS_ENDPOINT, {}, request, [callback](const QFNet::Response& r) {
        std::vector<QFUser> users;
        // An empty reply counts as success with an empty list; an error or unreadable text gives
        // false and null. The list is local, so the callback must copy what it wants to keep.
        if (r.IsError() || (!IsNoPayload(r.json) && !FromJson(*r.json, users))) return callback(false, nullptr);
        callback(true, &users);
    });
}

// Sorts replies into three outcomes: (false, null) for a failed exchange, (true, null) for no such
// user and (true, user) for one found. Callers rely on the difference, since only the second may
// lead to a new account. The pointer is valid only during the callback.
void QFUserID::SendUser(const QFRequestBody& body, SingleUserDelegate callback) {
    QFNet::SendPostRequest(USERS_ENDPOINT, {}, body, [callback](const QFNet::Response& r) {
        if (!callback) return;
        if (r.IsError()) return callback(false, nullptr);
        if (IsNoPayload(r.json)) return callback(true, nullptr);
        QFUser user;
        // A payload that is no user is a fault of the exchange, not "no such user": that would make a second account.
        if (!FromJson(*r.json, user)) {
            QFNetLog::Error("Unreadable user reply.", UserMode());
            return callback(false, nullptr);
        }
        // A readable record without a user id cannot serve as an account, so it counts as no user.
        if (!user.userId || user.userId->empty()) return callback(true, nullptr);
        callback(true, &user);
    });
}

// Reports true only for a readable yes. An error, an empty or unreadable reply and a plain no all
// come out as false, so callers cannot tell them apart.
void QFUserID::SendYesNo(const QFRequestBody& body, SuccessFailDelegate callback) {
    QFNet::SendPostRequest(USERS_ENDPOINT, {}, body, [callback](const QFNet::Response& r) {
        if (!callback) return;
        bool yes = false;
        if (r.IsError() || IsNoPayload(r.json) || !FromJson(*r.json, yes)) return callback(false);
        callback(yes);
    });
}

void QFUserID::Reset() {
    IdentityState& s = Identity();
    // The connection signal keeps its handler across a reset, so the flag must survive too;
    // without it the next Initialize would add the handler again.
    const bool subscribed = s.reconnectSubscribed;
    s = IdentityState{};
    s.reconnectSubscribed = subscribed;
    // The id in the preferences is untouched, so a later Initialize still begins with it.
    QFNet::SetCurrentUserId(std::nullopt);
}

}  // namespace Quillfen::Networking::UserIdentification
