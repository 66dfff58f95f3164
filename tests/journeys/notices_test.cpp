// What the town shows on arrival and what the game asks of grown-ups: the announcement from the local
// backend (only once, and not at all when the backend is down or talking nonsense), the winter
// calendar on its dates, and the update request that has no way out but the store.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "account_fixture.hpp"
#include "backend/qf_config.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "progression/account/announcement_controller.hpp"
#include "progression/account/force_update_controller.hpp"

using namespace account_test;

namespace {
std::string FreshFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("knickets-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    return folder.string();
}

/// Leaves the town for a street and comes back: the next visit of the run.
void VisitAgain(drive::Driver& driver) {
    driver.Goto("MainStreet");
    driver.Goto("Pipwick");
    driver.Wait(1);
}
}  // namespace

TEST_F(AccountJourney, AnAnnouncementShowsOnALaterVisitAndOnlyOnce) {
    drive::Launch launch;
    launch.skipTutorial = true;
    launch.backend = StartPeer(Peer::Local);
    launch.dataFolder = FreshFolder("announcement");
    {
        // The configuration fetched in one run is the one the next run reads.
        drive::Driver driver(launch);
        driver.SetPref("askAttempts", "int", "2");      // the newsletter does not ask on its own
        driver.SetPref("ShownEventIntro", "int", "1");  // nor is the backend's winter fair introduced
        driver.Start();
        driver.Until("SettingsButton", 20);
        // Kept in the preference store once the identity and then the configuration have come.
        ASSERT_TRUE(WaitUntil(
            driver, [] { return knickets::QFPlayerPrefs::HasKey("QFNet_Config_Data"); }, 30));
        driver.Wait(1);
        driver.Quit();
    }
    Quillfen::Networking::QFConfig::Reset();  // a new launch reads the cached configuration afresh
    {
        drive::Driver driver(launch);
        driver.Start();
        driver.Until("SettingsButton", 20);
        // Either the configuration is read after the first arrival and the announcement waits for a later
        // visit, or it is read in time and shows at once (which also clears its readiness).
        const auto shown = [&] { return driver.LookNow().Says("Snow in Pipwick!"); };
        ASSERT_TRUE(WaitUntil(
            driver,
            [&] {
                auto* notices = knickets::AnnouncementController::Instance();
                return (notices && notices->announcementReady) || shown();
            },
            30))
            << "the backend's configuration names an announcement";
        if (!shown()) VisitAgain(driver);
        ASSERT_TRUE(WaitUntil(driver, [&] { return driver.LookNow().Says("Snow in Pipwick!"); }))
            << "its words come from the online sheet";
        driver.Wait(SETTLE_SECONDS);
        Shot(driver, "announcement.png");
        TapSettled(driver, "Tick");
        EXPECT_EQ(driver.Pref("AnnouncementSeen_welcome-winter").value_or(""), "1");
        driver.Quit();
    }
    Quillfen::Networking::QFConfig::Reset();
    drive::Driver again(launch);
    again.Start();
    again.Until("SettingsButton", 20);
    WaitUntil(
        again, [] { return false; }, 2);  // time for the configuration to come
    VisitAgain(again);
    WaitUntil(
        again, [] { return false; }, 1);
    EXPECT_FALSE(again.LookNow().Says("Snow in Pipwick!")) << "an announcement is shown once";
    again.Quit();
}

class AnnouncementWithoutAPeer : public AccountJourney, public ::testing::WithParamInterface<Peer> {};

TEST_P(AnnouncementWithoutAPeer, NothingIsShown) {
    drive::Launch launch;
    launch.skipTutorial = true;
    launch.backend = StartPeer(GetParam());
    drive::Driver driver(launch);
    driver.SetPref("askAttempts", "int", "2");
    driver.Start();
    driver.Until("SettingsButton", 20);
    WaitUntil(
        driver, [] { return false; }, 2);
    VisitAgain(driver);
    WaitUntil(
        driver, [] { return false; }, 1);
    EXPECT_FALSE(driver.LookNow().HasPanel("DialogPanel"));
    EXPECT_EQ(driver.LookNow().faults, 0);
    driver.Quit();
}

