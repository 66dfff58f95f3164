/*
 * Runs the newsletter sign-up as a chain of coroutines: the grown-up's address is registered, a
 * code is mailed and checked, then the child's address is subscribed and the reward given. Each
 * server request goes through Post, which waits for the reply and leaves it as a number in the
 * shared result field, so a caller has to take it before another request overwrites it. Saved
 * flags and addresses tell StartFlow where to pick up an unfinished sign-up.
 */
#include "progression/account/email_controller.hpp"

#include <cctype>

#include "backend/net_settings.hpp"
#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "economy/profile/player_currency.hpp"
#include "engine/net/http.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/util/json_text.hpp"
#include "progression/account/account_dialogs.hpp"
#include "progression/account/enter_email_panel.hpp"
#include "progression/account/enter_verification_code_panel.hpp"

namespace knickets {

using engine::Routine;

namespace {
// Renaming a preference key makes its getter fall back to the default, so a sign-up in progress or
// the reward mark would be forgotten.
constexpr const char* REGISTERED_KEY = "EnteredEmail";
constexpr const char* VERIFIED_KEY = "Email_Verified";
constexpr const char* CACHED_KEY = "CachedEmail";
constexpr const char* CACHED_CHILD_KEY = "CachedChildEmail";
constexpr const char* SEND_ATTEMPTS_KEY = "VerificationSendAttempts";
constexpr const char* ASK_ATTEMPTS_KEY = "askAttempts";
constexpr const char* SENT_KEY = "VerificationSent";
constexpr const char* ANY_REGISTERED_KEY = "EmailsRegistered";
constexpr const char* WAIT_TERM = "Newsletter/PleaseWait";  // "Please wait..." in English
constexpr const char* LOADING_TERM = "Newsletter/Loading";

template <class T>
T* PanelOf() {
    const PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<T>() : nullptr;
}

void ShowPanelOf(Panel* panel) {
    if (panel) panel->Show();
}
}  // namespace

// The text goes into the request as its Action, so the backend has to know the same strings. A
// value outside the enum gives an empty string.
const char* EmailController::ActionName(RequestAction action) {
    switch (action) {
        case RequestAction::RegisterNewUser:
            return "RegisterNewUser";
        case RequestAction::SendVerificationEmail:
            return "SendVerificationEmail";
        case RequestAction::ValidateEmail:
            return "ValidateEmail";
        case RequestAction::SubscribeUser:
            return "SubscribeUser";
        case RequestAction::ValidationStatus:
            return "ValidationStatus";
        case RequestAction::RegistrationStatus:
            return "RegistrationStatus";
        case RequestAction::MailChimpRegistrationCheck:
            return "MailChimpRegistrationCheck";
    }
    return "";
}

// Trailing slashes are stripped before PATH is added, so a server set with or without one gives
// the same address. An empty result makes Initialize stop and Send answer 0 without a request.
std::string EmailController::BaseUrl() {
    using Quillfen::Networking::QFNetSettings;
    const QFNetSettings* settings = QFNetSettings::Instance();
    if (!settings || settings->Server().empty()) return "";
    std::string host = settings->Server();
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + PATH;
}

std::string EmailController::RequestBody(RequestAction action, const std::string& email, const std::string& code) {
    return "{\"$type\":\"QFShared.Core.QFNetMessage, QFShared\",\"Body\": {\"$type\": "
           "\"QFShared.EmailRegistration.QFRequestEmailRegistration, QFShared\",\"Action\": " +
           JsonQuoted(ActionName(action)) + ",\"Code\": " + JsonQuoted(code) + ",\"Email\": " + JsonQuoted(email) +
           ",\"FirstName\": \"\",\"LastName\": \"\"}}";
}

// Surrounding whitespace is cut off, then the text is tried as a whole number and last as the word
// true. So " 1 " and "TRUE" give 1, "-1" gives -1, and "2.5", "false" or an empty body give 0.
int EmailController::ReadReply(const std::string& body) {
    const size_t first = body.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return 0;
    const std::string text = body.substr(first, body.find_last_not_of(" \t\r\n") - first + 1);
    // Index of the first character that must be a digit, 1 after a sign. A lone "-" fails the size
    // test below and ends as 0 without reaching stoi.
    size_t digits = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (digits < text.size() && text.find_first_not_of("0123456789", digits) == std::string::npos) {
        try {
            return std::stoi(text);
        } catch (const std::exception&) {
            return 0;  // out of range: as good as nonsense
        }
    }
    std::string lower;
    // The unsigned char matters: tolower is undefined for negative values other than EOF, which a
    // plain char can hold for bytes above 127.
    for (const unsigned char c : text) lower += char(std::tolower(c));
    if (lower == "true") return 1;
    return 0;
}

// The saved state.
bool EmailController::IsEmailRegistered() {
    return QFPlayerPrefs::GetBool(REGISTERED_KEY, false);
}
void EmailController::SetEmailRegistered(bool value) {
    QFPlayerPrefs::SetBool(REGISTERED_KEY, value);
}
bool EmailController::IsEmailVerified() {
    return QFPlayerPrefs::GetBool(VERIFIED_KEY, false);
}
void EmailController::SetEmailVerified(bool value) {
    QFPlayerPrefs::SetBool(VERIFIED_KEY, value);
}
std::string EmailController::CachedEmail() {
    return QFPlayerPrefs::GetString(CACHED_KEY, "");
}
void EmailController::SetCachedEmail(const std::string& value) {
    QFPlayerPrefs::SetString(CACHED_KEY, value);
}
std::string EmailController::CachedChildEmail() {
    return QFPlayerPrefs::GetString(CACHED_CHILD_KEY, "");
}
void EmailController::SetCachedChildEmail(const std::string& value) {
    QFPlayerPrefs::SetString(CACHED_CHILD_KEY, value);
}
int EmailController::SendAttempts() {
    return QFPlayerPrefs::GetInt(SEND_ATTEMPTS_KEY, 0);
}
void EmailController::SetSendAttempts(int value) {
    QFPlayerPrefs::SetInt(SEND_ATTEMPTS_KEY, value);
}
// Counts each time StartFlow opens the address form, forced or not, though only unforced offers
// are held to the limit.
int EmailController::AskAttempts() {
    return QFPlayerPrefs::GetInt(ASK_ATTEMPTS_KEY, 0);
}
void EmailController::SetAskAttempts(int value) {
    QFPlayerPrefs::SetInt(ASK_ATTEMPTS_KEY, value);
}
bool EmailController::EmailSent() {
    return QFPlayerPrefs::GetBool(SENT_KEY, false);
}
void EmailController::SetEmailSent(bool value) {
    QFPlayerPrefs::SetBool(SENT_KEY, value);
}
// RewardPlayer sets this mark and checks it on entry; Reset leaves it alone, so signing up again
// gives no second reward.
bool EmailController::OneOrMoreEmailsRegistered() {
    return QFPlayerPrefs::GetBool(ANY_REGISTERED_KEY, false);
}
void EmailController::SetOneOrMoreEmailsRegistered(bool value) {
    QFPlayerPrefs::SetBool(ANY_REGISTERED_KEY, value);
}

void EmailController::Initialize(bool force) {
    if (BaseUrl().empty()) {
        // Without a backend nothing can be mailed; the buttons say so, the town's own offer stays quiet.
        if (force) account::ShowMessage(NEEDS_BACKEND_TERM);
        return;
    }
    StartRoutine(StartFlow(force));
}

void EmailController::RegisterEmail(const std::string& email, const std::string& childEmail) {
    StartRoutine(RegisterRoutine(email, childEmail));
}

void EmailController::SendVerificationEmail() {
    StartRoutine(VerificationSendRoutine());
}

void EmailController::VerifyEmail(const std::string& verificationCode) {
    if (!IsEmailRegistered()) return;
    StartRoutine(ValidateRoutine(verificationCode));
}

// Marks the address as registered before the mail goes out, so if sending fails a forced StartFlow
// can mail again without registering a second time.
void EmailController::OnDialogClosedRegistration() {
    SetEmailRegistered(true);
    QFLog::Log("Succesfully registered player e-mail");
    StartRoutine(FirstVerificationRoutine());
}

// Clears the flags and the grown-up's address first, so the forced StartFlow finds nothing to
// resume and opens the address form.
void EmailController::Reset() {
    SetEmailRegistered(false);
    SetEmailVerified(false);
    SetEmailSent(false);
    SetCachedEmail("");
    Initialize(true);
}

void EmailController::RewardPlayer() {
    // Once per installation, however often the last tick is reached.
    if (OneOrMoreEmailsRegistered()) return;
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) {
        currency->AddGems(REWARD_GEMS);
        currency->AddKeys(REWARD_KEYS);
    }
    if (GiftOpenPanel* gift = PanelOf<GiftOpenPanel>()) {
        gift->ShowGift(
            [] {
                if (BlindBoxOpenPanel* opening = PanelOf<BlindBoxOpenPanel>())
                    opening->UnlockKnickets(KnicketUnlockSources::Newsletter, {}, REWARD_FIGURES);
            },
            GiftType::GemAndKeys, REWARD_KEYS, REWARD_GEMS, 0, false);
    }
    // The sign-up state is wiped and the mark set before one save, so a restart finds neither an
    // old sign-up to resume nor a reward still to give.
    SetEmailRegistered(false);
    SetEmailVerified(false);
    SetEmailSent(false);
    SetCachedChildEmail("");
    SetCachedEmail("");
    SetOneOrMoreEmailsRegistered(true);
    QFPlayerPrefs::Save();
}

