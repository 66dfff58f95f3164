#pragma once
// The newsletter sign-up. A grown-up gives their own address and the child's; the backend mails a code
// to the grown-up, and once the code comes back the child's address is subscribed and the player is
// thanked with gems, keys and figures, once per installation. Where the flow stands is saved, so a
// sign-up left half way picks up again at the next start.
#include <memory>
#include <string>

#include "backend/shared/email_records.hpp"
#include "engine/core/routine.hpp"
#include "framework/singleton/singleton.hpp"

namespace knickets {

class EmailController : public Singleton<EmailController> {
public:
    /// What the users endpoint is asked to do; sent by name. The same list the backend's records carry.
    using RequestAction = QFShared::RequestAction;
    static const char* ActionName(RequestAction action);

    static constexpr const char* PATH = "/users";
    /// Said when the newsletter is asked for and no backend is set.
    static constexpr const char* NEEDS_BACKEND_TERM = "Account/NeedsBackend";
    /// A stalled server gives up after this many seconds and reads as a failure.
    static constexpr int REQUEST_TIMEOUT_SECONDS = 15;
    static constexpr int REWARD_GEMS = 110;
    static constexpr int REWARD_KEYS = 10;
    static constexpr int REWARD_FIGURES = 5;
    static constexpr int MAX_SEND_ATTEMPTS = 3;
    static constexpr int MAX_UNFORCED_ASKS = 2;

    /// The address every request goes to: the backend's, then PATH; empty when no backend is set.
    static std::string BaseUrl();
    /// One request's body, written by hand to the byte.
    static std::string RequestBody(RequestAction action, const std::string& email, const std::string& code);
    /// A reply read as a number: an integer, true or false in any case, and 0 for anything else.
    static int ReadReply(const std::string& body);

    // Where the flow stands, kept in the preference store (written at the next save).
    static bool IsEmailRegistered();
    static void SetEmailRegistered(bool value);
    static bool IsEmailVerified();
    static void SetEmailVerified(bool value);
    static std::string CachedEmail();
    static void SetCachedEmail(const std::string& value);
    static std::string CachedChildEmail();
    static void SetCachedChildEmail(const std::string& value);
    static int SendAttempts();
    static void SetSendAttempts(int value);
    static int AskAttempts();
    static void SetAskAttempts(int value);
    static bool EmailSent();
    static void SetEmailSent(bool value);
    static bool OneOrMoreEmailsRegistered();
    static void SetOneOrMoreEmailsRegistered(bool value);

    int result = -1;  // the last reply read; -1 while none waits

    /// `force` is true from the buttons; the town's own offer passes false.
    void Initialize(bool force);
    void RegisterEmail(const std::string& email, const std::string& childEmail);
    void SendVerificationEmail();
    void VerifyEmail(const std::string& verificationCode);
    void OnDialogClosedRegistration();
    void RewardPlayer();
    void Reset();

    // One request each; they leave the reply in `result`.
    engine::Routine ServerMailchimpRegistrationStatus(std::string email);
    engine::Routine ServerRegisterEmail(std::string email);
    engine::Routine ServerSendVerificationEmail(std::string email);
    engine::Routine ServerValidateEmail(std::string email, std::string code);
    engine::Routine ServerSubscirbeUser(std::string email);
    engine::Routine ServerValidationStatus(std::string email);
    engine::Routine ServerRegistrationStatus(std::string email);
    engine::Routine Post(std::string body);

private:
    engine::Routine StartFlow(bool force);
    engine::Routine RegisterRoutine(std::string email, std::string childEmail);
    engine::Routine VerificationSendRoutine();
    engine::Routine ValidateRoutine(std::string code);
    engine::Routine FirstVerificationRoutine();
    void ShowBothPanels();
    bool rewarded_ = false;
};

}  // namespace knickets
