#pragma once
// Typed saved values that are also kept, versioned, on the backend. Every write is tracked by key and
// kind and joins a pending change set; a server save sends it, a server load compares versions, and
// a resolver that the host supplies settles a difference. Nothing in the game writes through it yet.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/qf_net.hpp"
#include "backend/server_save.hpp"
#include "backend/shared/user_data_records.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/signal.hpp"

namespace Quillfen::Networking::UserData {

enum class ConflictResolutionType { Local = 0, Remote = 1 };

class QFUserData {
public:
    using ValueTypes = UserData::ValueTypes;
    enum class State { Idle = 0, Saving = 1, Loading = 2, ResolvingConflict = 3 };
    using ConflictResolutionCallback = std::function<void(ConflictResolutionType resolutionChoice)>;
    using ConflictResolverDelegate = std::function<void(
        const QFUserDataCollection& localData, const QFUserDataCollection& remoteData, ConflictResolutionCallback)>;
    using KeyChangeListener = std::function<void(const std::vector<std::string>& keys)>;

    static constexpr size_t MAX_KEY_SIZE = 64;  // characters
    static constexpr int32_t NO_CONFLICT_VERSION = INT32_MIN;
    static constexpr const char* TRACKED_KEYS_PREF = "QFUserData_TrackedKeys";
    static constexpr const char* PENDING_CHANGES_PREF = "QFUserData_PendingChanges";
    static constexpr const char* DATA_VERSION_PREF = "QFUserData_DataVersion";
    static constexpr const char* LAST_APP_VERSION_KEY = "QFUserData_LastSavedAppVersion";
    static constexpr const char* LAST_DATE_TIME_KEY = "QFUserData_LastSavedDateTime";
    static constexpr const char* LAST_DEVICE_ID_KEY = "QFUserData_LastSavedDeviceID";

    /// Set by the host; none in this game, so server loads and saves are refused.
    static ConflictResolverDelegate conflictResolver;

    /// Reads the tracked keys and pending changes saved by the last run; also done on first use.
    static void Initialize();
    /// Joins the identity event when the settings ask for a load as soon as a user is known.
    static void InitializeServerBits();

    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static void SetLong(const std::string& key, int64_t value);
    static int64_t GetLong(const std::string& key, int64_t fallback = 0);
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool fallback = false);
    static void SetStringArray(const std::string& key, const std::vector<std::string>& items, char separator);
    /// An absent key gives one empty item; empty items are kept.
    static std::vector<std::string> GetStringArray(const std::string& key, char separator);
    /// Kept as UTC text to whole seconds; read back as local time.
    static void SetDateTime(const std::string& key, const engine::DateTime& time);
    static engine::DateTime GetDateTime(const std::string& key, const engine::DateTime& fallback = {});

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll(bool includeUntracked);
    /// Writes the store's own records and flushes the preference store.
    static void Save();

    static int AddKeyChangeListener(KeyChangeListener listener);
    static void RemoveKeyChangeListener(int id);
    static engine::Signal<bool>& onServerLoadComplete();
    static engine::Signal<bool>& onServerSaveComplete();

    static void LoadFromServer();
    static void SaveToServer(bool fullReplace);
    static void CancelCurrentConflict();
    static QFUserDataCollection HarvestLocalData();
    static void ReplaceWithRemoteData(const QFUserDataCollection& remote, int32_t version);

    static int TotalTrackedKeys();
    /// Pending values plus pending deletions.
    static int PendingChangesCount();
    static State CurrentState();
    static int32_t ConflictVersion();
    /// The server version the local data matches; 0 when never saved.
    static int32_t ClientDataVersion();

    /// Back to a fresh run's state, reading the preference store again (tests).
    static void Reset();

private:
    template <class T>
    static void Set(const std::string& key, const T& value, ValueTypes type);
    static bool Deferred();
    static void SetClientDataVersion(int32_t version);
    static void OnLoadAnswer(const QFNet::Response& response);
    static void OnServerSaveComplete(bool success, int newVersion);
    static void ConflictDuringSave(const QFUserDataResponse& reply);
    static void MergeBack();
    static void ResolveConflict(const QFUserDataCollection& local, const QFUserDataCollection& remote,
                                int32_t remoteVersion, ConflictResolutionCallback completion);
    static void WritePendingChanges();
    static void WriteTrackedKeys();
};

const char* ToString(ConflictResolutionType type);

}  // namespace Quillfen::Networking::UserData
