// VIP and support codes by touch against the local backend: a VIP code opens figures, a support code
// gives gems, keys and a level, and a spent or unknown code says so. With the backend down, talking
// nonsense or not set up at all, each gives its message and nothing is given.
#include "account_fixture.hpp"
#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "framework/panels/panel_manager.hpp"
#include "progression/account/enter_vip_panel.hpp"

using namespace account_test;

namespace {
drive::Launch TownWith(const std::string& backend) {
    drive::Launch launch;
    launch.skipTutorial = true;
    launch.backend = backend;
    return launch;
}

void Quiet(drive::Driver& driver) {
    // The town's first visit would offer the newsletter; these journeys come for the codes.
    driver.SetPref("askAttempts", "int", "2");
    driver.SetPref("AnnouncementSeen_welcome-winter", "int", "1");
    driver.SetPref("ShownEventIntro", "int", "1");  // and the backend's winter fair was introduced
    driver.Start();
}

/// From the settings (opened when they are not up yet).
void EnterVipCode(drive::Driver& driver, const std::string& code) {
    if (!driver.LookNow().CanTap("VIPCode")) OpenSettings(driver);
    driver.Tap("VIPCode");
    driver.Until("Continue", 5);
    driver.Wait(SETTLE_SECONDS);
    driver.Tap("Continue");
    driver.Wait(SETTLE_SECONDS);
    TypeOnKeys(driver, code);
    driver.Tap("Confirm");
}

void EnterSupportCode(drive::Driver& driver, const std::string& code) {
    if (!driver.LookNow().CanTap("SupportCode")) OpenSettings(driver);
    driver.Tap("SupportCode");
    driver.Until("KeyS", 5);
    driver.Wait(SETTLE_SECONDS);
    TypeOnKeys(driver, code);
    driver.Tap("Confirm");
}
}  // namespace

TEST_F(AccountJourney, AVipCodeOpensFiguresOnceAndASupportCodePays) {
    drive::Driver driver(TownWith(StartPeer(Peer::Local)));
    Quiet(driver);
    EnterVipCode(driver, "U2PIPWICK");
    ASSERT_TRUE(WaitForPanel(driver, "BlindBoxOpenPanel")) << "the code opens its figures";
    Shot(driver, "vip-opened.png");
    EXPECT_GE(OpenTheBox(driver), 2) << "a U2 code opens two figures";
    TapSettled(driver, "Close");  // the code screen stays for another code; back to the settings
    driver.Wait(SETTLE_SECONDS);

    EnterVipCode(driver, "U2PIPWICK");
    EXPECT_TRUE(WaitUntil(driver, [&] { return driver.LookNow().Says("didn't work"); })) << "a spent code";
    TapSettled(driver, "Tick");
    driver.Wait(0.5f);
    driver.Tap("Close");  // the code screen
    driver.Wait(0.5f);

    auto& currency = *knickets::PlayerCurrency::Instance();
    const int gems = currency.Gems.Value(), keys = currency.Keys.Value();
    EnterSupportCode(driver, "SUPPORT42");
    ASSERT_TRUE(WaitForPanel(driver, "GiftOpenPanel"));
    EXPECT_EQ(currency.Gems.Value(), gems + 100);
    EXPECT_EQ(currency.Keys.Value(), keys + 10);
    // The support level arrives as a level-up: its panel raises the level when the player takes it.
    EXPECT_EQ(knickets::PlayerLevelController::Instance()->CurrentLevel(), 3 - 1);
    EXPECT_TRUE(WaitForPanel(driver, "LevelUpPanel"));
    EXPECT_EQ(driver.LookNow().faults, 0);
    driver.Quit();
}

struct Refusal {
    Peer peer;
    const char* vipWords;
    const char* supportWords;
};

class CodesWithoutAPeer : public AccountJourney, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CodesWithoutAPeer, EachCodeSaysWhyAndGivesNothing) {
    drive::Driver driver(TownWith(StartPeer(GetParam().peer)));
    Quiet(driver);
    driver.Until("SettingsButton", 20);
    auto& currency = *knickets::PlayerCurrency::Instance();
    const int gems = currency.Gems.Value();
    EnterVipCode(driver, "URSNOWFALL");
    EXPECT_TRUE(WaitUntil(
        driver, [&] { return driver.LookNow().Says(GetParam().vipWords); }, 20));
    driver.Wait(SETTLE_SECONDS);
    EXPECT_FALSE(driver.LookNow().HasPanel("BlindBoxOpenPanel"));
    EXPECT_FALSE(driver.LookNow().HasPanel("LoadingPopupPanel")) << "the loading pop-up is gone";
    TapSettled(driver, "Tick");
    driver.Wait(0.5f);
    driver.Tap("Close");
    driver.Wait(0.5f);
    EnterSupportCode(driver, "SUPPORT42");
    EXPECT_TRUE(WaitUntil(
        driver, [&] { return driver.LookNow().Says(GetParam().supportWords); }, 20));
    EXPECT_EQ(currency.Gems.Value(), gems);
    EXPECT_EQ(driver.LookNow().faults, 0);
    driver.Quit();
}

INSTANTIATE_TEST_SUITE_P(Peers, CodesWithoutAPeer,
                         ::testing::Values(Refusal{Peer::Down, "didn't work", "check the code"},
                                           Refusal{Peer::Nonsense, "didn't work", "check the code"}));

TEST_F(AccountJourney, WithoutABackendACodeSaysThereIsNoInternet) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("SettingsButton", 20);
    Shot(driver, "no-backend-town.png");
    EnterVipCode(driver, "URSNOWFALL");
    EXPECT_TRUE(WaitUntil(driver, [&] { return driver.LookNow().Says("No internet"); }));
    driver.Quit();
}

TEST_F(AccountJourney, ABoughtVipBoxIsLeftOnlyByOpeningIt) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.SetPref(knickets::EnterVIPanel::UNCLAIMED_VIP_KEY, "int", "1");
    driver.Start();
    driver.Until("SettingsButton", 20);
    knickets::PanelManager::Instance()->GetPanel<knickets::EnterVIPanel>()->ShowPanel(true);
    driver.Until("Continue", 5);
    driver.Wait(SETTLE_SECONDS);
    Shot(driver, "vip-bought.png");
    const drive::Look look = driver.LookNow();
    EXPECT_FALSE(look.CanTap("Close"));
    EXPECT_FALSE(look.CanTap("Info"));
    driver.Key("Escape");  // the back key
    driver.Wait(1);
    ASSERT_TRUE(driver.LookNow().CanTap("Continue")) << "the back key leaves it up";
    driver.Tap("Continue");
    EXPECT_TRUE(WaitForPanel(driver, "BlindBoxOpenPanel")) << "no code is asked: the box opens";
    EXPECT_EQ(driver.Pref(knickets::EnterVIPanel::UNCLAIMED_VIP_KEY).value_or(""), "0");
    driver.Quit();
}
