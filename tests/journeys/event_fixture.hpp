#pragma once
// The game against a backend on loopback: the local peer with an event of the test's own, a port that
// refuses, or a peer that answers nonsense. The event's page is opened by touch from the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "../support/loopback.hpp"
#include "driver.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/panels/panel_manager.hpp"
#include "local_backend.hpp"
#include "progression/events/event_controller.hpp"
#include "progression/events/event_sub_panel.hpp"
#include "progression/quests/quest_panel.hpp"

namespace event_journey {

using Json = nlohmann::ordered_json;

/// The shipped data file with its events replaced, and nothing to announce.
inline std::string DataWith(const Json& events, const std::filesystem::path& folder) {
    std::ifstream in(KNICKETS_LOCAL_DATA);
    Json data = Json::parse(in);
    data["events"] = events;
    data["config"]["values"] = Json::object();  // no announcement over the town
    const std::filesystem::path file = folder / "backend.json";
    std::ofstream(file) << data.dump(2);
    return file.string();
}

inline Json Event(int id, int quests, const std::string& contingency, double endsInHours) {
    return Json{{"id", id},
                {"name", "TestFair"},
                {"startedHoursAgo", 24},
                {"endsInHours", endsInHours},
                {"data", {{"contingency", contingency}, {"numEventQuests", quests}, {"eventStore", "MiniGolf"}}}};
}

/// Answers every connection with a reply that is not the backend's.
class NonsensePeer {
public:
    NonsensePeer() {
        listener_ = ListenOnLoopback(8, port_);
        thread_ = std::thread([this] {
            while (!stop_) {
                const int client = ::accept(listener_, nullptr, nullptr);
                if (client < 0) break;
                char buffer[4096];
                (void)::recv(client, buffer, sizeof buffer, 0);
                const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n{\"oops\": 1,]";
                (void)::send(client, reply.data(), reply.size(), 0);
                ::close(client);
            }
        });
    }
    ~NonsensePeer() {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class EventJourney : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("knickets-events-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "save");
    }
    void TearDown() override {
        if (driver) {
            EXPECT_EQ(driver->Faults(), 0);
            driver->Quit();
        }
        driver.reset();
        StopPeer();
        std::filesystem::remove_all(folder_);
    }

    /// The local peer serving `events`; its address.
    std::string ServeEvents(const Json& events) {
        StopPeer();
        std::string error;
        peer_ = std::make_unique<LocalBackend>();
        EXPECT_TRUE(peer_->Load(DataWith(events, folder_), &error)) << error;
        peer_->SetPrinter([](const std::string&) {});
        const int port = peer_->Bind(0);
        EXPECT_GT(port, 0);
        peerThread_ = std::thread([this] { peer_->Listen(); });
        return "http://127.0.0.1:" + std::to_string(port);
    }
    void StopPeer() {
        if (!peer_) return;
        peer_->Stop();
        if (peerThread_.joinable()) peerThread_.join();
        peer_.reset();
    }

    /// Starts the game on the save folder, with `prefs` stored first, and waits for the town and the
    /// backend's answer about events. Unless `introduce`, the child has heard the event's introduction.
    void Launch(const std::string& backend, const std::vector<std::array<std::string, 3>>& prefs = {},
                bool introduce = false) {
        if (driver) driver->Quit();
        // Midday, so that a day moved on by the clock always passes the quests' early-morning expiry.
        driver = std::make_unique<drive::Driver>(drive::Launch{.dataFolder = (folder_ / "save").string(),
                                                               .now = "2026-06-15T12:00:00",
                                                               .backend = backend,
                                                               .skipTutorial = true});
        if (!introduce) driver->SetPref("ShownEventIntro", "int", "1");
        for (const auto& [key, kind, value] : prefs) driver->SetPref(key, kind, value);
        driver->Start();
        driver->Until("Pipwick", 30);
        driver->Wait(1.5f);
        for (int i = 0; i < 100 && !Events().Answered() && !backend.empty(); ++i) driver->Wait(0.1f);
        // The town may first offer the newsletter; the child says no with the back key.
        for (int i = 0; i < 3 && Shows("EnterEmailPanel"); ++i) {
            driver->Key("Escape");
            driver->Wait(1);
        }
    }

    /// Where a test's pictures go: the folder named by KNICKETS_SHOTS, or the test's own.
    std::string ShotPath(const std::string& name) const {
        const char* shots = std::getenv("KNICKETS_SHOTS");
        return ((shots ? std::filesystem::path(shots) : folder_) / name).string();
    }
    knickets::EventController& Events() { return *knickets::EventController::Instance(); }

    /// Every piece of the event's prize is the player's, as the cafe keeps it.
    bool PrizeOwned() {
        for (const std::string& id : Events().FinalRewardFurnitureIDs)
            if (driver->Pref("Cafe_Unlockable_" + id) != "2") return false;
        return !Events().FinalRewardFurnitureIDs.empty();
    }
    /// Taps the present of furniture open and away.
    void OpenThePresent() {
        for (int tap = 0; tap < 4 && Shows("FurnitureGiftPanel"); ++tap) {
            driver->Tap("TapArea");
            driver->Wait(1.5f);
        }
    }
    bool Shows(const std::string& panel) { return driver->LookNow().HasPanel(panel); }

    /// Opens the quest panel on the event's page by touch: the HUD's event button while an event runs,
    /// else the quests button and the page's tab.
    knickets::EventSubPanel& OpenEventTab() {
        if (Tappable("EventButton")) {
            driver->Tap("EventButton");
        } else {
            driver->Tap("QuestsButton");
            driver->Wait(1);
            driver->Tap("EventTab");
        }
        driver->Wait(1.5f);
        return *Quests().GetPanel<knickets::EventSubPanel>();
    }
    void CloseEventTab() {
        driver->Tap("Close");
        driver->Wait(1);
    }
    bool TabShowing() { return Quests().isBeingPresented; }
    knickets::QuestPanel& Quests() { return *knickets::PanelManager::Instance()->GetPanel<knickets::QuestPanel>(); }
    bool Tappable(const std::string& name) { return driver->LookNow().CanTap(name); }

    std::unique_ptr<drive::Driver> driver;
    std::filesystem::path folder_;

private:
    std::unique_ptr<LocalBackend> peer_;
    std::thread peerThread_;
};

}  // namespace event_journey