INSTANTIATE_TEST_SUITE_P(Peers, AnnouncementWithoutAPeer, ::testing::Values(Peer::Down, Peer::Nonsense));

TEST_F(AccountJourney, TheCalendarOpensOneDoorADayUntilItsEndDate) {
    drive::Launch launch;
    launch.skipTutorial = true;
    launch.dataFolder = FreshFolder("calendar");
    launch.now = "2017-12-20T10:00:00";
    {
        drive::Driver driver(launch);
        driver.Start();
        ASSERT_TRUE(WaitForPanel(driver, "AdventCalendarPanel", 20)) << "a door is due on the first visit";
        driver.Wait(SETTLE_SECONDS);
        Shot(driver, "calendar.png");
        TapSettled(driver, "Claim");
        driver.Wait(2);
        ASSERT_TRUE(driver.LookNow().HasPanel("GiftOpenPanel")) << "the door's reward";
        for (int tap = 0; tap < 8 && driver.LookNow().HasPanel("GiftOpenPanel"); ++tap) {
            if (driver.LookNow().CanTap("TapArea")) driver.Tap("TapArea");  // not while it springs in
            driver.Wait(3);
        }
        EXPECT_EQ(driver.Pref("advent_calendar_unlock_count").value_or(""), "1");
        driver.Quit();
    }
    {
        launch.now = "2017-12-20T18:00:00";  // later the same day
        drive::Driver driver(launch);
        driver.Start();
        driver.Until("SettingsButton", 20);
        driver.Wait(2);
        EXPECT_FALSE(driver.LookNow().HasPanel("AdventCalendarPanel")) << "one door a day";
        driver.Quit();
    }
    {
        launch.now = "2017-12-21T00:05:00";  // just after midnight
        drive::Driver driver(launch);
        driver.Start();
        EXPECT_TRUE(WaitForPanel(driver, "AdventCalendarPanel", 20)) << "the next day's door";
        driver.Quit();
    }
    {
        launch.now = "2018-01-10T09:00:00";
        drive::Driver driver(launch);
        driver.Start();
        driver.Until("SettingsButton", 20);
        driver.Wait(2);
        EXPECT_FALSE(driver.LookNow().HasPanel("AdventCalendarPanel")) << "the calendar ends on its date";
        driver.Quit();
    }
}

