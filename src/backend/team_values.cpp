// Donations between teammates and the values members publish to their team.
#include <cstdio>

#include <fmt/format.h>

#include "backend/net_log.hpp"
#include "backend/teams.hpp"

namespace Quillfen::Networking {

using namespace Teams;
using UserData::ValueTypes;

namespace {
constexpr const char* DONATION_ENDPOINT = "teamdonation";
constexpr const char* VALUES_ENDPOINT = "team";
constexpr const char* DONATION_FAILURE = "Error processing team donation request: ";

// Asked for at each use and not stored, so a changed log setting applies to the next message.
LoggingMode ValuesMode() {
    return QFNetLogSettings::Instance().Teams();
}

// Treats a missing body, an empty text and a literal "null" alike. Callers rely on it before they
// dereference json.
bool IsEmptyPayload(const QFNet::Response& r) {
    return !r.json || r.json->empty() || *r.json == "null";
}

// Shared path for asking for and making donations. The callback may be empty; the request is sent
// and errors are logged all the same.
void MakeRequest(const QFRequestBody& body, QFTeams::DonationDelegate callback) {
    QFNet::SendPostRequest(DONATION_ENDPOINT, {}, body, [callback](const QFNet::Response& r) {
        if (r.IsError()) {
            QFNetLog::Error(DONATION_FAILURE + *r.error, ValuesMode());
            if (callback) callback(false, nullptr);
            return;
        }
        QFDonationRequest request;
        const bool read = !IsEmptyPayload(r) && FromJson(*r.json, request);
        // Success follows the network result alone: an empty or unreadable answer still gives
        // true, but with null. The request is a local, so its pointer is good only during the
        // callback.
        if (callback) callback(true, read ? &request : nullptr);
    });
}

// Sends without reporting back; an error shows up only in the log. The handler keeps the bare
// failure pointer, so pass a string literal or other text that outlives the request.
void PostValues(const QFRequestBody& body, const char* failure) {
    QFNet::SendPostRequest(VALUES_ENDPOINT, {}, body, [failure](const QFNet::Response& r) {
        if (r.IsError()) QFNetLog::Error(failure + *r.error, ValuesMode());
    });
}

// Null when the player has no team or the team has no data. The pointer looks into the team
// record, so use it at once and don't store it.
const UserData::QFUserDataCollection* TeamData() {
    const QFTeams::QFTeam* team = QFTeams::UserTeam();
    return team && team->teamData ? &*team->teamData : nullptr;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test must come first, because the unsigned subtraction would wrap round for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/// Every stored value of one map whose key names this category and key, by the user id before the first "_".
template <class T>
engine::OrderedMap<std::string, T> Stored(const std::optional<engine::OrderedMap<std::string, T>>& map,
                                          const std::string& category, const std::string& key) {
    engine::OrderedMap<std::string, T> found;
    if (!map) return found;
    const std::string suffix = "_" + category + "_" + key;
    // For category "boost" and key "wins" the suffix is "_boost_wins", so a stored "u7_boost_wins"
    // is filed under "u7". Two entries with the same id share one slot.
    for (const auto& [stored, value] : *map)
        if (EndsWith(stored, suffix)) found.Set(stored.substr(0, stored.find('_')), value);
    return found;
}

// Sums one value over the team in one of two ways: by asking for each current member, or by adding
// the matching stored entries whoever they belong to.
template <class T>
T Total(const std::string& category, const std::string& key, T fallback, bool onlyIncludeActive,
        const std::optional<engine::OrderedMap<std::string, T>>& map) {
    const QFTeams::QFTeam* team = QFTeams::UserTeam();
    // Having no team gives 0, not the fallback.
    if (!team) return 0;
    T total = 0;
    if (onlyIncludeActive) {
        for (const auto& member : team->teamMembers) {
            const std::string userId = member.user ? member.user->userId.value_or("") : "";
            // A member without a value adds the fallback: with 5 for one member, nothing for
            // another and a fallback of 1, the total is 6. The type of the fallback picks the
            // GetTeamValue overload.
            total += QFTeams::GetTeamValue(category, key, userId, fallback);
        }
        return total;
    }
    if (!map) return 0;
    const std::string suffix = "_" + category + "_" + key;
    // The fallback plays no part here. Entries of users no longer in the member list count too, so
    // stored values of 5 and 4 give 9 even if one owner has left.
    for (const auto& [stored, value] : *map)
        if (EndsWith(stored, suffix)) total += value;
    return total;
}

// The per-user counterpart of Total, with the same two ways of choosing users; having no team
// gives an empty map.
template <class T, class Map>
engine::OrderedMap<std::string, T> All(const std::string& category, const std::string& key, const T& fallback,
                                       bool onlyIncludeActive, const Map& map) {
    const QFTeams::QFTeam* team = QFTeams::UserTeam();
    if (!team) return {};
    if (!onlyIncludeActive) return Stored(map, category, key);
    engine::OrderedMap<std::string, T> values;
    for (const auto& member : team->teamMembers) {
        const std::string userId = member.user ? member.user->userId.value_or("") : "";
        // Each listed member gets an entry, filled with the fallback if nothing is stored. Members
        // without a user id all fall under the empty id and share one entry.
        values.Set(userId, QFTeams::GetTeamValue(category, key, userId, fallback));
    }
    return values;
}

// Picks the map that holds type T. There is no general body, so a new value type needs its own
// specialisation beside those below.
template <class T>
const std::optional<engine::OrderedMap<std::string, T>>& MapOf(const UserData::QFUserDataCollection& data);
template <>
const std::optional<engine::OrderedMap<std::string, int32_t>>& MapOf(const UserData::QFUserDataCollection& data) {
    return data.integers;
}
template <>
const std::optional<engine::OrderedMap<std::string, float>>& MapOf(const UserData::QFUserDataCollection& data) {
    return data.floats;
}
template <>
const std::optional<engine::OrderedMap<std::string, std::string>>& MapOf(const UserData::QFUserDataCollection& data) {
    return data.strings;
}
// Returns a copy of the team's map, or none without team data, so the totals and listings don't
// hold references into the team record.
template <class T>
std::optional<engine::OrderedMap<std::string, T>> MapOfTeam() {
    const auto* data = TeamData();
    return data ? MapOf<T>(*data) : std::nullopt;
}
}  // namespace

// The callback gets a list in every case; after an error, an empty answer or an unreadable one,
// that list is empty. Failed parsing clears it, so no half-read entries get through.
void QFTeams::GetDonationRequests(DonationListDelegate callback) {
    QFNet::SendPostRequest(DONATION_ENDPOINT, {}, QFRequestActiveDonationRequests{},
                           [callback](const QFNet::Response& r) {
                               std::vector<QFDonationRequest> requests;
                               if (r.IsError())
                                   QFNetLog::Error(DONATION_FAILURE + *r.error, ValuesMode());
                               else if (!IsEmptyPayload(r) && !FromJson(*r.json, requests))
                                   requests.clear();
                               if (callback) callback(requests);
                           });
}

// Opens a request for teammates to fill. The expiry is passed on as given, including none, and the
// outcome is reported as described at MakeRequest.
void QFTeams::RequestTeamDonation(const std::string& data, int count, std::optional<engine::DateTime> expires,
                                  DonationDelegate callback) {
    QFRequestNewDonationRequest request;
    request.requestData = data;
    request.requestCount = count;
    request.expires = expires;
    MakeRequest(request, std::move(callback));
}

// Gives towards an existing request, named by its id. The count is sent unchecked, so its range is
// up to the caller.
void QFTeams::DonateToTeammate(int donationId, int donationCount, DonationDelegate callback) {
    QFRequestMakeDonation request;
    request.donationRequestId = donationId;
    request.donationCount = donationCount;
    MakeRequest(request, std::move(callback));
}

void QFTeams::GetDonatedItems(DonatedItemsDelegate callback) {
    QFNet::SendPostRequest(DONATION_ENDPOINT, {}, QFRequestDonatedItems{}, [callback](const QFNet::Response& r) {
        if (r.IsError()) QFNetLog::Error(DONATION_FAILURE + *r.error, ValuesMode());
        std::vector<QFDonatedItem> items;
        // Unlike GetDonationRequests, this reports failure as null, so the caller can tell it from
        // an empty list. The vector lives only until the callback returns.
        const bool read = !r.IsError() && !IsEmptyPayload(r) && FromJson(*r.json, items);
        if (callback) callback(read ? &items : nullptr);
    });
}

void QFTeams::CollectedDonatedItems(const std::vector<int>& ids, SuccessFailDelegate callback) {
    QFRequestCollectDonations request;
    request.ids = ids;
    QFNet::SendPostRequest(DONATION_ENDPOINT, {}, request, [callback](const QFNet::Response& r) {
        if (r.IsError()) QFNetLog::Error(DONATION_FAILURE + *r.error, ValuesMode());
        // The answer is a bare JSON boolean and not a record. Lower-casing accepts "True" as well
        // as "true"; a missing body becomes an empty text and counts as failure.
        std::string text = r.json.value_or("");
        for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (callback) callback(!r.IsError() && text == "true");
    });
}

// The typed overloads turn the value into text and keep its kind in the type argument, then meet
// in the one that calls SetTeamValues.
void QFTeams::SetTeamValue(const std::string& category, const std::string& key, int value) {
    SetTeamValue(category, key, std::to_string(value), ValueTypes::Int);
}
void QFTeams::SetTeamValue(const std::string& category, const std::string& key, float value) {
    char text[32];
    // Up to seven significant digits, the same form that the property list uses for floats, so
    // 0.1f is sent as "0.1".
    std::snprintf(text, sizeof text, "%.7g", double(value));
    SetTeamValue(category, key, std::string(text), ValueTypes::Float);
}
void QFTeams::SetTeamValue(const std::string& category, const std::string& key, const std::string& value) {
    SetTeamValue(category, key, value, ValueTypes::String);
}
void QFTeams::SetTeamValue(const std::string& category, const std::string& key, const std::string& value,
                           ValueTypes type) {
    // A single value goes through the list form so that the key length check applies to it too.
    SetTeamValues({TeamValue{category, key, value, type}});
}

void QFTeams::SetTeamValues(const std::vector<TeamValue>& values) {
    for (const auto& value : values) {
        // Checked for the whole list before anything is sent, so one long key stops the entire
        // batch. The length is in bytes, the limit itself is allowed, and a missing key counts as
        // 0.
        if (value.key.value_or("").size() > size_t(MAX_VALUE_KEY_LENGTH)) {
            QFNetLog::Error(
                fmt::format("Team values must have keys no longer than {} characters long.", MAX_VALUE_KEY_LENGTH),
                ValuesMode());
            return;
        }
    }
    QFRequestSetTeamValues request;
    request.values = values;
    PostValues(request, "Error setting team values: ");
}

// Passes the category and keys on as given. Nothing is removed from the local team data here, so
// lookups keep finding the old values until that data is replaced.
void QFTeams::RemoveMyTeamValues(const std::string& category, const std::vector<std::string>& keys) {
    QFRequestClearTeamValues request;
    request.specificKeys = keys;
    request.specificCategory = category;
    PostValues(request, "Error clearing team values: ");
}

// The stored form of a team value's key: user "u7", category "boost" and key "wins" give
// "u7_boost_wins". Stored and Total match on the end of this text, so the order and the separators
// must change together with them.
std::string QFTeams::GetCompositeKey(const std::string& user, const std::string& category, const std::string& key) {
    return user + "_" + category + "_" + key;
}

// The fallback covers both missing team data and a missing entry. Through GetInt, a text entry
// that reads as a whole number also counts.
int QFTeams::GetTeamValue(const std::string& category, const std::string& key, const std::string& userId,
                          int fallback) {
    const auto* data = TeamData();
    return data ? data->GetInt(GetCompositeKey(userId, category, key), fallback) : fallback;
}
// Finds only entries stored as floats; an integer under the same key gives the fallback.
float QFTeams::GetTeamValue(const std::string& category, const std::string& key, const std::string& userId,
                            float fallback) {
    const auto* data = TeamData();
    return data ? data->GetFloat(GetCompositeKey(userId, category, key), fallback) : fallback;
}
std::string QFTeams::GetTeamValue(const std::string& category, const std::string& key, const std::string& userId,
                                  const std::string& fallback) {
    const auto* data = TeamData();
    return data ? data->GetString(GetCompositeKey(userId, category, key), fallback) : fallback;
}

// The fallback matters only with onlyIncludeActive, where it stands in for members who have no
// value.
int QFTeams::GetTeamTotal(const std::string& category, const std::string& key, int fallback, bool onlyIncludeActive) {
    return Total<int32_t>(category, key, fallback, onlyIncludeActive, MapOfTeam<int32_t>());
}
float QFTeams::GetTeamTotal(const std::string& category, const std::string& key, float fallback,
                            bool onlyIncludeActive) {
    return Total<float>(category, key, fallback, onlyIncludeActive, MapOfTeam<float>());
}

// With onlyIncludeActive the result covers the current members; without it, just the users who
// have a stored integer.
engine::OrderedMap<std::string, int> QFTeams::GetAllValues(const std::string& category, const std::string& key,
                                                           int fallback, bool onlyIncludeActive) {
    return All<int32_t>(category, key, fallback, onlyIncludeActive, MapOfTeam<int32_t>());
}
engine::OrderedMap<std::string, float> QFTeams::GetAllValues(const std::string& category, const std::string& key,
                                                             float fallback, bool onlyIncludeActive) {
    return All<float>(category, key, fallback, onlyIncludeActive, MapOfTeam<float>());
}
// Text values can be listed like this but have no total.
engine::OrderedMap<std::string, std::string> QFTeams::GetAllValues(const std::string& category, const std::string& key,
                                                                   const std::string& fallback,
                                                                   bool onlyIncludeActive) {
    return All<std::string>(category, key, fallback, onlyIncludeActive, MapOfTeam<std::string>());
}

}  // namespace Quillfen::Networking
