/*
 * Carries timed events, targeted offers and the user segments attached to offers between JSON text
 * and C++ values. Each record's Visit lists its members, and JsonWriter or JsonReader walks that
 * list, so the names and types given there are the wire format. Offers nest three deep: an offer
 * holds segments and a segment holds filters, each handled by its own Visit.
 */
#pragma once
// Timed events and targeted offers as the backend sends them; what their data means is the game's.
#include <vector>

#include "backend/shared/envelope.hpp"
#include "backend/shared/json_variant.hpp"
#include "backend/shared/user_data_records.hpp"

namespace Quillfen::Networking::Events {

struct QFEvent : VariantData {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Events.QFEvent, QFNetShared";
    int32_t id = 0;
    std::optional<std::string> name;
    engine::DateTime start;
    engine::DateTime end;
    // Leaderboard 0 counts as a real one, so the default that means none has to be negative; an
    // event whose text leaves the member out then has no leaderboard.
    int32_t leaderboardId = -1;
    bool isLocalTime = false;  // start and end are this device's wall-clock times, not UTC

    bool HasLeaderboard() const { return leaderboardId >= 0; }
    // Holds whatever isLocalTime says, since both ends are on the same clock.
    engine::TimeSpan Duration() const { return end - start; }

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("name", name);
        v("start", start);
        v("end", end);
        v("leaderboardId", leaderboardId);
        // The member is inherited from VariantData, but its place in the text is set here.
        v("data", data);
        v("isLocalTime", isLocalTime);
    }
};

struct QFRequestActiveEvents : RequestRecord<QFRequestActiveEvents> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Events.QFRequestActiveEvents, QFNetShared";
    int32_t lookAheadHours = 0;

    template <class V>
    void Visit(V& v) {
        v("lookAheadHours", lookAheadHours);
    }
};

}  // namespace Quillfen::Networking::Events

namespace Quillfen::Networking::UserSegmentFilter {

// The numbers are the wire format: the writer casts the enumerator to int32_t and the reader casts
// it back, so Contains travels as 5. Renumbering an entry would change what existing text means.
enum class FilterOperator {
    Equals = 0,
    NotEquals = 1,
    GreaterThan = 2,
    LessThan = 3,
    Exists = 4,
    Contains = 5,
    NotContains = 6
};

struct QFUserSegmentFilter {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserSegmentFilter.QFUserSegmentFilter, QFNetShared";
    std::optional<std::string> Key;
    UserData::ValueTypes Type = UserData::ValueTypes::Int;
    // Text whatever Type says; a bare JSON number here makes the reader mark the whole text
    // unreadable.
    std::optional<std::string> Value;
    FilterOperator Operator = FilterOperator::Equals;
    bool AsOr = false;

    template <class V>
    void Visit(V& v) {
        v("Key", Key);
        v("Type", Type);
        v("Value", Value);
        v("Operator", Operator);
        v("AsOr", AsOr);
    }
};

}  // namespace Quillfen::Networking::UserSegmentFilter

namespace Quillfen::Networking::UserSegment {

struct QFUserSegment {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserSegment.QFUserSegment, QFNetShared";
    int32_t Id = 0;
    std::optional<std::string> Name;
    std::vector<UserSegmentFilter::QFUserSegmentFilter> Filters;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Name", Name);
        v("Filters", Filters);
    }
};

}  // namespace Quillfen::Networking::UserSegment

namespace Quillfen::Networking::TargetedOffers {

struct QFTargetedOffer : VariantData {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.TargetedOffers.QFTargetedOffer, QFNetShared";
    std::optional<std::string> name;  // also its id
    engine::DateTime start;
    engine::DateTime end;
    bool isLocalTime = false;
    std::vector<UserSegment::QFUserSegment> userSegments;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("start", start);
        v("end", end);
        v("data", data);
        v("isLocalTime", isLocalTime);
        v("userSegments", userSegments);
    }
};

// Has no members, so the typed body is an object with nothing but its "$type".
struct QFRequestGetActiveOffers : RequestRecord<QFRequestGetActiveOffers> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.TargetedOffers.QFRequestGetActiveOffers, QFNetShared";
    template <class V>
    void Visit(V&) {}
};

}  // namespace Quillfen::Networking::TargetedOffers