// A form already on screen is not shown again, since its OnShow empties both address fields.
void EmailController::ShowBothPanels() {
    EnterEmailPanel* form = PanelOf<EnterEmailPanel>();
    if (form && !form->isBeingPresented) form->Show();
    ShowPanelOf(PanelOf<EnterVerificationCodePanel>());
}

Routine EmailController::StartFlow(bool force) {
    // The order of these two repairs matters: a registration with no address is dropped first,
    // which lets the next line drop a verified flag that rested on it.
    if (IsEmailRegistered() && CachedEmail().empty()) SetEmailRegistered(false);
    if (IsEmailVerified() && !IsEmailRegistered()) SetEmailVerified(false);

    if (!IsEmailRegistered() && !EmailSent()) {
        // An address is cached but not registered when the player left before closing
        // RegisterRoutine's success message. Failed sends count 1, 2, 3; at 3 this test fails and
        // the flow goes on towards the form instead.
        if (!CachedEmail().empty() && SendAttempts() < MAX_SEND_ATTEMPTS) {
            co_await ServerSendVerificationEmail(CachedEmail());
            const int reply = result;
            result = -1;
            if (reply != 1) {
                QFLog::Log("Failed to send verification email.");
                SetSendAttempts(SendAttempts() + 1);
            } else {
                // The address was registered before the game was left: carry on from the code.
                SetEmailRegistered(true);
                SetEmailSent(true);
                ShowBothPanels();
            }
            co_return;
        }
        // With a limit of 2 and no forced asks, the form is offered at counts 0 and 1 and the
        // third offer stops here; a button press passes at any count.
        if (AskAttempts() >= MAX_UNFORCED_ASKS && !force) co_return;
        SetSendAttempts(0);
        SetCachedEmail("");
        ShowPanelOf(PanelOf<EnterEmailPanel>());
        SetAskAttempts(AskAttempts() + 1);
        co_return;
    }
    if (IsEmailRegistered() && !IsEmailVerified()) {
        if (EmailSent()) {
            ShowBothPanels();
        } else if (force) {
            co_await VerificationSendRoutine();
            if (result == 1) ShowBothPanels();
            const int reply = result;
            result = -1;
            if (reply != 1) co_return;
        }
    }
    // Reached by a button press after a finished verification. Reset clears the flags, so the new
    // StartFlow takes the first branch and does not come back here.
    if (force && IsEmailRegistered() && IsEmailVerified()) Reset();
}

