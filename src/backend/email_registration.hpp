#pragma once
// Registering an e-mail address with the backend, proving it with the mailed code, and asking its status.
#include <functional>
#include <string>

#include "backend/qf_net.hpp"
#include "backend/shared/email_records.hpp"

namespace Quillfen::Networking::EmailRegistration {

class QFEmailRegistration {
public:
    using RegistrationStatusDelegate = std::function<void(EmailStatus)>;

    static void RegisterEmail(const std::string& email, const std::string& firstName, const std::string& lastName,
                              bool sendVerificationEmail, SuccessFailDelegate callback);
    static void VerifyEmail(const std::string& email, const std::string& verificationCode,
                            SuccessFailDelegate callback);
    /// Called on success only; a failure is only logged.
    static void CheckEmailStatus(const std::string& email, RegistrationStatusDelegate callback);
};

}  // namespace Quillfen::Networking::EmailRegistration
