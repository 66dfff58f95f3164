// The newsletter by touch: the town offers the form, the grown-up types both addresses, the code the
// local backend prints comes back on the number keys, and the reward is paid once. With the backend
// down or talking nonsense the form says it failed and nothing is kept.
#include "account_fixture.hpp"
#include "economy/profile/player_currency.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/panels/panel_manager.hpp"
#include "progression/account/email_controller.hpp"

using namespace account_test;
using knickets::EmailController;

namespace {
constexpr const char* PARENT = "grown.up@example.com";
constexpr const char* CHILD = "little.one@example.com";

drive::Launch TownWith(const std::string& backend) {
    drive::Launch launch;
    launch.skipTutorial = true;
    launch.backend = backend;
    return launch;
}

/// Waits for the town's own offer of the form and fills it in with the real keyboard.
void FillTheForm(drive::Driver& driver) {
    driver.SetPref("AnnouncementSeen_welcome-winter", "int", "1");  // the town's first visit offers the form
    driver.SetPref("ShownEventIntro", "int", "1");                  // the backend's winter fair was introduced
    driver.Start();
    ASSERT_TRUE(WaitForPanel(driver, "EnterEmailPanel", 20)) << "the first visit offers the newsletter";
    driver.Wait(SETTLE_SECONDS);
    driver.Tap("ParentEmail");
    driver.Type(PARENT);
    driver.Tap("ChildEmail");
    driver.Type(CHILD);
    Shot(driver, "newsletter-form.png");
    driver.Tap("Confirm");
}
}  // namespace

TEST_F(AccountJourney, NewsletterSignUpWithThePrintedCodePaysOnce) {
    drive::Driver driver(TownWith(StartPeer(Peer::Local)));
    FillTheForm(driver);
    ASSERT_TRUE(WaitUntil(driver, [&] { return driver.LookNow().CanTap("Tick"); })) << "thanks for registering";
    TapSettled(driver, "Tick");
    ASSERT_TRUE(WaitForPanel(driver, "EnterVerificationCodePanel"));
    driver.Wait(SETTLE_SECONDS);
    ASSERT_TRUE(WaitUntil(driver, [&] { return !PrintedCode().empty(); })) << "the backend printed the code";
    EXPECT_TRUE(driver.LookNow().Says(PARENT)) << "the code panel shows where the mail went";
    EXPECT_EQ(driver.Pref("EnteredEmail").value_or(""), "1");

    // A wrong code first: the panel stays and empties its box.
    TypeOnKeys(driver, "000000" == PrintedCode() ? "111111" : "000000");
    driver.Tap("Confirm");
    ASSERT_TRUE(WaitUntil(driver, [&] { return driver.LookNow().Says("not right"); }));
    TapSettled(driver, "Tick");
    driver.Wait(0.5f);

    TypeOnKeys(driver, PrintedCode());
    Shot(driver, "newsletter-code.png");
    auto& currency = *knickets::PlayerCurrency::Instance();
    const int gems = currency.Gems.Value(), keys = currency.Keys.Value();
    driver.Tap("Confirm");
    ASSERT_TRUE(WaitUntil(driver, [&] { return driver.LookNow().Says("All done"); }));
    TapSettled(driver, "Tick");
    driver.Wait(1);
    EXPECT_EQ(currency.Gems.Value(), gems + EmailController::REWARD_GEMS);
    EXPECT_EQ(currency.Keys.Value(), keys + EmailController::REWARD_KEYS);
    EXPECT_TRUE(driver.LookNow().HasPanel("GiftOpenPanel"));
    EXPECT_EQ(driver.Pref("EmailsRegistered").value_or(""), "1");
    EXPECT_EQ(driver.Pref("CachedEmail").value_or(""), "");

    // However the last tick is reached again, it pays nothing more.
    EmailController::Instance()->RewardPlayer();
    EXPECT_EQ(currency.Gems.Value(), gems + EmailController::REWARD_GEMS);
    for (const std::string& line : knickets::QFLog::Logs())
        EXPECT_EQ(line.find("example.com"), std::string::npos) << "no address is logged: " << line;
    EXPECT_EQ(driver.LookNow().faults, 0);
    driver.Quit();
}

class NewsletterWithoutAPeer : public AccountJourney, public ::testing::WithParamInterface<Peer> {};

TEST_P(NewsletterWithoutAPeer, SaysItFailedAndKeepsNothing) {
    drive::Driver driver(TownWith(StartPeer(GetParam())));
    FillTheForm(driver);
    // A stalled server is given up on after its time-out, once for each of the two requests.
    const float patience = 2.5f * EmailController::REQUEST_TIMEOUT_SECONDS;
    ASSERT_TRUE(WaitUntil(
        driver, [&] { return driver.LookNow().Says("Oh no"); }, patience))
        << "the failure is told";
    TapSettled(driver, "Tick");
    driver.Wait(1);
    EXPECT_FALSE(driver.LookNow().HasPanel("EnterEmailPanel")) << "the tick closes the form";
    EXPECT_EQ(driver.Pref("EnteredEmail").value_or("0"), "0");
    EXPECT_EQ(driver.Pref("CachedEmail").value_or(""), "");
    EXPECT_EQ(driver.Pref("EmailsRegistered").value_or("0"), "0");
    EXPECT_EQ(driver.LookNow().faults, 0);
    driver.Quit();
}

INSTANTIATE_TEST_SUITE_P(Peers, NewsletterWithoutAPeer, ::testing::Values(Peer::Down, Peer::Stalled, Peer::Nonsense));

TEST_F(AccountJourney, WithoutABackendTheNewsletterSaysItNeedsOne) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    OpenSettings(driver);
    driver.Tap("Newsletter");
    PassGate(driver);
    EXPECT_TRUE(driver.LookNow().Says("server")) << "a kind word instead of a form";
    EXPECT_FALSE(driver.LookNow().HasPanel("EnterEmailPanel"));
    driver.Quit();
}
