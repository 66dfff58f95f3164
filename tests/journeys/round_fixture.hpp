#pragma once
// The real game, driven by touch, with a small round of its own in a place that has no game: five
// seconds of play, a score the test sets, and the game's own HUD, pause menu and end of round.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "driver.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/device/adverts.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/settings/settings_manager.hpp"
#include "progression/account/cross_promo_player.hpp"

namespace round_test {

/// The round's place: a value that has no game of its own.
inline constexpr knickets::Scenes PLACE = knickets::Scenes::CupcakeShop;
inline constexpr int ROUND_SECONDS = 5;

class TestRound : public knickets::GameController {
public:
    static inline int made = 0;
    static inline int tutorialsFinished = 0;
    /// The how-to pages of the next round made.
    static inline std::vector<std::string> pages;
    void Wake() override {
        GameController::Wake();
        ++made;
    }
    void Update() override {
        GameController::Update();
        UpdateTimeLeft();
    }
    void FinishedTutorial() override {
        ++tutorialsFinished;
        GameController::FinishedTutorial();
    }
    float TimeLeft() const { return timeLeft; }
};

inline void BuildRoundPlace(engine::Scene& scene) {
    auto& camera = scene.CreateRoot("Camera").Add<engine::Camera>();
    camera.Host().tag = "MainCamera";
    auto& round = scene.CreateRoot("Round").Add<TestRound>();
    round.game = PLACE;
    round.scoreUI = knickets::ScoreUI::ScoreAndTimer;
    round.type = knickets::TutorialType::Gif;
    round.tutorialMessages = TestRound::pages;  // none: the first play's how-to ends at once
}

/// A street or the town standing in for the hub's own while it is not there.
inline void BuildEmptyPlace(engine::Scene& scene) {
    auto& camera = scene.CreateRoot("Camera").Add<engine::Camera>();
    camera.Host().tag = "MainCamera";
}

class RoundJourney : public ::testing::Test {
protected:
    void SetUp() override {
        TestRound::pages.clear();
        // No video is ready, so no free-coins offer stands between the end of a round and the way home.
        auto adverts = std::make_unique<engine::TestAdverts>();
        adverts->SetNextLoad(engine::AdvertEvent::Empty);
        engine::Adverts::SetService(std::move(adverts));
        drive::Launch launch;
        launch.skipTutorial = true;
        driver = std::make_unique<drive::Driver>(launch);
        driver->Start();
        // Nor our own clip, which stands in for the videos once a day: it has been shown today.
        knickets::CrossPromoPlayer::LastCrossPromoAdPlayDate() = engine::DateTime::UtcNow();
        const std::string place = knickets::SceneName(PLACE);
        if (!engine::SceneManager::Exists(place)) engine::SceneManager::Register(place, BuildRoundPlace);
        for (knickets::Scenes stand : {knickets::Scenes::Pipwick, knickets::Scenes::MainStreet}) {
            const std::string name = knickets::SceneName(stand);
            if (!engine::SceneManager::Exists(name)) engine::SceneManager::Register(name, BuildEmptyPlace);
        }
        driver->Until(knickets::SceneName(knickets::Scenes::Pipwick));
        while (Master().IsTransitioning()) driver->Wait(0.1f);
        Master().GetSettingsManager().SetGameSettings(PLACE, 2, 3, ROUND_SECONDS);
    }
    void TearDown() override {
        EXPECT_EQ(driver->Faults(), 0);
        driver->Quit();
    }

    static knickets::MasterController& Master() { return *knickets::MasterController::Instance(); }
    static TestRound& Round() { return *static_cast<TestRound*>(knickets::GameController::Instance()); }

    /// Into the round, through the countdown, until play has begun.
    void EnterRound() {
        driver->Goto(knickets::EnumText(PLACE));
        driver->Wait(3.3f);
        ASSERT_TRUE(Round().IsGameRunning());
    }
    /// Plays out the clock, up to the end of the round.
    void FinishRound(int score) {
        Round().score = score;
        driver->Wait(ROUND_SECONDS + 0.2f);
        driver->Until("EndGamePanel", 5);
    }
    /// The pause menu has popped in and its buttons are where a finger finds them.
    void OpenedPause() {
        driver->Until("PausePanel", 2);
        driver->Wait(0.5f);
    }
    bool Shows(const std::string& panel) { return driver->LookNow().HasPanel(panel); }
    int Coins() { return std::stoi(driver->Pref("total_coins").value_or("0")); }

    std::unique_ptr<drive::Driver> driver;
};

}  // namespace round_test
