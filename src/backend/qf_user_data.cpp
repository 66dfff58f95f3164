/*
 * Keeps the player's key-value data in the local preferences and in step with a copy on the
 * backend. Setters and deletions record what changed in a pending set; Save writes it locally, and
 * SaveToServer passes it to a ServerSave while a fresh set collects later changes. A load, or a
 * save the server rejects as conflicting, leads to ResolveConflict, which ends with either the
 * remote data replacing the local or a full save of the local data. All of this shares one
 * SyncedStore, whose state must be Idle before a server save can start. conflictResolver has to be
 * set before loading from or saving to the server.
 */
#include "backend/qf_user_data.hpp"

#include <algorithm>
#include <charconv>
#include <memory>

#include "backend/net_log.hpp"
#include "backend/net_settings.hpp"
#include "backend/user_id.hpp"
#include "engine/device/device_facts.hpp"
#include "engine/storage/preferences.hpp"

namespace Quillfen::Networking::UserData {

using engine::Preferences;
using UserIdentification::QFUserID;

// Lives outside SyncedStore, so Reset has to clear it separately. While it is empty,
// LoadFromServer and SaveToServer stop before contacting the server.
QFUserData::ConflictResolverDelegate QFUserData::conflictResolver;

namespace {

constexpr const char* USER_DATA_LOAD_ENDPOINT = "/userdata";

struct SyncedStore {
    bool initialized = false;
    bool initializedServerBits = false;
    bool firstSave = true;
    bool remoteReplaceInProgress = false;
    QFUserData::State state = QFUserData::State::Idle;
    int32_t conflictVersion = QFUserData::NO_CONFLICT_VERSION;
    engine::OrderedMap<std::string, int32_t> trackedKeys;  // key to ValueTypes number
    QFRequestUserDataChanges pendingChanges;
    // Holds the set that was sent until the server answers, so that MergeBack can recover it after
    // a failure.
    std::unique_ptr<ServerSave> saveInProgress;
    engine::Signal<const std::vector<std::string>&> keyChangeListeners;
    engine::Signal<bool> onServerLoadComplete, onServerSaveComplete;
    int userSetListener = -1;
};

// The store without the first-use load. Initialize must use this one: Store calls Initialize while
// the flag is unset, so the two would call each other without end.
SyncedStore& RawStore() {
    static SyncedStore store;
    return store;
}

// Every entry point goes through here, so the first use reads the saved state.
SyncedStore& Store() {
    SyncedStore& s = RawStore();
    if (!s.initialized) QFUserData::Initialize();
    return s;
}

LoggingMode UserDataLogMode() {
    return QFNetLogSettings::Instance().UserData();
}

// With deferral on, new values wait in the pending set until Save; without settings each write
// goes straight to the preferences.
bool DeferPrefSaves() {
    const QFNetSettings* settings = QFNetSettings::Instance();
    return settings && settings->deferPrefSaves;
}

std::string ThisDeviceId() {
    return QFUserID::DeviceIdentifier().id.value_or("");
}

// Fills in whatever parts the saved JSON lacked, because the rest of the code dereferences these
// optionals unchecked. Parts already present keep their content.
void EnsureWhole(QFRequestUserDataChanges& set) {
    if (!set.changes) set.changes.emplace();
    if (!set.deleteKeys) set.deleteKeys.emplace();
    if (!set.changes->integers) set.changes->integers.emplace();
    if (!set.changes->floats) set.changes->floats.emplace();
    if (!set.changes->strings) set.changes->strings.emplace();
}

// What a read sees: the pending value while writes are deferred, else the preference store.
int32_t ReadInt(const std::string& key, int32_t fallback) {
    const QFUserDataCollection& pending = *Store().pendingChanges.changes;
    if (DeferPrefSaves() && pending.HasKey(key)) return pending.GetInt(key, fallback);
    return Preferences::GetInt(key, fallback);
}
float ReadFloat(const std::string& key, float fallback) {
    const QFUserDataCollection& pending = *Store().pendingChanges.changes;
    if (DeferPrefSaves() && pending.HasKey(key)) return pending.GetFloat(key, fallback);
    return Preferences::GetFloat(key, fallback);
}
std::string ReadString(const std::string& key, const std::string& fallback) {
    const QFUserDataCollection& pending = *Store().pendingChanges.changes;
    if (DeferPrefSaves() && pending.HasKey(key)) return pending.GetString(key, fallback);
    return Preferences::GetString(key, fallback);
}

// WritePreference, SetPending and ReadCurrent are overloaded by value type, so the one Set
// template serves all three kinds.
void WritePreference(const std::string& key, int32_t value) {
    Preferences::SetInt(key, value);
}
void WritePreference(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
}
void WritePreference(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
}

void SetPending(QFUserDataCollection& pending, const std::string& key, int32_t value) {
    pending.SetInt(key, value);
}
void SetPending(QFUserDataCollection& pending, const std::string& key, float value) {
    pending.SetFloat(key, value);
}
void SetPending(QFUserDataCollection& pending, const std::string& key, const std::string& value) {
    pending.SetString(key, value);
}

// The second argument is not read; its type alone picks the overload.
int32_t ReadCurrent(const std::string& key, int32_t) {
    return ReadInt(key, 0);
}
float ReadCurrent(const std::string& key, float) {
    return ReadFloat(key, 0);
}
std::string ReadCurrent(const std::string& key, const std::string&) {
    return ReadString(key, "");
}

}  // namespace

const char* ToString(ConflictResolutionType type) {
    return type == ConflictResolutionType::Local ? "Local" : "Remote";
}

// Restores the tracked keys and the changes that had not been sent when the last run saved. Later
// calls return at once, until Reset.
void QFUserData::Initialize() {
    SyncedStore& s = RawStore();
    if (s.initialized) return;
    s.initialized = true;
    s.state = State::Idle;
    s.trackedKeys = {};
    const std::string tracked = Preferences::GetString(TRACKED_KEYS_PREF);
    if (!tracked.empty()) FromJson(tracked, s.trackedKeys);
    s.pendingChanges = {};
    const std::string pending = Preferences::GetString(PENDING_CHANGES_PREF);
    // A failed read may have filled part of the set, so it is emptied rather than kept half-read.
    if (!pending.empty() && !FromJson(pending, s.pendingChanges)) s.pendingChanges = {};
    EnsureWhole(s.pendingChanges);
    // Whether a save replaces everything is decided by each SaveToServer call and must not carry
    // over from stored data.
    s.pendingChanges.fullReplace = false;
}

// Sets up the automatic load when a user is set. The flag goes up before the settings are checked,
// so if autoLoadUserData is off at the first call, a later call does not subscribe either.
void QFUserData::InitializeServerBits() {
    SyncedStore& s = Store();
    if (s.initializedServerBits) return;
    s.initializedServerBits = true;
    s.conflictVersion = NO_CONFLICT_VERSION;
    const QFNetSettings* settings = QFNetSettings::Instance();
    if (!settings || !settings->autoLoadUserData) return;
    s.userSetListener = QFUserID::onUserSet().Add([](const UserIdentification::QFUser* user) {
        QFNetLog::Info("User set detected, requesting data load from server.", UserDataLogMode());
        if (user)
            LoadFromServer();
        else
            RawStore().onServerLoadComplete.Raise(false);
    });
}

// Writes go straight through while remote data is being put in place: ReplaceWithRemoteData
// empties the pending set before its final Save, and deferred values would be lost with it.
bool QFUserData::Deferred() {
    return DeferPrefSaves() && !Store().remoteReplaceInProgress;
}

// The common path of all setters: it skips unchanged values, refuses long keys, then updates the
// pending set, the deletions and the tracked keys together.
template <class T>
void QFUserData::Set(const std::string& key, const T& value, ValueTypes type) {
    SyncedStore& s = Store();
    // The value alone is not enough. A first SetInt of 0 equals the fallback of a missing key, yet
    // must go on so that the key becomes tracked and is sent.
    if (s.trackedKeys.Contains(key) && ReadCurrent(key, value) == value) return;
    // Counts bytes, not characters, so a key with accented letters in UTF-8 reaches the limit
    // sooner. A key of exactly MAX_KEY_SIZE passes.
    if (key.size() > MAX_KEY_SIZE) {
        QFNetLog::Error("Key \"" + key + "\" is longer than the limit of 64 characters; it was not stored.",
                        UserDataLogMode());
        return;
    }
    const bool deferred = Deferred();
    if (!deferred) WritePreference(key, value);
    SetPending(*s.pendingChanges.changes, key, value);
    // A new value cancels an earlier deletion; otherwise the same key would be sent both as a
    // value and as deleted.
    std::erase(*s.pendingChanges.deleteKeys, key);
    s.trackedKeys.Set(key, int32_t(type));
    // When deferred, the key list waits for Save, as the values do.
    if (!deferred) WriteTrackedKeys();
}

void QFUserData::SetInt(const std::string& key, int32_t value) {
    Set(key, value, ValueTypes::Int);
}
void QFUserData::SetFloat(const std::string& key, float value) {
    Set(key, value, ValueTypes::Float);
}
void QFUserData::SetString(const std::string& key, const std::string& value) {
    Set(key, value, ValueTypes::String);
}
int32_t QFUserData::GetInt(const std::string& key, int32_t fallback) {
    return ReadInt(key, fallback);
}
float QFUserData::GetFloat(const std::string& key, float fallback) {
    return ReadFloat(key, fallback);
}
std::string QFUserData::GetString(const std::string& key, const std::string& fallback) {
    return ReadString(key, fallback);
}

// Stored as text, since the store has only 32-bit integers, floats and strings.
void QFUserData::SetLong(const std::string& key, int64_t value) {
    SetString(key, std::to_string(value));
}
int64_t QFUserData::GetLong(const std::string& key, int64_t fallback) {
    const std::string text = GetString(key, std::to_string(fallback));
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in range: "12x" stops at the x, and a figure too large for
    // 64 bits sets an error, so both give the fallback.
    return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}
void QFUserData::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}
// Only a stored 1 is true; any other number, 2 for instance, reads as false.
bool QFUserData::GetBool(const std::string& key, bool fallback) {
    return GetInt(key, fallback ? 1 : 0) == 1;
}
// Items are joined as they are, so an item containing the separator comes back as two.
void QFUserData::SetStringArray(const std::string& key, const std::vector<std::string>& items, char separator) {
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) joined += (i ? std::string(1, separator) : "") + items[i];
    SetString(key, joined);
}
// Empty pieces are kept: "a,,b" gives "a", "" and "b". The last piece has no separator after it
// and is added behind the loop, which is why an empty or missing text yields one empty item.
std::vector<std::string> QFUserData::GetStringArray(const std::string& key, char separator) {
    const std::string text = GetString(key, "");
    std::vector<std::string> items;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        items.push_back(text.substr(start, at - start));
    items.push_back(text.substr(start));
    return items;
}
// Stored in universal time and turned back to local time on reading, so the moment stays the same
// when the device changes its time zone.
void QFUserData::SetDateTime(const std::string& key, const engine::DateTime& time) {
    SetString(key, time.ToUniversal().ToString());
}
engine::DateTime QFUserData::GetDateTime(const std::string& key, const engine::DateTime& fallback) {
    const std::string text = GetString(key, "");
    const auto parsed = text.empty() ? std::nullopt : engine::DateTime::Parse(text, engine::DateKind::Utc);
    return parsed ? parsed->ToLocal() : fallback;
}

