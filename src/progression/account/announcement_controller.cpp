/*
 * A configured message is taken from the backend, held until it is asked for, and shown after the
 * term sheet with its words has arrived. ConfigCallback stores the title, text and id and raises
 * announcementReady. ShowAnnouncement lowers that flag and fetches the sheet, ImportSheet hands
 * the terms to Localization, and the SheetUpdated event leads to OnSheetUpdated, which opens the
 * dialog and records the id as seen.
 */
#include "progression/account/announcement_controller.hpp"

#include "backend/net_settings.hpp"
#include "backend/user_id.hpp"
#include "engine/core/date_time.hpp"
#include "engine/net/http.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/term_table.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/account/account_dialogs.hpp"

namespace knickets {

namespace {
engine::Ref<AnnouncementController> current;
}

AnnouncementController* AnnouncementController::Instance() {
    return current.Get();
}

void AnnouncementController::Start() {
    current = this;
    if (MasterController* master = MasterController::Instance())
        master->OnQFNetReadyEvent.Add(*this, &AnnouncementController::GetAnnouncements);
    // The identity may have come before this started (a quick start, a slow frame): ask now, or it never is.
    if (Quillfen::Networking::UserIdentification::QFUserID::Initialized()) GetAnnouncements();
    Localization::SheetUpdated().Add(*this, &AnnouncementController::OnSheetUpdated);
}

void AnnouncementController::OnDestroy() {
    if (MasterController* master = MasterController::Instance()) master->OnQFNetReadyEvent.RemoveAll(this);
    Localization::SheetUpdated().RemoveAll(this);
}

void AnnouncementController::GetAnnouncements() {
    Quillfen::Networking::QFConfig::GetConfig(
        [life = std::weak_ptr(LifeToken()), this](const Quillfen::Networking::QFConfig::ConfigData& data) {
            // The configuration can answer after this component is gone, so the life token is
            // checked before anything touches the captured this.
            if (auto alive = life.lock(); alive && alive->alive) ConfigCallback(data);
        });
}

void AnnouncementController::ConfigCallback(const Quillfen::Networking::QFConfig::ConfigData& data) {
    announcementTitle = data.TryGetValue<std::string>("announcementTitle", "");
    announcement = data.TryGetValue<std::string>("announcement", "");
    announcementID = data.TryGetValue<std::string>("announcementID", "");
    // Seen is kept per id: with the id "7" the key is AnnouncementSeen_7, and a value of 1 there
    // keeps the message back. The same text under a new id counts as a new message. An empty text
    // is never ready, whatever its id.
    if (!announcement.empty() && QFPlayerPrefs::GetInt(SEEN_PREFIX + announcementID, 0) != 1) announcementReady = true;
}

bool AnnouncementController::IsAnnouncementReady() const {
    QFLog::Log(std::string("AnnouncementReady: ") + (announcementReady ? "True" : "False"));
    return announcementReady;
}

bool AnnouncementController::ImportSheet(const std::string& text) {
    std::string error;
    const std::optional<TermTable> sheet = TermTable::Parse(text, &error);
    if (!sheet) {
        QFLog::LogError("The online term sheet is unreadable: " + error);
        return false;
    }
    // Nothing is shown from here. The dialog belongs to OnSheetUpdated, so that its terms can be
    // looked up once they are in the table.
    Localization::AddTerms(*sheet);
    return true;
}

void AnnouncementController::ShowAnnouncement() {
    QFLog::Log("Showing announcement");
    // Lowered before the fetch, so the message is not offered again while the sheet is on its way.
    // If the sheet fails to come, the id stays unseen and a later configuration answer can raise
    // the flag again.
    announcementReady = false;
    using Quillfen::Networking::QFNetSettings;
    const QFNetSettings* settings = QFNetSettings::Instance();
    if (!settings || settings->Server().empty()) return;
    // SHEET_PATH starts with a slash, so trailing ones are taken off the server's address to avoid
    // a doubled slash.
    std::string host = settings->Server();
    while (!host.empty() && host.back() == '/') host.pop_back();
    engine::Http::Get(
        host + SHEET_PATH,
        [](const engine::HttpResponse& response) {
            // A sheet that does not come, or comes damaged, shows nothing.
            if (response.IsError()) {
                QFLog::Log("The online term sheet did not come: " + response.error);
                return;
            }
            ImportSheet(response.Text());
        },
        this, SHEET_TIMEOUT_SECONDS);
}

void AnnouncementController::OnSheetUpdated() {
    account::ShowTitledMessage(announcementTitle, announcement);
    QFPlayerPrefs::SetString(LAST_ANNOUNCEMENT_TIME, engine::DateTime::Now().ToString());
    // Recorded as soon as the dialog has been asked for, without waiting for the player's tick.
    QFPlayerPrefs::SetInt(SEEN_PREFIX + announcementID, 1);
}

}  // namespace knickets
