#pragma once
// Content codes, A/B test groups and support tickets: one request and one answer each.
#include <functional>
#include <optional>
#include <string>

#include "backend/shared/service_records.hpp"

namespace Quillfen::Networking::ContentCodes {

class QFContentCodes {
public:
    using ContentCodeDelegate = std::function<void(const std::optional<std::string>& error, const QFContentCode*)>;
    static constexpr const char* PARSE_FAILURE = "Failed to parse response.";

    /// The code goes in upper case; the backend's own error texts reach the callback word for word.
    static void RequestContent(const std::string& contentCode, ContentCodeDelegate onComplete);
};

}  // namespace Quillfen::Networking::ContentCodes

namespace Quillfen::Networking::ABTesting {

class QFTesting {
public:
    using AssignedTestDelegate = std::function<void(const AssignedTest*)>;
    /// The group of the current user, or null on any failure.
    static void CheckForActiveABTest(AssignedTestDelegate callback);
};

}  // namespace Quillfen::Networking::ABTesting

namespace Quillfen::Networking::Support {

class QFSupport {
public:
    enum class Error { None = 0, BadEmail = 1, BadMessage = 2, RequestFailed = 3, MaxTicketLimit = 4, NoUser = 5 };
    using SupportResultDelegate = std::function<void(bool success, Error error)>;
    static constexpr size_t MAX_MESSAGE_LENGTH = 1000;  // UTF-16 units

    static void SendSupportRequest(const std::string& email, const std::string& message,
                                   SupportResultDelegate callback);
    static Error ValidateEmail(const std::string& email);
    static Error ValidateMessage(const std::string& message);
    static MetaData GenerateMetaData();
};

}  // namespace Quillfen::Networking::Support