// Asks the tracked keys, not the preferences, so a value stored there by other code is not seen
// even though GetInt and the like would return it.
bool QFUserData::HasKey(const std::string& key) {
    return Store().trackedKeys.Contains(key);
}

// Does nothing for an untracked key. The deletion is noted for the server, while the preference
// itself goes at once, even when writes are deferred.
void QFUserData::DeleteKey(const std::string& key) {
    SyncedStore& s = Store();
    const int32_t* type = s.trackedKeys.Find(key);
    if (!type) return;
    auto& pending = *s.pendingChanges.changes;
    if (*type == int32_t(ValueTypes::Int)) pending.integers->Erase(key);
    if (*type == int32_t(ValueTypes::Float)) pending.floats->Erase(key);
    if (*type == int32_t(ValueTypes::String)) pending.strings->Erase(key);
    auto& deletions = *s.pendingChanges.deleteKeys;
    if (std::find(deletions.begin(), deletions.end(), key) == deletions.end()) deletions.push_back(key);
    // Only now, since the type pointer above points into this map and may not be used after the
    // erase.
    s.trackedKeys.Erase(key);
    Preferences::Delete(key);
}

// Removes the tracked keys, or with includeUntracked every preference. Afterwards the store is not
// quite empty, because the closing Save records its time under a tracked key.
void QFUserData::DeleteAll(bool includeUntracked) {
    SyncedStore& s = Store();
    // Earlier deletions stay: those keys may still be on the server.
    auto& deletions = *s.pendingChanges.deleteKeys;
    for (const auto& [key, type] : s.trackedKeys)
        if (std::find(deletions.begin(), deletions.end(), key) == deletions.end()) deletions.push_back(key);
    s.pendingChanges.changes->Clear();
    if (includeUntracked)
        Preferences::DeleteAll();
    else
        for (const auto& [key, type] : s.trackedKeys) Preferences::Delete(key);
    s.trackedKeys = {};
    Save();
}

