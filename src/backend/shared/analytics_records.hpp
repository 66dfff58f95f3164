/*
 * Plain records for sending analytics events singly or in bulk and for reading the answers. Each
 * one lists its fields in Visit, where the quoted names are the keys handed to the visitor, so
 * renaming a member is harmless but changing a quoted name is not.
 */
#pragma once
// Analytics events for the game's own backend.
#include <optional>
#include <string>
#include <vector>

#include "backend/shared/envelope.hpp"

namespace Quillfen::Networking::Analytics {

// The values are written out because a bulk answer carries its codes as bare integers; reordering
// the names must not renumber them.
enum class QFAnalyticsResponseCode {
    Success = 0,
    Forbidden = 1,
    FailedSqlStatement = 2,
    ConnectionException = 3,
    Failed = 4,
    NoDatabase = 5,
};

struct QFAnalyticsRequest : RequestRecord<QFAnalyticsRequest> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Analytics.QFAnalyticsRequest, QFNetShared";
    std::optional<std::string> Name;  // lower case
    std::optional<std::string> Data;  // the event's JSON document
    std::optional<std::string> Hash;  // MD5 of Data
    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Data", Data);
        v("Hash", Hash);
    }
};

struct QFAnalyticsBulkRequest : RequestRecord<QFAnalyticsBulkRequest> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Analytics.QFAnalyticsBulkRequest, QFNetShared";
    std::vector<QFAnalyticsRequest> requests;
    template <class V>
    void Visit(V& v) {
        v("requests", requests);
    }
};

// Starts as Failed rather than the zero value Success, so a response that was never filled in does
// not pass for a success.
struct QFAnalyticsResponse {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Analytics.QFAnalyticsResponse, QFNetShared";
    QFAnalyticsResponseCode ResponseCode = QFAnalyticsResponseCode::Failed;
    template <class V>
    void Visit(V& v) {
        v("ResponseCode", ResponseCode);
    }
};

// Holds int32_t values, so comparing one with QFAnalyticsResponseCode takes a cast.
struct QFAnalyticsBulkResponse {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Analytics.QFAnalyticsBulkResponse, QFNetShared";
    std::vector<int32_t> ResponseCodes;
    template <class V>
    void Visit(V& v) {
        v("ResponseCodes", ResponseCodes);
    }
};

}  // namespace Quillfen::Networking::Analytics
