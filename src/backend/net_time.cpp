/*
 * Estimates the backend's time by adding a stored offset to the device clock. A reply's stamp sets
 * the offset, the time of the last sync and the refreshed flag. The trust check measures how far a
 * time lies past that sync, while the time travel check compares the device clock with the latest
 * time saved earlier. Offset, sync time and latest device time are kept in the preferences; the
 * rest lives in one shared state that Reset renews.
 */
#include "backend/net_time.hpp"

#include <charconv>
#include <string>

#include "backend/net_log.hpp"
#include "backend/shared/envelope.hpp"
#include "engine/storage/preferences.hpp"

namespace Quillfen::Networking {

using engine::DateKind;
using engine::DateTime;
using engine::Preferences;

namespace {
constexpr const char* OFFSET_KEY = "QFNet_Time_Delta_MS";
constexpr const char* LAST_SYNC_KEY = "QFNet_Time_LastSync";
constexpr const char* MOST_FUTURE_KEY = "QFNet_Time_MostFutureTime";
constexpr int64_t TICKS_PER_MS = 10'000;

struct ClockState {
    int64_t offset = 0;
    bool needsCacheLoad = true;
    bool refreshed = false;
    int64_t trustworthyWindowMs = QFNetTime::DEFAULT_TRUST_WINDOW_MS;
    bool timeCheatDetection = true;
};
ClockState& Clock() {
    static ClockState state;
    return state;
}

// The whole text must be a number. On "12x" this returns false although out already holds 12, so
// callers must discard out on failure.
bool ParseInt64(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}
}  // namespace

int64_t QFNetTime::GetLocalUTCNowTimestamp() {
    return ConvertToEpoch(GetLocalUTCNow());
}
DateTime QFNetTime::GetLocalUTCNow() {
    return DateTime::UtcNow();
}
int64_t QFNetTime::GetServerUTCNowTimestamp() {
    return GetLocalUTCNowTimestamp() + Clock().offset;
}
DateTime QFNetTime::GetServerUTCNow() {
    return ConvertToDateTime(GetServerUTCNowTimestamp(), DateKind::Utc);
}
DateTime QFNetTime::SyncedLocalTime() {
    return GetServerUTCNow().ToLocal();
}

DateTime QFNetTime::ConvertToDateTime(int64_t timestamp, DateKind kind) {
    return DateTime(DateTime::EPOCH_TICKS + timestamp * TICKS_PER_MS, kind);
}
int64_t QFNetTime::ConvertToEpoch(const DateTime& date) {
    return date.ToUnixMilliseconds();
}

void QFNetTime::SetOffsetFromRequest(int64_t clientSendTime, const QFResponseData& reply) {
    // A reply without a positive stamp changes nothing, not even the refreshed flag.
    if (reply.serverTimestamp <= 0) return;
    const int64_t elapsed = GetLocalUTCNowTimestamp() - clientSendTime;
    // Sent at 1000, stamped 5100 and received at 1200, elapsed is 200 and the offset 5100 - 1000 -
    // 100 = 4000. The backend's time now is then 1200 + 4000 = 5200.
    SetOffsetFromServerMilliseconds(reply.serverTimestamp - clientSendTime - elapsed / 2);
    // Must follow the new offset, because the sync time is itself taken from the corrected clock.
    SetLastSyncTimestamp(GetServerUTCNowTimestamp());
    RefreshComplete();
}

int64_t QFNetTime::OffsetFromServerMilliseconds() {
    ClockState& s = Clock();
    if (s.needsCacheLoad) {
        // Cleared before the read, so unreadable text is reported once and not on each call.
        s.needsCacheLoad = false;
        if (!ParseInt64(Preferences::GetString(OFFSET_KEY, "0"), s.offset)) {
            QFNetLog::Error("Failed to load cached server offset, resetting to 0.");
            s.offset = 0;
        }
    }
    return s.offset;
}

void QFNetTime::SetOffsetFromServerMilliseconds(int64_t offset) {
    ClockState& s = Clock();
    if (offset == s.offset) return;
    s.offset = offset;
    Preferences::SetString(OFFSET_KEY, std::to_string(offset));
}

int64_t QFNetTime::LastSyncTimestamp() {
    int64_t stamp = 0;
    // Missing or unreadable text counts as 0, the year 1970, so a present-day time falls outside a
    // one-day window.
    return ParseInt64(Preferences::GetString(LAST_SYNC_KEY, "0"), stamp) ? stamp : 0;
}
void QFNetTime::SetLastSyncTimestamp(int64_t timestamp) {
    Preferences::SetString(LAST_SYNC_KEY, std::to_string(timestamp));
}

DateTime QFNetTime::MostFutureClientTime() {
    const std::string text = Preferences::GetString(MOST_FUTURE_KEY);
    if (text.empty()) return GetLocalUTCNow();
    const auto parsed = DateTime::Parse(text, DateKind::Utc);
    // Unreadable text gives the earliest date, so any current time counts as later and no time
    // travel is reported.
    return parsed ? *parsed : DateTime::Min();
}
void QFNetTime::SetMostFutureClientTime(const DateTime& time) {
    Preferences::SetString(MOST_FUTURE_KEY, time.ToString());
    Preferences::Flush();
}

bool QFNetTime::RefreshedSinceStartOrResume() {
    return Clock().refreshed;
}
void QFNetTime::RefreshComplete() {
    Clock().refreshed = true;
}

void QFNetTime::OnApplicationPaused(bool paused) {
    // Cleared on pause and on resume alike, so the flag stays down until the next sync or
    // connection check.
    Clock().refreshed = false;
    if (paused) SetMostFutureClientTime(Max(MostFutureClientTime(), GetLocalUTCNow()));
}

bool QFNetTime::TimeCheatDetection() {
    return Clock().timeCheatDetection;
}
void QFNetTime::SetTimeCheatDetection(bool on) {
    Clock().timeCheatDetection = on;
}
void QFNetTime::SetTrustworthyWindow(int64_t milliseconds) {
    Clock().trustworthyWindowMs = milliseconds;
}
void QFNetTime::SetTrustWorthyWindow(engine::TimeSpan window) {
    Clock().trustworthyWindowMs = window.Ticks() / TICKS_PER_MS;
}

bool QFNetTime::IsServerTimeTrustworthy() {
    return IsServerTimeTrustworthy(GetServerUTCNow());
}
bool QFNetTime::IsServerTimeTrustworthy(const DateTime& time) {
    if (!Clock().timeCheatDetection) return true;
    // The limit itself still counts as trusted. With the default window of 86,400,000 ms, a time
    // 23 hours after the sync (82,800,000) passes and one 25 hours after it (90,000,000) does not.
    return Clock().trustworthyWindowMs >= ConvertToEpoch(time) - LastSyncTimestamp();
}

bool QFNetTime::CheckClientTimeTravel() {
    // Read before the store below overwrites it. The current time is saved even when it is
    // earlier, so the next check measures from the clock as it was set back.
    const DateTime before = MostFutureClientTime();
    const DateTime now = GetLocalUTCNow();
    SetMostFutureClientTime(now);
    return Clock().timeCheatDetection && now < before;
}

void QFNetTime::Reset() {
    // Only the state in memory is renewed; the saved preferences stay.
    Clock() = ClockState{};
}

}  // namespace Quillfen::Networking