// Brings the preferences up to date: the values, the changes still to be sent and the tracked
// keys, then one flush. The pending set is not emptied, as the server has yet to receive it.
void QFUserData::Save() {
    SyncedStore& s = Store();
    if (s.firstSave) {
        s.firstSave = false;
        SetString(LAST_APP_VERSION_KEY, engine::DeviceFacts::Get().appVersion);
        // A device that has never had a version starts at -1, which ResolveConflict excludes from
        // its automatic choice.
        if (!Preferences::Has(DATA_VERSION_PREF)) SetClientDataVersion(-1);
    }
    // Set before the pending values are copied, so that with deferral the time is written by this
    // same Save.
    SetDateTime(LAST_DATE_TIME_KEY, engine::DateTime::UtcNow());
    if (DeferPrefSaves()) {
        const auto& pending = *s.pendingChanges.changes;
        for (const auto& [k, v] : *pending.integers) Preferences::SetInt(k, v);
        for (const auto& [k, v] : *pending.floats) Preferences::SetFloat(k, v);
        for (const auto& [k, v] : *pending.strings) Preferences::SetString(k, v);
    }
    WritePendingChanges();
    WriteTrackedKeys();
    Preferences::Flush();
}

int QFUserData::AddKeyChangeListener(KeyChangeListener listener) {
    return Store().keyChangeListeners.Add(std::move(listener));
}
void QFUserData::RemoveKeyChangeListener(int id) {
    Store().keyChangeListeners.Remove(id);
}
engine::Signal<bool>& QFUserData::onServerLoadComplete() {
    return Store().onServerLoadComplete;
}
engine::Signal<bool>& QFUserData::onServerSaveComplete() {
    return Store().onServerSaveComplete;
}

