/*
 * Maps a platform value to a fixed name in static storage, so callers never free the result.
 */
#include "backend/shared/user_records.hpp"

namespace Quillfen::Networking::UserIdentification {

const char* PlatformName(UserDataSyncServiceIdType type) {
    switch (type) {
        case UserDataSyncServiceIdType::Facebook:
            return "Facebook";
        case UserDataSyncServiceIdType::GameCenter:
            return "GameCenter";
        case UserDataSyncServiceIdType::GooglePlay:
            return "GooglePlay";
        case UserDataSyncServiceIdType::Device:
            return "Device";
        case UserDataSyncServiceIdType::User:
            return "User";
        case UserDataSyncServiceIdType::Firebase:
            return "Firebase";
    }
    // Reached when the value matches no enumerator, such as an integer 9 cast to the type.
    return "Unknown";
}

}  // namespace Quillfen::Networking::UserIdentification
