/*
 * Posts a change set to the user data endpoint and turns the reply into one of two callbacks:
 * completion, with success or failure, or conflict. The set is stored before it is posted, and no
 * reply removes it here, so the caller has to call ClearOutStandingPref once the set is settled.
 */
#include "backend/server_save.hpp"

#include "backend/net_log.hpp"
#include "backend/qf_net.hpp"
#include "engine/storage/preferences.hpp"

namespace Quillfen::Networking::UserData {

namespace {
constexpr const char* USER_DATA_ENDPOINT = "/userdata";
LoggingMode UserDataMode() {
    return QFNetLogSettings::Instance().UserData();
}
}  // namespace

// Empty text, unreadable JSON and a record without changes all count as nothing outstanding.
std::optional<QFRequestUserDataChanges> ServerSave::GetOutstandingChangeSet() {
    const std::string text = engine::Preferences::GetString(SAVE_IN_PROGRESS_PREF);
    QFRequestUserDataChanges outstanding;
    if (text.empty() || !FromJson(text, outstanding) || !outstanding.changes) return std::nullopt;
    return outstanding;
}

void ServerSave::ClearOutStandingPref() {
    engine::Preferences::Delete(SAVE_IN_PROGRESS_PREF);
}

ServerSave::ServerSave(const QFRequestUserDataChanges& changeSet, ServerSaveCompleteDelegate onComplete,
                       ServerSaveConflictDelegate onConflict)
    : changeSet_(changeSet) {
    // A full replacement ignores the stored set and overwrites it below. Otherwise the new set is
    // merged onto the older one and supplies the client version, since the stored version may be
    // out of date.
    if (!changeSet.fullReplace) {
        if (auto outstanding = GetOutstandingChangeSet()) {
            outstanding->Merge(changeSet);
            outstanding->clientVersion = changeSet.clientVersion;
            changeSet_ = std::move(*outstanding);
        }
    }
    engine::Preferences::SetString(SAVE_IN_PROGRESS_PREF, ToJson(changeSet_, JsonMode::Plain));
    // Captures copies of the callbacks and not this, so the ServerSave object may be gone when the
    // reply arrives.
    QFNet::SendPostRequest(USER_DATA_ENDPOINT, {}, changeSet_, [onComplete, onConflict](const QFNet::Response& r) {
        QFUserDataResponse reply;
        if (r.IsError() || !r.json || *r.json == "null" || !FromJson(*r.json, reply)) {
            QFNetLog::Error("Failed to successfully save changes, keeping pending changes until next attempt.",
                            UserDataMode());
            if (onComplete) onComplete(false, -1);
            return;
        }
        // Server data in a readable reply marks a conflict, so this test comes before success is
        // reported.
        if (reply.serverData) {
            QFNetLog::Error("Conflict detected during server save, resolving with conflicftResolver.", UserDataMode());
            if (onConflict) onConflict(reply);
            return;
        }
        QFNetLog::Info("Server save of user data successful.", UserDataMode());
        if (onComplete) onComplete(true, reply.serverVersion);
    });
}

}  // namespace Quillfen::Networking::UserData