// Every early exit raises onServerLoadComplete with false, so a listener waiting for the load is
// not left hanging when there is no user or no resolver.
void QFUserData::LoadFromServer() {
    SyncedStore& s = Store();
    if (!QFUserID::CurrentUser()) {
        s.onServerLoadComplete.Raise(false);
        return;
    }
    if (!conflictResolver) {
        QFNetLog::Error("Unable to process LoadFromServer until conflictResolver is specified.", UserDataLogMode());
        s.onServerLoadComplete.Raise(false);
        return;
    }
    s.state = State::Loading;
    QFNetLog::Info("Sending QFRequestUserDataLoad.", UserDataLogMode());
    QFRequestUserDataLoad request;
    request.clientVersion = ClientDataVersion();
    QFNet::SendPostRequest(USER_DATA_LOAD_ENDPOINT, {}, request, &QFUserData::OnLoadAnswer);
}

// Receives the server's reply, and also the made-up error with which CancelCurrentConflict ends a
// load.
void QFUserData::OnLoadAnswer(const QFNet::Response& response) {
    SyncedStore& s = Store();
    bool result = false;
    QFUserDataResponse reply;
    if (response.IsError()) {
        QFNetLog::Error(*response.error, QFNetLogSettings::Instance().DefaultLogMode());
    } else if (!response.json || *response.json == "null" || !FromJson(*response.json, reply)) {
        QFNetLog::Error("Failed to cast response.", UserDataLogMode());
    } else {
        QFNetLog::Info("Server data returned, checking for conflcits.", UserDataLogMode());
        // Any difference counts, in either direction: client 4 conflicts with server 6 and with
        // server 3, but not with 4. A server version of 0 or less is never a conflict.
        if (ClientDataVersion() != reply.serverVersion && reply.serverVersion > 0) {
            QFNetLog::Info("Conflict detected, processing via conflictResolver.", UserDataLogMode());
            ResolveConflict(HarvestLocalData(), reply.serverData.value_or(QFUserDataCollection{}), reply.serverVersion,
                            [](ConflictResolutionType) { RawStore().onServerLoadComplete.Raise(true); });
            // The state and the signal are left to ResolveConflict and its completion; going on
            // would set Idle while the conflict is still open.
            return;
        }
        QFNetLog::Info("No conflicts, all good.", UserDataLogMode());
        result = true;
    }
    s.state = State::Idle;
    s.onServerLoadComplete.Raise(result);
}