TEST_F(AccountJourney, TheCalendarsCoinDoorPaysAndItsLastDoorGivesFurniture) {
    drive::Launch launch;
    launch.skipTutorial = true;
    launch.dataFolder = FreshFolder("calendar-doors");
    launch.now = "2017-12-22T10:00:00";
    const std::string furniture = "Cafe_Unlockable_Decoration_TallClock_Sky";
    {
        // The second door holds coins.
        drive::Driver driver(launch);
        driver.SetPref("advent_calendar_unlock_count", "int", "1");
        driver.Start();
        ASSERT_TRUE(WaitForPanel(driver, "AdventCalendarPanel", 20));
        const int coins = knickets::PlayerController::Instance()->TotalCoins();
        TapSettled(driver, "Claim");
        driver.Wait(2);
        ASSERT_TRUE(driver.LookNow().HasPanel("GiftOpenPanel"));
        for (int tap = 0; tap < 8 && driver.LookNow().HasPanel("GiftOpenPanel"); ++tap) {
            // Coins come with the offer to double them by a video; the child says no.
            if (driver.LookNow().HasPanel("DoubleGiftPanel"))
                driver.Tap("Close");
            else if (driver.LookNow().CanTap("TapArea"))
                driver.Tap("TapArea");
            driver.Wait(3);
        }
        EXPECT_FALSE(driver.LookNow().HasPanel("GiftOpenPanel")) << "the coins' present is taken by taps";
        EXPECT_EQ(driver.Pref("advent_calendar_unlock_count").value_or(""), "2");
        EXPECT_EQ(knickets::PlayerController::Instance()->TotalCoins(), coins + 50);
        EXPECT_EQ(driver.LookNow().faults, 0);
        driver.Quit();
    }
    {
        // The last door: its box of figures, then a present of furniture that is the player's at once.
        launch.now = "2017-12-23T10:00:00";
        drive::Driver driver(launch);
        driver.SetPref("advent_calendar_unlock_count", "int", "11");
        driver.Start();
        ASSERT_TRUE(WaitForPanel(driver, "AdventCalendarPanel", 20));
        TapSettled(driver, "Claim");
        ASSERT_TRUE(WaitForPanel(driver, "BlindBoxOpenPanel", 5));
        EXPECT_EQ(OpenTheBox(driver), 2);
        ASSERT_TRUE(WaitForPanel(driver, "FurnitureGiftPanel", 5)) << "the last door's furniture";
        EXPECT_EQ(driver.Pref(furniture).value_or(""), "2") << "owned before it is even unwrapped";
        EXPECT_EQ(driver.Pref("advent_calendar_unlock_count").value_or(""), "12");
        driver.Wait(SETTLE_SECONDS);
        Shot(driver, "calendar-furniture.png");
        for (int tap = 0; tap < 4 && driver.LookNow().HasPanel("FurnitureGiftPanel"); ++tap) {
            driver.Tap("TapArea");
            driver.Wait(1.5f);
        }
        EXPECT_FALSE(driver.LookNow().HasPanel("FurnitureGiftPanel"));
        EXPECT_EQ(driver.LookNow().faults, 0);
        driver.Quit();
    }
    launch.now = "2017-12-24T10:00:00";
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("SettingsButton", 20);
    driver.Wait(2);
    EXPECT_FALSE(driver.LookNow().HasPanel("AdventCalendarPanel")) << "every door is open";
    EXPECT_EQ(driver.Pref(furniture).value_or(""), "2");
    driver.Quit();
}

TEST_F(AccountJourney, WhenTheBackendNamesANewerVersionTheUpdateRequestComesAndHasNoWayOut) {
    // The local backend's data with a lowest version above this one.
    std::ifstream in(KNICKETS_LOCAL_DATA);
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(in);
    data["config"]["values"]["minimumGameVersion"] = "99.0";
    const std::string file = FreshFolder("update-data") + ".json";
    std::ofstream(file) << data.dump(2);

    drive::Launch launch;
    launch.skipTutorial = true;
    launch.backend = StartPeer(Peer::Local, file);
    launch.dataFolder = FreshFolder("update");
    {
        // The configuration fetched in one run is the one the next run reads.
        drive::Driver driver(launch);
        driver.SetPref("askAttempts", "int", "2");
        driver.SetPref("ShownEventIntro", "int", "1");  // the backend's winter fair was introduced
        driver.Start();
        driver.Until("SettingsButton", 20);
        ASSERT_TRUE(WaitUntil(
            driver, [] { return knickets::QFPlayerPrefs::HasKey("QFNet_Config_Data"); }, 30));
        driver.Wait(1.5f);
        EXPECT_FALSE(driver.LookNow().Says("A new Knickets!")) << "nothing is known of the version yet";
        driver.Quit();
    }
    Quillfen::Networking::QFConfig::Reset();
    drive::Driver driver(launch);
    driver.SetPref("askAttempts", "int", "2");
    driver.Start();
    ASSERT_TRUE(WaitUntil(
        driver, [&] { return driver.LookNow().Says("A new Knickets!"); }, 30))
        << "the backend's lowest version is above this one";
    driver.Wait(SETTLE_SECONDS);
    Shot(driver, "update.png");
    driver.Key("Escape");  // the back key
    driver.Wait(1);
    ASSERT_TRUE(driver.LookNow().CanTap("Tick")) << "there is no way round it";
    TapSettled(driver, "Tick");
    PassGate(driver);
    driver.Wait(1.5f);
    EXPECT_TRUE(driver.LookNow().Says("A new Knickets!")) << "it comes back after the store";
    EXPECT_EQ(driver.LookNow().faults, 0);
    driver.Quit();
    std::filesystem::remove(file);
}
