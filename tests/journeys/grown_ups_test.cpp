// What a parent meets, through the real game: the terms link asks the grown-ups' question first, an old
// save comes over once, and play sessions reach the local analytics file.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "driver.hpp"
#include "engine/device/launcher.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "framework/settings/constants.hpp"

namespace {

// mkdtemp writes the chosen letters over the X's, so the pattern has to be a writable local array.
// The return copies the path into a string before that array goes. The folder already exists when
// the caller gets it, and the caller removes it.
std::string Scratch() {
    char pattern[] = "/tmp/knickets-grown-ups-XXXXXX";
    return mkdtemp(pattern);
}

}  // namespace

TEST(GrownUps, TheTermsLinkOpensOnlyForTheRightAnswer) {
    std::vector<std::vector<std::string>> started;
    // Commands are recorded here instead of being run. The lambda holds a reference to the local
    // list, so the earlier launcher is put back at the end of the test.
    auto previous = engine::Launcher::Replace([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    drive::Driver driver(drive::Launch{});
    driver.Start();
    driver.Until("TermsOfUse", 10);
    driver.Tap("TermsOfUse");
    driver.Wait(0.6f);
    ASSERT_TRUE(driver.LookNow().CanTap("Answer0")) << "the gate asks its question";

    auto gates = engine::FindObjectsOfType<knickets::ParentGatePanel>();
    ASSERT_EQ(gates.size(), 1u);
    const int right = gates[0]->CorrectButton();
    // Two places on, wrapped round the four answers, is never the right one: 3 becomes 5 % 4 = 1.
    driver.Tap("Answer" + std::to_string((right + 2) % 4));
    driver.Wait(0.6f);
    EXPECT_TRUE(started.empty()) << "a wrong answer opens nothing";

    // The gate is asked again for its right button, so the tap is correct even if the wrong answer
    // brought a new question.
    driver.Tap("Answer" + std::to_string(gates[0]->CorrectButton()));
    driver.Wait(0.6f);
    // The whole list is compared, so a second launch or an extra argument would fail as well.
    EXPECT_EQ(
        started,
        (std::vector<std::vector<std::string>>{{"xdg-open", knickets::Constants::General::ParentMessageTermsURL()}}));
    EXPECT_FALSE(driver.LookNow().CanTap("Answer0")) << "and goes";
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
    engine::Launcher::Replace(previous);
}

TEST(GrownUps, AnOldSaveComesOverAndSessionsAreCounted) {
    const std::string folder = Scratch();
    // The unnamed stream closes at the end of this statement, so the old save is on disk before
    // the game starts.
    std::ofstream(folder + "/savefile") << "total_coins,42\nplayer_name,Bea\n";
    {
        drive::Launch launch;
        launch.dataFolder = folder;
        drive::Driver driver(launch);
        driver.Start();
        driver.Wait(1);
        EXPECT_EQ(driver.Pref("total_coins"), "42");
        EXPECT_EQ(driver.Pref("player_name"), "Bea");
        EXPECT_FALSE(std::filesystem::exists(folder + "/savefile"));
        driver.Pause();
        driver.Resume();
        EXPECT_EQ(driver.Pref("Session_Number"), "2") << "the launch opened one, the resume another";
        driver.Quit();
    }
    std::vector<nlohmann::ordered_json> overs;
    std::ifstream in(folder + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        // Each line is a JSON document of its own. A malformed one throws and fails the test,
        // while a missing key reads as null and simply doesn't match.
        auto event = nlohmann::ordered_json::parse(line);
        if (event["channel"] == "sdk" && event["event"] == "game_over") overs.push_back(event);
    }
    ASSERT_EQ(overs.size(), 2u) << "the pause closed a session, and so did the quit";
    EXPECT_TRUE(overs[0]["details"].contains("last_loaded_scene"));
    EXPECT_TRUE(overs[0]["details"].contains("session_duration"));
    std::filesystem::remove_all(folder);
}

TEST(GrownUps, TheDailyReminderWaitsForTomorrowMorningInThePlayersWords) {
    const std::string folder = Scratch();
    {
        drive::Launch launch;
        launch.dataFolder = folder;
        // At three in the afternoon today's half past eight has gone, so the next one is on 3
        // March.
        launch.now = "2026-03-02T15:00:00";
        launch.skipTutorial = true;
        drive::Driver driver(launch);
        driver.SetPref("language", "text", "Spanish");
        driver.Start();
        driver.Until("Pipwick", 30);
        driver.Quit();
    }
    std::ifstream in(folder + "/reminders.json");
    // With exceptions off, a missing or broken file gives a discarded value, which the array check
    // below turns into a plain failure.
    const auto schedule = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(schedule.is_array());
    const auto daily = std::find_if(schedule.begin(), schedule.end(), [](const auto& r) { return r["id"] == 1; });
    ASSERT_NE(daily, schedule.end()) << "the day's quests are announced";
    std::tm tomorrow{};
    // tm counts years from 1900 and months from zero, so month 2 is March.
    tomorrow.tm_year = 2026 - 1900;
    tomorrow.tm_mon = 2;
    tomorrow.tm_mday = 3;
    tomorrow.tm_hour = 8;
    tomorrow.tm_min = 30;
    // A negative flag lets mktime work out whether daylight saving applies in the local zone.
    tomorrow.tm_isdst = -1;
    // The wait is cut to whole seconds, so it may fall due a second early.
    EXPECT_NEAR((*daily)["due"].get<int64_t>(), static_cast<int64_t>(std::mktime(&tomorrow)), 1)
        << "at half past eight";
    EXPECT_EQ((*daily)["repeat"], 86400) << "every morning";
    EXPECT_EQ((*daily)["title"], "¡Pipwick te llama!");
    EXPECT_EQ((*daily)["body"], "¡Hoy te esperan misiones nuevas!");
    std::filesystem::remove_all(folder);
}