// Settles which side wins, automatically in one narrow case and otherwise through
// conflictResolver, which may answer at once or much later. The completion runs after the choice
// has been applied; for Local that means the save was requested, not that the server has confirmed
// it.
void QFUserData::ResolveConflict(const QFUserDataCollection& local, const QFUserDataCollection& remote,
                                 int32_t remoteVersion, ConflictResolutionCallback completion) {
    SyncedStore& s = Store();
    const int32_t clientVersion = ClientDataVersion();
    const std::string* savedBy = remote.strings ? remote.strings->Find(LAST_DEVICE_ID_KEY) : nullptr;
    // With client 7 and server 8, both saved from this device, the server is just one of our own
    // saves ahead, so local data wins unasked. The -1 test keeps an unversioned client out, as -1
    // and 0 also differ by 1. The subtraction is done in 64 bits so that extreme versions cannot
    // overflow.
    if (clientVersion != -1 && int64_t(remoteVersion) - clientVersion == 1 && savedBy && *savedBy == ThisDeviceId()) {
        QFNetLog::Warning(
            "Detected single version diff but save was from this device. Resolving automatically with local data.",
            UserDataLogMode());
        // Needed before the save, since SaveToServer refuses any state but Idle.
        s.state = State::Idle;
        s.pendingChanges.changes = local;
        SaveToServer(true);
        if (completion) completion(ConflictResolutionType::Local);
        return;
    }
    s.state = State::ResolvingConflict;
    s.conflictVersion = remoteVersion;
    if (!conflictResolver) return;  // taken away mid-way: the conflict waits for CancelCurrentConflict
    // Data and completion are captured by value, because the references passed in may be gone when
    // the player finally decides.
    conflictResolver(local, remote, [local, remote, remoteVersion, completion](ConflictResolutionType choice) {
        SyncedStore& store = Store();
        // Once the conflict has been answered or cancelled the state has moved on, so a late or
        // repeated answer is refused instead of replacing data again.
        if (store.state != State::ResolvingConflict) {
            QFNetLog::Error(
                "Conflict resolver called outside of State.ResolvingConflict, Do not call CancelCurrentConflict if "
                "you're still going to call the callback.",
                UserDataLogMode());
            return;
        }
        QFNetLog::Info(std::string("Conflict resolver resolved with ") + ToString(choice), UserDataLogMode());
        store.state = State::Idle;
        if (choice == ConflictResolutionType::Remote) {
            ReplaceWithRemoteData(remote, remoteVersion);
        } else {
            // A full replace needs the complete local data, not just the latest changes, so the
            // harvested copy takes the place of the pending values.
            store.pendingChanges.changes = local;
            SaveToServer(true);
        }
        if (completion) completion(choice);
    });
}

