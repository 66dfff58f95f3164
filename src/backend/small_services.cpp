/*
 * Sends content codes, test group checks and support messages to the backend and turns each answer
 * into a callback. Each service builds a request record, posts it, and in the response handler
 * sorts errors from usable data. The handlers hold copies of the callback, because the caller's
 * own may be gone when the answer arrives. Records passed by pointer live inside the handler, so a
 * callback must copy what it wants to keep.
 */
#include "backend/small_services.hpp"

#include <cctype>
#include <regex>

#include "backend/net_log.hpp"
#include "backend/qf_net.hpp"
#include "backend/user_id.hpp"
#include "engine/device/device_facts.hpp"

namespace Quillfen::Networking {

namespace ContentCodes {

void QFContentCodes::RequestContent(const std::string& contentCode, ContentCodeDelegate onComplete) {
    QFRequestContentCode request;
    std::string upper = contentCode;
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    request.code = upper;
    QFNet::SendPostRequest("/contentcode", {}, request, [onComplete](const QFNet::Response& r) {
        if (!onComplete) return;
        if (r.IsError()) return onComplete(r.error, nullptr);
        QFContentCode content;
        // The order matters: the json is tested for presence before it is read, and a literal
        // "null" counts as a failure, not as an empty record.
        if (!r.json || *r.json == "null" || !FromJson(*r.json, content)) return onComplete(PARSE_FAILURE, nullptr);
        onComplete(std::nullopt, &content);
    });
}

}  // namespace ContentCodes

namespace ABTesting {

void QFTesting::CheckForActiveABTest(AssignedTestDelegate callback) {
    const LoggingMode mode = QFNetLogSettings::Instance().ABTesting();
    // Without a callback nobody would get the answer, so no request is sent; RequestContent, by
    // contrast, still sends.
    if (!callback) {
        QFNetLog::Error("Must specify a valid TestCheckDelegate", mode);
        return;
    }
    if (!UserIdentification::QFUserID::CurrentUser()) {
        QFNetLog::Error("Unable to check for active ABTest if current QFUser is null.", mode);
        return callback(nullptr);
    }
    QFNet::SendPostRequest("abtest", {}, QFRequestABTestingCheck{}, [callback](const QFNet::Response& r) {
        // Looked up again so that the answer is logged under the setting in force when it arrives.
        const LoggingMode mode = QFNetLogSettings::Instance().ABTesting();
        if (r.IsError()) {
            QFNetLog::Error("Error: " + *r.error, mode);
            return callback(nullptr);
        }
        QFTestingResponse response;
        if (!r.json || *r.json == "null" || !FromJson(*r.json, response)) {
            QFNetLog::Error("Failed to cast response.", mode);
            return callback(nullptr);
        }
        // Null here means that no test is assigned, which the callback can't tell from the
        // failures above.
        callback(response.assignedTest ? &*response.assignedTest : nullptr);
    });
}

}  // namespace ABTesting

namespace Support {

namespace {
constexpr const char* EMAIL_PATTERN =
    R"(^[-!#$%&'*+/0-9=?A-Z^_a-z{|}~](\.?[-!#$%&'*+/0-9=?A-Z^_a-z{|}~])*@[a-zA-Z](-?[a-zA-Z0-9])*(\.[a-zA-Z](-?[a-zA-Z0-9])*)+$)";

/// Length as 16-bit text units: characters beyond the basic plane count twice.
size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte
        // Bytes from 0xF0 start four-byte characters, which need two units: "a", a two-byte letter
        // and a four-byte emoji are 7 bytes but 4 units.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}
}  // namespace

QFSupport::Error QFSupport::ValidateEmail(const std::string& email) {
    if (email.empty()) return Error::BadEmail;
    try {
        // Compiled once, on the first call that gets here. If building or matching throws, the
        // address is reported as bad and the exception does not reach the caller.
        static const std::regex pattern(EMAIL_PATTERN);
        return std::regex_match(email, pattern) ? Error::None : Error::BadEmail;
    } catch (const std::regex_error&) {
        return Error::BadEmail;
    }
}

QFSupport::Error QFSupport::ValidateMessage(const std::string& message) {
    // Exactly 1000 units still pass. The limit is not in bytes: 600 two-byte letters take 1200
    // bytes but count as 600.
    return message.empty() || Utf16Length(message) > MAX_MESSAGE_LENGTH ? Error::BadMessage : Error::None;
}

MetaData QFSupport::GenerateMetaData() {
    const auto& device = engine::DeviceFacts::Get();
    MetaData m;
    m.model = device.model;
    m.gfxDeviceId = device.graphicsDeviceId;
    m.gfxDeviceVendorId = device.graphicsVendorId;
    m.gfxMemory = device.graphicsMemoryMb;
    m.systemMemory = device.systemMemoryMb;
    m.processor = device.processor;
    m.source = device.installMode + " :: " + device.installerName;
    return m;
}

void QFSupport::SendSupportRequest(const std::string& email, const std::string& message,
                                   SupportResultDelegate callback) {
    // Captures by reference, which is fine only while this function runs; the response handler
    // below takes its own copy of the callback.
    auto report = [&](bool ok, Error e) {
        if (callback) callback(ok, e);
    };
    // The checks run in this order and stop at the first failure, so a missing user hides a bad
    // email. These callbacks run before the function returns.
    if (!UserIdentification::QFUserID::CurrentUser()) return report(false, Error::NoUser);
    if (ValidateEmail(email) != Error::None) return report(false, Error::BadEmail);
    if (ValidateMessage(message) != Error::None) return report(false, Error::BadMessage);
    QFRequestSupport request;
    request.email = email;
    request.message = message;
    request.metaData = GenerateMetaData();
    QFNet::SendPostRequest("support", {}, request, [callback](const QFNet::Response& r) {
        if (!callback) return;
        if (!r.IsError()) return callback(true, Error::None);
        // The ticket limit is recognised by its exact error text; other errors become
        // RequestFailed.
        callback(false, *r.error == SupportErrors::TOO_MANY_TICKETS ? Error::MaxTicketLimit : Error::RequestFailed);
    });
}

}  // namespace Support

}  // namespace Quillfen::Networking
