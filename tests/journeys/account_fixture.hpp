#pragma once
// The account's journeys: the game against the local backend on loopback (or one that is down, or one
// that answers nonsense), played by touch through the on-screen keys.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "driver.hpp"
#include "engine/net/http.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "local_backend.hpp"

namespace account_test {

/// A pop-up's card springs in; its buttons are where they look only once it has settled.
constexpr float SETTLE_SECONDS = 0.6f;

/// Runs the game until `done` holds, letting loopback replies arrive in real time; false after `seconds`.
inline bool WaitUntil(drive::Driver& driver, const std::function<bool()>& done, float seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        driver.Wait(0.05f);
        engine::Http::WaitForActivity(5);
    }
    return done();
}

inline bool WaitForPanel(drive::Driver& driver, const std::string& panel, float seconds = 10) {
    return WaitUntil(
        driver, [&] { return driver.LookNow().HasPanel(panel); }, seconds);
}

/// Taps a button of a pop-up that has just come, once its card has settled.
inline void TapSettled(drive::Driver& driver, const std::string& name) {
    driver.Wait(SETTLE_SECONDS);
    driver.Tap(name);
}

/// Each character on the on-screen keys, as a child would type it.
inline void TypeOnKeys(drive::Driver& driver, const std::string& text) {
    for (const char c : text) driver.Tap(std::string("Key") + c);
}

inline void PassGate(drive::Driver& driver) {
    driver.Until("Answer0", 5);
    auto gates = engine::FindObjectsOfType<knickets::ParentGatePanel>();
    ASSERT_FALSE(gates.empty());
    driver.Tap("Answer" + std::to_string(gates[0]->CorrectButton()));
    driver.Wait(1);
}

/// The settings panel from the town's HUD.
inline void OpenSettings(drive::Driver& driver) {
    driver.Until("SettingsButton", 20);
    driver.Wait(SETTLE_SECONDS * 3);  // the town's buttons spring in
    driver.Tap("SettingsButton");
    driver.Until("VIPCode", 5);
    driver.Wait(SETTLE_SECONDS);
}

/// Opens the blind box on screen by touch and closes each figure it shows; how many it showed.
inline int OpenTheBox(drive::Driver& driver) {
    constexpr int MOST_TAPS = 60;
    int figures = 0;
    for (int tap = 0; tap < MOST_TAPS; ++tap) {
        const drive::Look look = driver.LookNow();
        if (look.HasPanel("KnicketDetailsPanel")) {
            if (!look.CanTap("Close")) {
                driver.Wait(0.5f);
                continue;
            }
            ++figures;
            driver.Tap("Close");
        } else if (look.HasPanel("BlindBoxOpenPanel")) {
            if (look.CanTap("TapArea")) driver.Tap("TapArea");  // not while the box drops in
        } else {
            break;
        }
        driver.Wait(2.5f);
    }
    return figures;
}

inline void Shot(drive::Driver& driver, const std::string& name) {
    if (const char* folder = std::getenv("KNICKETS_ACCOUNT_SHOTS")) driver.Shot(std::string(folder) + "/" + name);
}

enum class Peer {
    Local,
    Down,      // nothing listens: every connection is refused
    Stalled,   // it takes the connection and never answers
    Nonsense,  // it answers, but not in any way the game speaks
};

class AccountJourney : public ::testing::Test {
protected:
    void TearDown() override {
        if (local_) local_->Stop();
        if (nonsense_) nonsense_->stop();
        if (thread_.joinable()) thread_.join();
    }

    /// Starts the chosen peer (the local one serving `data`) and answers the address the game is to use.
    std::string StartPeer(Peer peer, const std::string& data = KNICKETS_LOCAL_DATA) {
        if (peer == Peer::Nonsense) {
            nonsense_ = std::make_unique<httplib::Server>();
            const auto garbage = [](const httplib::Request&, httplib::Response& rs) {
                rs.set_content("<html><body>Out to lunch {\"responseData\": 7</body>", "text/html");
            };
            nonsense_->Post(R"(/.*)", garbage);
            nonsense_->Get(R"(/.*)", garbage);
            const int port = nonsense_->bind_to_any_port("127.0.0.1");
            thread_ = std::thread([this] { nonsense_->listen_after_bind(); });
            return "http://127.0.0.1:" + std::to_string(port);
        }
        if (peer == Peer::Down) return "http://127.0.0.1:1";  // a port no one may serve without asking
        local_ = std::make_unique<LocalBackend>();
        std::string error;
        EXPECT_TRUE(local_->Load(data, &error)) << error;
        local_->SetPrinter([this](const std::string& line) {
            std::lock_guard lock(printedMutex_);
            printed_.push_back(line);
        });
        const int port = local_->Bind(0);
        if (peer == Peer::Local) thread_ = std::thread([this] { local_->Listen(); });
        return "http://127.0.0.1:" + std::to_string(port);
    }

    /// The last verification code the local backend printed, or "".
    std::string PrintedCode() {
        std::lock_guard lock(printedMutex_);
        static const std::regex code(R"(verification code: (\d+))");
        std::smatch match;
        for (auto it = printed_.rbegin(); it != printed_.rend(); ++it)
            if (std::regex_search(*it, match, code)) return match[1];
        return "";
    }

    std::unique_ptr<LocalBackend> local_;
    std::unique_ptr<httplib::Server> nonsense_;
    std::thread thread_;
    std::mutex printedMutex_;
    std::vector<std::string> printed_;
};

}  // namespace account_test
