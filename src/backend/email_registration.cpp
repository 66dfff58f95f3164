/*
 * Sends email registration, verification and status requests to one backend endpoint, each with
 * its own request record. Replies come back later through callbacks: the first two calls share
 * YesNo, which boils the reply down to true or false, while the status call reads a number from
 * the payload.
 */
#include "backend/email_registration.hpp"

#include "backend/net_log.hpp"

namespace QFShared::Core {
// Wraps the body in an envelope carrying this message's type name, with the JSON written in typed
// mode.
std::string QFNetMessage::Write(const Quillfen::Networking::QFRequestBody& body) {
    return Quillfen::Networking::WriteEnvelope(TYPE_NAME, body, Quillfen::Networking::JsonMode::Typed);
}
}  // namespace QFShared::Core

namespace Quillfen::Networking::EmailRegistration {

namespace {
constexpr const char* EMAIL_ENDPOINT = "emailregistration";

// The failure text is captured as a bare pointer and read when the reply arrives, so it must
// outlive the request; the callers pass string literals. The callback may be empty.
QFNet::RequestCompleteDelegate YesNo(const char* failure, SuccessFailDelegate callback) {
    return [failure, callback](const QFNet::Response& r) {
        // The error only: the address itself never goes to the log.
        if (r.IsError()) QFNetLog::Error(std::string(failure) + *r.error);
        if (callback) callback(!r.IsError());
    };
}
}  // namespace

void QFEmailRegistration::RegisterEmail(const std::string& email, const std::string& firstName,
                                        const std::string& lastName, bool sendVerificationEmail,
                                        SuccessFailDelegate callback) {
    QFRequestRegisterEmail request;
    request.email = email;
    request.firstName = firstName;
    request.lastName = lastName;
    request.verify = sendVerificationEmail;
    QFNet::SendPostRequest(EMAIL_ENDPOINT, {}, request,
                           YesNo("[EmailRegistration] Error registering email: ", std::move(callback)));
}

void QFEmailRegistration::VerifyEmail(const std::string& email, const std::string& verificationCode,
                                      SuccessFailDelegate callback) {
    QFRequestEmailVerify request;
    request.email = email;
    request.verificationCode = verificationCode;
    QFNet::SendPostRequest(EMAIL_ENDPOINT, {}, request,
                           YesNo("[EmailRegistration] Error verifying email: ", std::move(callback)));
}

// Unlike the other two, a failed request is only logged here and the callback is not called, so a
// status always comes from a reply without an error.
void QFEmailRegistration::CheckEmailStatus(const std::string& email, RegistrationStatusDelegate callback) {
    QFRequestEmailStatus request;
    request.email = email;
    QFNet::SendPostRequest(EMAIL_ENDPOINT, {}, request, [callback](const QFNet::Response& r) {
        if (r.IsError()) {
            QFNetLog::Error("[EmailRegistration] Error checking email status: " + *r.error);
            return;
        }
        // A reply with no JSON keeps this 0, and a failed parse is set back to it in case the
        // value was partly written.
        int32_t status = 0;
        // A payload that is no status number reads as unregistered.
        if (r.json && !FromJson(*r.json, status)) status = 0;
        if (callback) callback(EmailStatus(status));
    });
}

}  // namespace Quillfen::Networking::EmailRegistration
