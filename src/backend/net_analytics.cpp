/*
 * Reports analytics events so that one whose sending fails can be sent again, and works out the
 * player's country from the environment. ReportEvent builds a document, saves it in a cache keyed
 * by the hash of its JSON, and only then posts it; a Success reply removes the entry.
 * TryReportCached posts whatever is still cached. The cache is loaded from the preference store on
 * first use and written back after each change. The locale is likewise worked out on first use and
 * kept until RefreshLocale runs.
 */
#include "backend/net_analytics.hpp"

#include <cctype>
#include <cstdlib>
#include <memory>

#include "backend/net_settings.hpp"
#include "backend/net_time.hpp"
#include "backend/qf_net.hpp"
#include "backend/shared/iso_date.hpp"
#include "backend/user_id.hpp"
#include "engine/net/digest.hpp"
#include "engine/storage/preferences.hpp"

namespace Quillfen::Networking::Analytics {

namespace {
constexpr const char* ANALYTICS_ENDPOINT = "analytics";

using Cache = engine::OrderedMap<std::string, JsonVariant>;

// Held by pointer so that null can mean not loaded yet, which is the state Reset returns to.
std::unique_ptr<Cache>& CacheSlot() {
    static std::unique_ptr<Cache> cache;
    return cache;
}
Cache& EventCache() {
    auto& cache = CacheSlot();
    if (!cache) {
        cache = std::make_unique<Cache>();
        const std::string text = engine::Preferences::GetString(QFNetAnalytics::CACHE_KEY);
        // Unreadable saved text is treated as an empty cache.
        if (!text.empty() && !FromJson(text, *cache)) cache->Clear();
    }
    return *cache;
}
void SaveCache() {
    engine::Preferences::SetString(QFNetAnalytics::CACHE_KEY, ToJson(EventCache(), JsonMode::Plain));
    engine::Preferences::Flush();
}

void Send(QFAnalyticsRequest request, QFNetAnalytics::ReportCallback onComplete) {
    // Copied out because the reply handler runs after the request has been handed over and needs
    // the hash to find the cache entry.
    const std::string hash = request.Hash.value_or("");
    QFNet::SendPostRequest(ANALYTICS_ENDPOINT, {}, request, [hash, onComplete](const QFNet::Response& r) {
        if (r.IsError()) {
            if (onComplete) onComplete(QFAnalyticsResponseCode::Failed);
            return;
        }
        QFAnalyticsResponse verdict;
        if (!r.json || !FromJson(*r.json, verdict)) verdict.ResponseCode = QFAnalyticsResponseCode::Failed;
        // Any verdict but Success keeps the event cached for a later TryReportCached. The store is
        // rewritten only if an entry was actually erased.
        if (verdict.ResponseCode == QFAnalyticsResponseCode::Success && EventCache().Erase(hash)) SaveCache();
        if (onComplete) onComplete(verdict.ResponseCode);
    });
}

std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

// Hashes an ASCII form of the text and returns upper-case hex. In UTF-8 a character's first byte
// becomes a question mark and its continuation bytes are dropped: "é" is C3 A9, so C3 gives '?'
// and A9 nothing, and "café" is hashed as "caf?".
std::string QFNetAnalytics::CalculateMD5Hash(const std::string& text) {
    std::string ascii;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ascii += char(byte);
        } else if ((byte & 0xC0) != 0x80) {
            ascii += '?';  // one per character, not per byte
        }
    }
    std::string hex = engine::Digest::Md5Hex(std::string_view(ascii));
    for (char& c : hex) c = char(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

void QFNetAnalytics::ReportEvent(const std::string& eventName, const JsonVariant::Map& eventDetails,
                                 ReportCallback onComplete) {
    JsonVariant::Map custom = eventDetails;
    // These two entries may arrive as JSON text; when the text parses to a map it replaces the
    // string, so it is sent as nested data rather than an escaped string. Other values stay as
    // they are.
    for (const char* key : {"app_info", "player_info"}) {
        JsonVariant* value = custom.Find(key);
        if (!value || value->GetKind() != JsonVariant::Kind::Text) continue;
        JsonVariant parsed;
        if (FromJson(value->AsText(), parsed) && parsed.GetKind() == JsonVariant::Kind::Map) *value = parsed;
    }
    const std::string name = Lower(eventName);
    JsonVariant::Map document;
    document.Set("name", JsonVariant::Text(name));
    // The engine keeps no analytics session or user id of its own on this platform: both read empty.
    document.Set("sessionid", JsonVariant::Text(""));
    document.Set("userid", JsonVariant::Text(""));
    document.Set("submit_time", JsonVariant::Text(IsoDate::Format(QFNetTime::GetServerUTCNow())));
    document.Set("local_time", JsonVariant::Text(IsoDate::Format(QFNetTime::SyncedLocalTime())));
    document.Set("qfnet_userid", JsonVariant::Text(UserIdentification::QFUserID::GetCurrentOrCachedUserId()));
    document.Set("custom_params", JsonVariant::MakeMap(std::move(custom)));
    document.Set("staging", JsonVariant::Bool(QFNetSettings::ShouldTargetStaging()));
    document.Set("platform", JsonVariant::Text(PlatformString));
    document.Set("type", JsonVariant::Text("custom"));
    // Without a known locale the country key is left out rather than sent empty.
    if (const auto& locale = QFLocale::GetLocale()) document.Set("country", JsonVariant::Text(locale->CountryCode));

    QFAnalyticsRequest request;
    request.Name = name;
    request.Data = ToJson(document, JsonMode::Plain);
    // The hash covers exactly the text in Data, so Data must be set first, and it doubles as the
    // cache key: two identical documents share one entry.
    request.Hash = CalculateMD5Hash(*request.Data);
    EventCache().Set(*request.Hash, JsonVariant::MakeMap(std::move(document)));
    // Saved before sending, so the event is still there on the next start if the game ends before
    // the reply.
    SaveCache();
    Send(std::move(request), std::move(onComplete));
}

void QFNetAnalytics::TryReportCached() {
    // Works on a copy, because a Success reply erases from the live cache and could otherwise
    // disturb this loop.
    const Cache cached = EventCache();
    for (const auto& [hash, document] : cached) {
        QFAnalyticsRequest request;
        const JsonVariant* name = document.AsMap() ? document.AsMap()->Find("name") : nullptr;
        if (name && name->GetKind() == JsonVariant::Kind::Text) request.Name = name->AsText();
        request.Data = ToJson(document, JsonMode::Plain);
        // The stored key is reused rather than computed again, so the reply handler erases the
        // very entry this request came from.
        request.Hash = hash;
        Send(std::move(request), nullptr);
    }
}

size_t QFNetAnalytics::CachedCount() {
    return EventCache().Size();
}
// Drops only the copy in memory; the saved text stays and is read again at the next use.
void QFNetAnalytics::Reset() {
    CacheSlot().reset();
}

}  // namespace Quillfen::Networking::Analytics

namespace Quillfen::Networking {

namespace {
// alpha2 is what the environment is matched against; alpha3 and name are what the resulting locale
// carries.
struct Country {
    const char* alpha2;
    const char* alpha3;
    const char* name;
};
// The countries the game is sold in most; others read as no locale.
constexpr Country COUNTRIES[] = {
    {"US", "USA", "United States"}, {"GB", "GBR", "United Kingdom"}, {"CA", "CAN", "Canada"},
    {"AU", "AUS", "Australia"},     {"NZ", "NZL", "New Zealand"},    {"IE", "IRL", "Ireland"},
    {"ES", "ESP", "Spain"},         {"MX", "MEX", "Mexico"},         {"AR", "ARG", "Argentina"},
    {"CO", "COL", "Colombia"},      {"CL", "CHL", "Chile"},          {"JP", "JPN", "Japan"},
    {"CN", "CHN", "China"},         {"TW", "TWN", "Taiwan"},         {"HK", "HKG", "Hong Kong"},
    {"DE", "DEU", "Germany"},       {"FR", "FRA", "France"},         {"IT", "ITA", "Italy"},
    {"NL", "NLD", "Netherlands"},   {"BR", "BRA", "Brazil"},         {"IN", "IND", "India"},
};

std::optional<LocaleData>& Locale() {
    static std::optional<LocaleData> locale;
    static bool read = false;
    if (!read) {
        // Set before the call because RefreshLocale itself goes through Locale to store its
        // result; set afterwards, the two would call each other without end.
        read = true;
        QFLocale::RefreshLocale();
    }
    return locale;
}

/// "en_GB.UTF-8" gives "GB".
std::string CountryOfLocaleName(const char* name) {
    if (!name) return {};
    const std::string text = name;
    const size_t underscore = text.find('_');
    // Two characters must follow the underscore. "en_GB" has it at 2 and length 5, so 2 + 3 just
    // fits; "en_G" falls short, and "C" has no underscore, so both give no country.
    if (underscore == std::string::npos || underscore + 3 > text.size()) return {};
    return text.substr(underscore + 1, 2);
}
}  // namespace

const std::optional<LocaleData>& QFLocale::GetLocale() {
    return Locale();
}

void QFLocale::RefreshLocale() {
    std::string alpha2;
    // The first variable that yields a country wins, not the first one set: with LC_ALL as "C" and
    // LANG as "en_US.UTF-8", the result is "US".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (alpha2.empty()) alpha2 = CountryOfLocaleName(std::getenv(variable));
    std::optional<LocaleData> found;
    // The match is case-sensitive, and "GB" becomes "GBR" with "United Kingdom". A country outside
    // the table leaves found unset, which also clears an earlier locale.
    for (const Country& c : COUNTRIES)
        if (alpha2 == c.alpha2) found = LocaleData{c.alpha3, c.name};
    Locale() = found;
}

}  // namespace Quillfen::Networking