// Collects every tracked key through the same reads as the getters, so deferred values not yet in
// the preferences are included.
QFUserDataCollection QFUserData::HarvestLocalData() {
    QFUserDataCollection local;
    for (const auto& [key, type] : Store().trackedKeys) {
        if (type == int32_t(ValueTypes::Int)) local.SetInt(key, ReadInt(key, 0));
        if (type == int32_t(ValueTypes::Float)) local.SetFloat(key, ReadFloat(key, 0));
        if (type == int32_t(ValueTypes::String)) local.SetString(key, ReadString(key, ""));
    }
    return local;
}

// Makes the local data match the remote copy. Tracked keys the server lacks disappear; untracked
// preferences stay.
void QFUserData::ReplaceWithRemoteData(const QFUserDataCollection& remote, int32_t version) {
    SyncedStore& s = Store();
    QFNetLog::Info("Replacing all local data with remote data.", UserDataLogMode());
    // Set before the first write and lowered after the last, as Deferred relies on it throughout.
    s.remoteReplaceInProgress = true;
    DeleteAll(false);
    std::vector<std::string> changed;
    auto note = [&](const std::string& key) {
        if (std::find(changed.begin(), changed.end(), key) == changed.end()) changed.push_back(key);
    };
    if (remote.integers)
        for (const auto& [k, v] : *remote.integers) SetInt(k, v), note(k);
    if (remote.floats)
        for (const auto& [k, v] : *remote.floats) SetFloat(k, v), note(k);
    if (remote.strings)
        for (const auto& [k, v] : *remote.strings) SetString(k, v), note(k);
    // Raised once, after all values are in place, so a listener can read any of them. The list
    // holds the keys received, not those that were only removed.
    s.keyChangeListeners.Raise(changed);
    SetClientDataVersion(version);
    // The deletions and writes noted above merely repeat what the server already has; left in,
    // they would be sent back to it.
    s.pendingChanges.ClearAll();
    Save();
    s.remoteReplaceInProgress = false;
}

// Saves locally before any check, so a refused server save still keeps the data on the device.
void QFUserData::SaveToServer(bool fullReplace) {
    SyncedStore& s = Store();
    // Sent along with the data; ResolveConflict later reads it from the remote copy to recognise
    // this device's own save.
    SetString(LAST_DEVICE_ID_KEY, ThisDeviceId());
    Save();
    if (s.state != State::Idle) {
        QFNetLog::Error("Unable to process SaveToServer until ongoing save or conflcit operations are complete.",
                        UserDataLogMode());
        return;
    }
    if (!QFUserID::CurrentUser()) {
        QFNetLog::Error("Unable to process SaveToServer as QFUserID.CurrentUser is null.", UserDataLogMode());
        return;
    }
    if (!conflictResolver) {
        QFNetLog::Error(
            "Unable to process SaveToServer until conflictResolver is specified. Save opperation has been applied "
            "locally only.",
            UserDataLogMode());
        return;
    }
    if (s.pendingChanges.changes->TotalPrefs() == 0 && !fullReplace) {
        QFNetLog::Warning("SaveToServer aborted, no pending changes to save, and request is not a full replace.",
                          UserDataLogMode());
        return;
    }
    // Filled in just before sending, so that the set names the version the client holds now.
    s.pendingChanges.clientVersion = ClientDataVersion();
    s.pendingChanges.fullReplace = fullReplace;
    s.state = State::Saving;
    QFNetLog::Info("Performing server save action.", UserDataLogMode());
    s.saveInProgress = std::make_unique<ServerSave>(s.pendingChanges, &QFUserData::OnServerSaveComplete,
                                                    &QFUserData::ConflictDuringSave);
    // The set now belongs to the ServerSave. Its stored pending copy is blanked, so that the next
    // start does not load the same changes as unsent.
    Preferences::SetString(PENDING_CHANGES_PREF, "");
    Preferences::Flush();
    // Changes made while the save is under way collect here, apart from the set being sent.
    s.pendingChanges = {};
}