// The addresses are taken by value because the coroutine outlives the call that starts it, and
// references could dangle across a co_await.
Routine EmailController::RegisterRoutine(std::string email, std::string childEmail) {
    account::ShowLoading(Localization::Get(WAIT_TERM).value_or(""));
    co_await ServerMailchimpRegistrationStatus(childEmail);
    const int check = result;
    result = -1;
    account::HideLoading();
    if (check == 1) {
        QFLog::Log("E-Mail already registered and verified. Extiting...");
        account::ShowMessage("Newsletter/ErrorVerified", [] {
            if (EnterEmailPanel* form = PanelOf<EnterEmailPanel>()) form->Close();
        });
        SetEmailRegistered(false);
        SetEmailVerified(false);
        SetEmailSent(false);
        SetCachedEmail("");
        co_return;
    }
    // 0 means the child's address is not on the list yet; a reply ReadReply cannot make out counts
    // as 0 too.
    if (check != 0) co_return;
    co_await ServerRegisterEmail(email);
    // 1 is a new registration and 0 a failure; any other number is taken as an address the backend
    // already knows, which skips the success message and goes on to the code.
    if (result == 1) {
        SetCachedChildEmail(childEmail);
        SetCachedEmail(email);
        account::ShowMessage("Newsletter/SuccessRegister", [this] { OnDialogClosedRegistration(); });
    } else if (result == 0) {
        QFLog::Log("Failed registration");
        account::ShowMessage("StoreController/IAP/RestoreFailure", [] {
            if (EnterEmailPanel* form = PanelOf<EnterEmailPanel>()) form->Close();
        });
    } else {
        SetCachedChildEmail(childEmail);
        SetCachedEmail(email);
        QFLog::Log("User email already registered.");
        if (EmailSent())
            ShowPanelOf(PanelOf<EnterVerificationCodePanel>());
        else
            OnDialogClosedRegistration();
    }
}

// A failed send needs nothing more here: VerificationSendRoutine has already shown the error and
// cleared the sent flag.
Routine EmailController::FirstVerificationRoutine() {
    account::ShowLoading(Localization::Get(LOADING_TERM).value_or(""));
    co_await VerificationSendRoutine();
    const int reply = result;
    result = -1;
    account::HideLoading();
    if (reply == 1) {
        ShowPanelOf(PanelOf<EnterVerificationCodePanel>());
        SetEmailSent(true);
    }
}

