#pragma once
// One save of synced values to the server. The set in flight is also kept in the preference store,
// so a save cut short by the end of the process is sent again, merged, with the next one.
#include <functional>
#include <optional>

#include "backend/shared/user_data_records.hpp"

namespace Quillfen::Networking::UserData {

class ServerSave {
public:
    static constexpr const char* SAVE_IN_PROGRESS_PREF = "QFUserData_ServerSaveInProgress";
    using ServerSaveCompleteDelegate = std::function<void(bool success, int newVersion)>;
    using ServerSaveConflictDelegate = std::function<void(const QFUserDataResponse& serverData)>;

    /// Records the set to send (merged into an unfinished earlier one unless it replaces everything) and sends it.
    ServerSave(const QFRequestUserDataChanges& changeSet, ServerSaveCompleteDelegate onComplete,
               ServerSaveConflictDelegate onConflict);

    const QFRequestUserDataChanges& ChangeSet() const { return changeSet_; }
    static std::optional<QFRequestUserDataChanges> GetOutstandingChangeSet();
    static void ClearOutStandingPref();

private:
    QFRequestUserDataChanges changeSet_;
};

}  // namespace Quillfen::Networking::UserData
