/*
 * Defines two separate families of e-mail messages that differ in more than namespace. The first
 * has one record type per operation and lower-case field keys such as "email"; the second selects
 * the operation through an Action field and uses capitalised keys such as "Email". In both, Visit
 * pairs each member with its key, and TYPE_NAME holds the full type name followed by a comma and
 * the library name.
 */
#pragma once
// E-mail registration: the client service's records, and the newsletter's own small set, whose
// type names carry their own library.
#include <optional>
#include <string>

#include "backend/shared/envelope.hpp"

namespace Quillfen::Networking::EmailRegistration {

enum class EmailStatus { Unregistered = 0, Registered = 1, Verified = 2 };

// Message texts kept as constants, so code that compares against them has one spelling to rely on.
struct EmailErrors {
    static constexpr const char* INVALID_EMAIL = "Invalid email address.";
    static constexpr const char* EMAIL_NOT_REGISTERED = "Unable to locate email address in database.";
    static constexpr const char* INVALID_VERIFICATION = "Provided verification code does not match required value.";
};

struct QFRequestRegisterEmail : RequestRecord<QFRequestRegisterEmail> {
    static constexpr const char* TYPE_NAME =
        "Quillfen.Networking.EmailRegistration.QFRequestRegisterEmail, QFNetShared";
    // Each of these can be absent, which is distinct from an empty string.
    std::optional<std::string> email, firstName, lastName;
    bool verify = false;  // the backend mails a verification code
    template <class V>
    void Visit(V& v) {
        v("email", email);
        v("firstName", firstName);
        v("lastName", lastName);
        v("verify", verify);
    }
};

// Carries the address along with the code, so the request stands on its own without reference to
// an earlier one.
struct QFRequestEmailVerify : RequestRecord<QFRequestEmailVerify> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.EmailRegistration.QFRequestEmailVerify, QFNetShared";
    std::optional<std::string> email, verificationCode;
    template <class V>
    void Visit(V& v) {
        v("email", email);
        v("verificationCode", verificationCode);
    }
};

struct QFRequestEmailStatus : RequestRecord<QFRequestEmailStatus> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.EmailRegistration.QFRequestEmailStatus, QFNetShared";
    std::optional<std::string> email;
    template <class V>
    void Visit(V& v) {
        v("email", email);
    }
};

struct QFRequestUnregisterEmail : RequestRecord<QFRequestUnregisterEmail> {
    static constexpr const char* TYPE_NAME =
        "Quillfen.Networking.EmailRegistration.QFRequestUnregisterEmail, QFNetShared";
    std::optional<std::string> email;
    template <class V>
    void Visit(V& v) {
        v("email", email);
    }
};

}  // namespace Quillfen::Networking::EmailRegistration

namespace QFShared {

// Sent as the Action field of the newsletter records below. The explicit numbers keep their
// meaning if the names are reordered.
enum class RequestAction {
    RegisterNewUser = 0,
    SendVerificationEmail = 1,
    ValidateEmail = 2,
    SubscribeUser = 3,
    ValidationStatus = 4,
    RegistrationStatus = 5,
    MailChimpRegistrationCheck = 6,
};

namespace Core {
using Quillfen::Networking::RequestRecord;

// Shares its short name with its base. TypeName is overridden so that a call through a base
// reference gives the QFShared name; the new TYPE_NAME alone would only hide a base constant, as
// static members are not virtual.
struct QFRequestBody : Quillfen::Networking::QFRequestBody {
    static constexpr const char* TYPE_NAME = "QFShared.Core.QFRequestBody, QFShared";
    std::string TypeName() const override { return TYPE_NAME; }
};

struct QFNetMessage {
    static constexpr const char* TYPE_NAME = "QFShared.Core.QFNetMessage, QFShared";
    // Takes the base type by its qualified name, because a plain QFRequestBody here would mean the
    // struct above and shut out other bodies.
    static std::string Write(const Quillfen::Networking::QFRequestBody& body);
};

struct QFResponseData {
    static constexpr const char* TYPE_NAME = "QFShared.Core.QFResponseData, QFShared";
    int64_t serverTimestamp = 0;
    // Kept as raw JSON, so this wrapper can be read without knowing the type of the payload
    // inside.
    Quillfen::Networking::RawJson responseData;
    template <class V>
    void Visit(V& v) {
        v("serverTimestamp", serverTimestamp);
        v("responseData", responseData);
    }
};
}  // namespace Core

namespace EmailRegistration {

// Action starts as RegisterNewUser, so a caller wanting another operation must set it.
struct QFRegisterEmailRequest : Quillfen::Networking::RequestRecord<QFRegisterEmailRequest> {
    static constexpr const char* TYPE_NAME = "QFShared.EmailRegistration.QFRegisterEmailRequest, QFShared";
    RequestAction Action = RequestAction::RegisterNewUser;
    std::optional<std::string> Email, FirstName, LastName;
    template <class V>
    void Visit(V& v) {
        v("Action", Action);
        v("Email", Email);
        v("FirstName", FirstName);
        v("LastName", LastName);
    }
};

// Easily confused with QFRegisterEmailRequest: this one adds Code and has its own type name, so
// the two are not interchangeable.
struct QFRequestEmailRegistration : Quillfen::Networking::RequestRecord<QFRequestEmailRegistration> {
    static constexpr const char* TYPE_NAME = "QFShared.EmailRegistration.QFRequestEmailRegistration, QFShared";
    RequestAction Action = RequestAction::RegisterNewUser;
    std::optional<std::string> Code, Email, FirstName, LastName;
    template <class V>
    void Visit(V& v) {
        v("Action", Action);
        v("Code", Code);
        v("Email", Email);
        v("FirstName", FirstName);
        v("LastName", LastName);
    }
};

}  // namespace EmailRegistration
}  // namespace QFShared
