#pragma once
// A one-time message from us to the players. The backend's configuration names it (a title and a text,
// both terms of the online term sheet, and an id); the town shows it on a later visit, once the sheet
// with its words has been fetched, and each id only once per installation.
#include <string>

#include "backend/qf_config.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class AnnouncementController : public engine::Component {
public:
    static constexpr const char* LAST_ANNOUNCEMENT_TIME = "LastAnnoucnementCheckTime";
    static constexpr const char* SEEN_PREFIX = "AnnouncementSeen_";
    static constexpr const char* SHEET_PATH = "/sheet";
    static constexpr int SHEET_TIMEOUT_SECONDS = 15;

    bool announcementReady = false;
    std::string announcementTitle;
    std::string announcement;
    std::string announcementID;

    /// The one the master scene carries, or null.
    static AnnouncementController* Instance();

    void Start() override;
    void OnDestroy() override;
    void GetAnnouncements();
    void ConfigCallback(const Quillfen::Networking::QFConfig::ConfigData& data);
    bool IsAnnouncementReady() const;
    /// Fetches the online sheet; the message opens once its words are in.
    void ShowAnnouncement();
    /// Whenever the online sheet has been taken in: the message of the current title and text.
    void OnSheetUpdated();
    /// Reads a fetched sheet and takes its terms in; false (and nothing shown) when it is no sheet.
    static bool ImportSheet(const std::string& text);
};

}  // namespace knickets
