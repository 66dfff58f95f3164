/*
 * Holds the plain data records of three unrelated services, one namespace each. A request derives
 * from RequestRecord and names itself as the template argument, while the records that nest or
 * come back are simple structs. Visit passes the fields to a visitor under the names used on the
 * wire, so the strings must stay as they are even if a C++ field is renamed. The error structs
 * hold only fixed texts.
 */
#pragma once
// Records of the small services: content codes, A/B tests and support tickets.
#include <memory>
#include <optional>
#include <string>

#include "backend/shared/envelope.hpp"

namespace Quillfen::Networking::ContentCodes {

struct QFRequestContentCode : RequestRecord<QFRequestContentCode> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.ContentCodes.QFRequestContentCode, QFNetShared";
    // Can be unset, which is not the same as an empty code.
    std::optional<std::string> code;
    template <class V>
    void Visit(V& v) {
        v("code", code);
    }
};

struct QFContentCode {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.ContentCodes.QFContentCode, QFNetShared";
    // The content stays one string to Visit, so whoever uses it must parse it separately.
    std::optional<std::string> json;  // the content the code unlocks, as JSON text
    template <class V>
    void Visit(V& v) {
        v("json", json);
    }
};

struct ContentCodeErrors {
    static constexpr const char* NOT_FOUND = "Unable to locate matching code on server.";
    static constexpr const char* LIMIT_REACHED = "This code has no more uses remaining.";
    static constexpr const char* INELIGIBLE = "UserID not eligible to redeem this code.";
    static constexpr const char* ALREADY_REDEEMED = "This code has already been redeemed.";
};

}  // namespace Quillfen::Networking::ContentCodes

namespace Quillfen::Networking::ABTesting {

// Has no fields of its own, so Visit does nothing and the type name alone tells what is asked.
struct QFRequestABTestingCheck : RequestRecord<QFRequestABTestingCheck> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.ABTesting.QFRequestABTestingCheck, QFNetShared";
    template <class V>
    void Visit(V&) {}
};

// Both dates are plain values with no unset state, whereas the name and the JSON text can be
// missing.
struct ABTestDefinition {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.ABTesting.ABTestDefinition, QFNetShared";
    std::optional<std::string> name;
    engine::DateTime startDate;
    engine::DateTime endData;  // so spelled on the wire
    std::optional<std::string> json;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("startDate", startDate);
        v("endData", endData);
        v("json", json);
    }
};

// The group and the test are separate: testGroup is 0 until set, so look at abTest to learn
// whether a definition is present.
struct AssignedTest {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.ABTesting.AssignedTest, QFNetShared";
    int32_t testGroup = 0;
    std::optional<ABTestDefinition> abTest;
    template <class V>
    void Visit(V& v) {
        v("testGroup", testGroup);
        v("abTest", abTest);
    }
};

// Reaching a definition takes two checks, first assignedTest and then the abTest inside it, as
// either can be unset.
struct QFTestingResponse {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.ABTesting.QFTestingResponse, QFNetShared";
    std::optional<AssignedTest> assignedTest;
    template <class V>
    void Visit(V& v) {
        v("assignedTest", assignedTest);
    }
};

}  // namespace Quillfen::Networking::ABTesting

namespace Quillfen::Networking::Support {

// Describes the machine a ticket comes from. The numbers start at 0 and have no unset state, so a
// value that was not found out looks the same as a real 0.
struct MetaData {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Support.MetaData, QFNetShared";
    std::optional<std::string> model;
    int32_t gfxDeviceId = 0;
    int32_t gfxDeviceVendorId = 0;
    // In whole megabytes, so 8 GB is 8192.
    int32_t gfxMemory = 0;     // MB
    int32_t systemMemory = 0;  // MB
    std::optional<std::string> processor;
    std::optional<std::string> source;  // "{install mode} :: {installer}"
    template <class V>
    void Visit(V& v) {
        v("model", model);
        v("gfxDeviceId", gfxDeviceId);
        v("gfxDeviceVendorId", gfxDeviceVendorId);
        v("gfxMemory", gfxMemory);
        v("systemMemory", systemMemory);
        v("processor", processor);
        v("source", source);
    }
};

struct QFRequestSupport : RequestRecord<QFRequestSupport> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.Support.QFRequestSupport, QFNetShared";
    std::optional<std::string> email;
    std::optional<std::string> message;
    // Not optional, unlike the email and the message, so Visit hands it over even when nobody
    // filled it in.
    MetaData metaData;
    template <class V>
    void Visit(V& v) {
        v("email", email);
        v("message", message);
        v("metaData", metaData);
    }
};

// Texts for failures around email and the limit on open tickets; use the constants rather than
// retyping the wording.
struct SupportErrors {
    static constexpr const char* EMAIL_FAILED = "Failed to reach provided email address.";
    static constexpr const char* TOO_MANY_TICKETS = "Open support ticket limit reached.";
    static constexpr const char* EMAIL_NOT_SENT = "Unable to send email.";
};

}  // namespace Quillfen::Networking::Support
