#pragma once
// The player's account on the backend: found again at start-up by the cached user id, then by the
// device id, or made anew; kept for the whole run as CurrentUser.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/qf_net.hpp"
#include "backend/shared/user_records.hpp"
#include "engine/core/signal.hpp"

namespace Quillfen::Networking::UserIdentification {

using UserDelegate = std::function<void(const QFUser*)>;
using SingleUserDelegate = std::function<void(bool success, const QFUser* user)>;
using MultiUserDelegate = std::function<void(bool success, const std::vector<QFUser>* users)>;

/// A secure key store; this platform has none, so each call only warns.
class KeyChain {
public:
    static std::string GetKeyChainValue(const std::string& key, const std::string& defaultValue);
    static void SetKeyChainValue(const std::string& key, const std::string& value);
    static void DeleteKeyChainUser(const std::string& key);
};

class QFUserID {
public:
    static constexpr const char* GENERIC_ID_PREFS_KEY = "QFNet_UserID";
    enum class InitMode { RecoverOnly = 0, RecoverOrCreateNew = 1 };

    static void Initialize(InitMode initMode, SuccessFailDelegate onInitComplete);
    static const QFUser* CurrentUser();
    static const QFIdentifier* CurrentUserIdentifier();
    static const QFIdentifier& DeviceIdentifier();
    /// Raised at every set of the current user, also with none.
    static engine::Signal<const QFUser*>& onUserSet();
    static std::string GetCurrentOrCachedUserId();
    static bool Initializing();
    static bool Initialized();

    static void AuthenticatedWithThirdParty(UserDataSyncServiceIdType platform, const std::string& id,
                                            SuccessFailDelegate onComplete);
    static void DisconnectThirdParty(UserDataSyncServiceIdType platform, const std::string& id,
                                     SuccessFailDelegate onComplete);
    static void ConnectFacebook(const std::string& facebookUserId, const std::string& facebookAccessToken,
                                SuccessFailDelegate onComplete);
    static void DisconnectFacebook(const std::string& facebookUserId, const std::string& facebookAccessToken,
                                   SuccessFailDelegate onComplete);
    /// Gives the device id back to the current user, once tracking is allowed again.
    static void ReconnectDeviceIdentifier();
    static void SaveUserChanges();
    static void TrySetLocale(const std::string& locale, SuccessFailDelegate callback);
    static void FindFacebookFriends(const std::vector<QFIdentifier>& identifiers, MultiUserDelegate callback);

    /// Forgets the user and every flag, as at the start of a run (tests).
    static void Reset();

private:
    static void OnConnectedStateChanged(bool connected);
    static void LookUp();
    static void RecoverByDevice();
    static void CreateUser();
    static void Finish(std::optional<QFUser> user);
    static void SetUser(std::optional<QFUser> user);
    static void AssignID(const QFUser& user, UserDataSyncServiceIdType platform, const std::string& id,
                         SuccessFailDelegate onComplete);
    static void MoveDeviceTo(const QFUser& owner, const char* failure, SuccessFailDelegate onComplete);
    static void Link(const std::string& facebookUserId, const std::string& facebookAccessToken, bool disconnect,
                     SuccessFailDelegate onComplete);
    static void SendUser(const QFRequestBody& body, SingleUserDelegate callback);
    static void SendYesNo(const QFRequestBody& body, SuccessFailDelegate callback);
};

}  // namespace Quillfen::Networking::UserIdentification