// Ends a save, whether answered, failed or cancelled. The version counts only on success, so the
// -1 from CancelCurrentConflict is never stored.
void QFUserData::OnServerSaveComplete(bool success, int newVersion) {
    SyncedStore& s = Store();
    if (success)
        SetClientDataVersion(newVersion);
    else if (s.saveInProgress)
        MergeBack();
    ServerSave::ClearOutStandingPref();
    s.saveInProgress.reset();
    // Idle comes before the signal, so a listener can start the next save from within it.
    s.state = State::Idle;
    s.onServerSaveComplete.Raise(success);
}

// Puts an unsuccessful set back among the pending changes. The newer changes are merged onto the
// older, sent ones, in the order they were made.
void QFUserData::MergeBack() {
    SyncedStore& s = Store();
    if (!s.saveInProgress) return;
    QFRequestUserDataChanges merged = s.saveInProgress->ChangeSet();
    EnsureWhole(merged);
    merged.Merge(s.pendingChanges);
    merged.fullReplace = false;
    s.pendingChanges = std::move(merged);
    // Makes a second call harmless: when a conflict is cancelled after ConflictDuringSave,
    // OnServerSaveComplete finds no save left to merge.
    s.saveInProgress.reset();
    WritePendingChanges();
    Preferences::Flush();
}

void QFUserData::ConflictDuringSave(const QFUserDataResponse& reply) {
    MergeBack();
    // The set is back among the pending changes; left on record it would be sent again after a Remote choice.
    ServerSave::ClearOutStandingPref();
    ResolveConflict(HarvestLocalData(), reply.serverData.value_or(QFUserDataCollection{}), reply.serverVersion,
                    [](ConflictResolutionType choice) {
                        RawStore().conflictVersion = NO_CONFLICT_VERSION;
                        // With Remote the save has been given up, so it is reported as failed
                        // here. With Local a new full save follows, and its own answer raises the
                        // signal.
                        if (choice == ConflictResolutionType::Remote) RawStore().onServerSaveComplete.Raise(false);
                    });
}

// Ends whatever is open as a failure: a save or an unanswered conflict through
// OnServerSaveComplete, a load through an error reply. When idle, only the conflict version is
// cleared.
void QFUserData::CancelCurrentConflict() {
    SyncedStore& s = Store();
    s.conflictVersion = NO_CONFLICT_VERSION;
    if (s.state == State::Saving || s.state == State::ResolvingConflict) {
        OnServerSaveComplete(false, -1);
    } else if (s.state == State::Loading) {
        QFNet::Response cancelled;
        cancelled.error = "CancelCurrentConflict called.";
        OnLoadAnswer(cancelled);
    }
}

int QFUserData::TotalTrackedKeys() {
    return int(Store().trackedKeys.Size());
}
// Counts values and deletions together: two changed values and one deleted key make 3.
int QFUserData::PendingChangesCount() {
    const SyncedStore& s = Store();
    return s.pendingChanges.changes->TotalPrefs() + int(s.pendingChanges.deleteKeys->size());
}
QFUserData::State QFUserData::CurrentState() {
    return Store().state;
}
int32_t QFUserData::ConflictVersion() {
    return Store().conflictVersion;
}
// Kept directly in the preferences, not among the tracked keys, so it is not sent as player data.
// Reads as 0 when nothing is stored.
int32_t QFUserData::ClientDataVersion() {
    return Preferences::GetInt(DATA_VERSION_PREF, 0);
}
void QFUserData::SetClientDataVersion(int32_t version) {
    Preferences::SetInt(DATA_VERSION_PREF, version);
}

void QFUserData::WritePendingChanges() {
    Preferences::SetString(PENDING_CHANGES_PREF, ToJson(Store().pendingChanges, JsonMode::Plain));
}
void QFUserData::WriteTrackedKeys() {
    Preferences::SetString(TRACKED_KEYS_PREF, ToJson(Store().trackedKeys, JsonMode::Plain));
}

// Clears the memory only; the preferences stay, and the next use loads them again. The listener is
// removed first, since its id is lost with the old store.
void QFUserData::Reset() {
    SyncedStore& s = RawStore();
    if (s.userSetListener >= 0) QFUserID::onUserSet().Remove(s.userSetListener);
    s = SyncedStore{};
    conflictResolver = nullptr;
}

}  // namespace Quillfen::Networking::UserData
