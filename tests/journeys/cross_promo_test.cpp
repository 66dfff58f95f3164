// Our promotion clip: prepared once a day, played full screen from the baked clip, counted as a watched
// advert when it reaches its end and as aborted (once) when closed early; the day is then used up.
#include "account_fixture.hpp"
#include "engine/device/adverts.hpp"
#include "framework/ads/qf_ad_manager.hpp"
#include "progression/account/cross_promo_ad_module.hpp"
#include "progression/account/cross_promo_player.hpp"

using namespace account_test;
using knickets::CrossPromoAdModule;
using knickets::CrossPromoPlayer;

namespace {
struct Outcomes {
    int watched = 0;
    std::vector<std::string> failures;
};

void Listen(CrossPromoAdModule& module, Outcomes& outcomes) {
    module.adWatchSuccessCallback = [&outcomes] { ++outcomes.watched; };
    module.adWatchFailureCallback = [&outcomes](const std::string& why) { outcomes.failures.push_back(why); };
}
}  // namespace

TEST_F(AccountJourney, ThePromotionPlaysToItsEndOnceADay) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("SettingsButton", 20);
    EXPECT_TRUE(CrossPromoPlayer::CheckResolutionGreaterThan(641));
    EXPECT_FALSE(CrossPromoPlayer::CheckResolutionGreaterThan(640)) << "640 wide takes the small clip";

    CrossPromoAdModule module;
    Outcomes outcomes;
    Listen(module, outcomes);
    module.Configure();  // a fresh installation: the clip is prepared at once
    ASSERT_TRUE(module.AdAvailable());
    module.ShowInternal();
    driver.Wait(0.5f);
    ASSERT_TRUE(driver.LookNow().HasPanel("CrossPromoAdPanel"));
    Shot(driver, "promo.png");
    driver.Wait(3);  // the clip is about two seconds long
    EXPECT_EQ(outcomes.watched, 1) << "watched to its end";
    EXPECT_TRUE(outcomes.failures.empty());
    EXPECT_FALSE(driver.LookNow().HasPanel("CrossPromoAdPanel"));
    EXPECT_EQ(CrossPromoPlayer::crossPromoAdCamera->color.a, 0) << "the clip's screen is clear again";
    EXPECT_FALSE(module.AdAvailable()) << "once a day";
    EXPECT_EQ(driver.LookNow().faults, 0);
    driver.Quit();
}

TEST_F(AccountJourney, ThePromotionClosedEarlyIsAbortedOnce) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("SettingsButton", 20);
    CrossPromoAdModule module;
    Outcomes outcomes;
    Listen(module, outcomes);
    module.Configure();
    module.ShowInternal();
    driver.Wait(0.5f);
    driver.Key("Escape");  // the back key
    driver.Wait(1);
    EXPECT_EQ(outcomes.watched, 0);
    EXPECT_EQ(outcomes.failures, std::vector<std::string>{"Aborted"});
    EXPECT_FALSE(module.AdAvailable()) << "a cancelled clip uses up the day";
    driver.Quit();
}

TEST_F(AccountJourney, WhenNoVideoIsReadyTheAdvertsOfferThePromotionOnceADay) {
    engine::Adverts::SetService(nullptr);
    // The video service has nothing to show, as on a tablet that is offline.
    dynamic_cast<engine::TestAdverts&>(engine::Adverts::Service()).SetNextLoad(engine::AdvertEvent::Empty);
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("SettingsButton", 20);
    ASSERT_TRUE(knickets::QFAdManager::AdAvailable()) << "the clip stands in";
    EXPECT_EQ(knickets::QFAdManager::GetProvider(), "CrossPromoAdModule");
    int paid = 0;
    std::vector<std::string> failures;
    knickets::QFAdManager::ShowAd(
        "coins", [&] { ++paid; }, [&](const std::string& why) { failures.push_back(why); });
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.LookNow().HasPanel("CrossPromoAdPanel"));
    driver.Wait(3);
    EXPECT_EQ(paid, 1) << "watched to its end, it counts as a watched advert";
    EXPECT_TRUE(failures.empty());
    EXPECT_NE(knickets::QFAdManager::GetProvider(), "CrossPromoAdModule") << "once a day";
    EXPECT_EQ(driver.LookNow().faults, 0);
    driver.Quit();
    engine::Adverts::SetService(nullptr);
}