// Boils any reply down to 1 or 0 and leaves it in result for the awaiting routine.
Routine EmailController::VerificationSendRoutine() {
    co_await ServerSendVerificationEmail(CachedEmail());
    const int reply = result;
    result = -1;
    if (reply == 1) {
        SetEmailSent(true);
        QFLog::Log("Sent Verification Email");
        result = 1;
    } else {
        QFLog::Log("Failed to send verification email.");
        account::ShowMessage("Newsletter/ErrorSend");
        SetSendAttempts(0);
        // Taking the mark back makes the next forced StartFlow mail again instead of opening the
        // code panel.
        SetEmailSent(false);
        result = 0;
    }
}

Routine EmailController::ValidateRoutine(std::string code) {
    account::ShowLoading(Localization::Get(LOADING_TERM).value_or(""));
    co_await ServerValidateEmail(CachedEmail(), code);
    const int reply = result;
    result = -1;
    account::HideLoading();
    // A wrong code leaves the saved flags as they are, so another can be tried with the same
    // address.
    if (reply != 1) {
        QFLog::Log("Incorrect verification code entered.");
        if (EnterVerificationCodePanel* panel = PanelOf<EnterVerificationCodePanel>()) panel->VerificationFailed();
        account::ShowMessage("Newsletter/ErrorCode");
        co_return;
    }
    // Only an accepted code gets this far. The child's address comes from the saved state, where
    // RegisterRoutine put it, and the reply is cleared unread.
    co_await ServerSubscirbeUser(CachedChildEmail());
    result = -1;
    SetEmailVerified(true);
    QFPlayerPrefs::Save();
    QFLog::Log("Verified email.");
    account::ShowMessage("Newsletter/SuccessVerify", [this] {
        if (EnterEmailPanel* form = PanelOf<EnterEmailPanel>()) form->Close();
        if (EnterVerificationCodePanel* panel = PanelOf<EnterVerificationCodePanel>()) panel->Close();
        RewardPlayer();
    });
}

Routine EmailController::ServerMailchimpRegistrationStatus(std::string email) {
    co_await Post(RequestBody(RequestAction::MailChimpRegistrationCheck, email, ""));
}
Routine EmailController::ServerRegisterEmail(std::string email) {
    co_await Post(RequestBody(RequestAction::RegisterNewUser, email, ""));
}
Routine EmailController::ServerSendVerificationEmail(std::string email) {
    co_await Post(RequestBody(RequestAction::SendVerificationEmail, email, ""));
}
Routine EmailController::ServerValidateEmail(std::string email, std::string code) {
    co_await Post(RequestBody(RequestAction::ValidateEmail, email, code));
}
Routine EmailController::ServerSubscirbeUser(std::string email) {
    co_await Post(RequestBody(RequestAction::SubscribeUser, email, ""));
}
Routine EmailController::ServerValidationStatus(std::string email) {
    co_await Post(RequestBody(RequestAction::ValidationStatus, email, ""));
}
Routine EmailController::ServerRegistrationStatus(std::string email) {
    co_await Post(RequestBody(RequestAction::RegistrationStatus, email, ""));
}

namespace {
using Reply = std::shared_ptr<std::optional<int>>;

// Starts the request; the reply lands in `reply` as a number, a failure as 0. With nowhere to send it
// the reply is 0 at once.
void Send(const std::string& body, const Reply& reply, const engine::Tracked* owner) {
    const std::string url = EmailController::BaseUrl();
    // Filling the reply here lets Arrived succeed at once, so Post finishes with 0 rather than
    // waiting for good.
    if (url.empty()) {
        *reply = 0;
        return;
    }
    engine::Headers headers;
    headers.Set("Content-Type", "application/json");
    // The callback holds its own share of the reply, so the slot still exists if the response
    // comes after the routine has gone.
    engine::Http::Post(
        url, std::vector<uint8_t>(body.begin(), body.end()), headers,
        [reply](const engine::HttpResponse& response) { *reply = EmailController::ReadReply(response.Text()); }, owner,
        EmailController::REQUEST_TIMEOUT_SECONDS);
}

// Tests for the presence of a number, not its value, so a reply of 0 ends the wait too.
engine::wait::Until Arrived(Reply reply) {
    return {[reply] { return reply->has_value(); }};
}
}  // namespace

// Each call has its own reply slot, so overlapping requests cannot fill each other's; result
// itself is shared and keeps the last one.
Routine EmailController::Post(std::string body) {
    const Reply reply = std::make_shared<std::optional<int>>();
    Send(body, reply, this);
    co_await Arrived(reply);
    result = **reply;
}

}  // namespace knickets
