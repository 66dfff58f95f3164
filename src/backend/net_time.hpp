#pragma once
// A clock that agrees with the backend: every reply's stamp moves the offset between the backend's
// time and this device's. Timestamps are milliseconds since 1970-01-01 UTC.
#include <cstdint>

#include "engine/core/date_time.hpp"

namespace Quillfen::Networking {

struct QFResponseData;

class QFNetTime {
public:
    static constexpr int64_t DEFAULT_TRUST_WINDOW_MS = 86'400'000;

    static int64_t GetLocalUTCNowTimestamp();
    static engine::DateTime GetLocalUTCNow();
    /// Uses the offset in memory: until a reply (or a read of the offset) this is the device's time.
    static int64_t GetServerUTCNowTimestamp();
    static engine::DateTime GetServerUTCNow();
    static engine::DateTime SyncedLocalTime();
    static engine::DateTime ConvertToDateTime(int64_t timestamp, engine::DateKind kind);
    /// The date's kind is not converted first.
    static int64_t ConvertToEpoch(const engine::DateTime& date);

    /// The backend's stamp is taken as its time halfway through the exchange.
    static void SetOffsetFromRequest(int64_t clientSendTime, const QFResponseData& reply);
    /// Loads the saved offset on the first read of the run.
    static int64_t OffsetFromServerMilliseconds();
    static void SetOffsetFromServerMilliseconds(int64_t offset);
    static int64_t LastSyncTimestamp();
    static void SetLastSyncTimestamp(int64_t timestamp);
    static engine::DateTime MostFutureClientTime();
    static void SetMostFutureClientTime(const engine::DateTime& time);

    static bool RefreshedSinceStartOrResume();
    static void RefreshComplete();
    static void OnApplicationPaused(bool paused);

    static bool TimeCheatDetection();
    static void SetTimeCheatDetection(bool on);
    static void SetTrustworthyWindow(int64_t milliseconds);
    static void SetTrustWorthyWindow(engine::TimeSpan window);
    static bool IsServerTimeTrustworthy();
    static bool IsServerTimeTrustworthy(const engine::DateTime& time);
    /// True once when the device clock reads earlier than the latest time seen before.
    static bool CheckClientTimeTravel();

    /// b when equal or later.
    static engine::DateTime Max(const engine::DateTime& a, const engine::DateTime& b) { return b >= a ? b : a; }
    /// b when equal or earlier.
    static engine::DateTime Min(const engine::DateTime& a, const engine::DateTime& b) { return b <= a ? b : a; }
    static engine::DateTime StartOfDay(const engine::DateTime& time) { return time.Date(); }

    /// Back to a fresh run's state (tests).
    static void Reset();
};

}  // namespace Quillfen::Networking
