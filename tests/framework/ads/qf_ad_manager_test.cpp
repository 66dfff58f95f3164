// Rewarded videos through the desktop's advert player: each way an advert can end reaches the caller
// once, with the game unfrozen first.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/device/adverts.hpp"
#include "engine/device/device_services.hpp"
#include "framework/ads/qf_ad_manager.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

using knickets::QFAdManager;

namespace {

struct Outcomes {
    // Counters instead of flags, so that an outcome delivered twice shows up as 2.
    int success = 0, failure = 0, aborted = 0;
    std::string error;
    // The game's time scale at the moment of the callback: 0 would mean still frozen, 1 running
    // again, and -1 that no callback has come.
    float scaleAtOutcome = -1;
};

class AdManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::DeviceServices::Install();
        engine::DeviceServices::Reset();
        auto player = std::make_unique<engine::TestAdverts>();
        // The raw pointer has to be taken before the move hands the player over; the test uses it
        // to steer and close adverts but does not own it.
        adverts = player.get();
        engine::Adverts::SetService(std::move(player));
        QFAdManager::Init();
    }
    void TearDown() override {
        engine::DeviceServices::Reset();
        FrameworkTest::TearDown();
    }
    void Show(const std::string& placement = "FreeCoins") {
        QFAdManager::ShowAd(
            placement,
            [this] {
                ++got.success;
                got.scaleAtOutcome = engine::Time::Scale();
            },
            [this](const std::string& error) {
                ++got.failure;
                got.error = error;
                got.scaleAtOutcome = engine::Time::Scale();
            },
            [this] {
                ++got.aborted;
                got.scaleAtOutcome = engine::Time::Scale();
            });
    }
    static constexpr int LOAD_FRAMES = 90;     // more than the player's load time
    static constexpr int ADVERT_FRAMES = 400;  // more than the advert's length
    engine::TestAdverts* adverts = nullptr;
    Outcomes got;
};

TEST_F(AdManagerTest, WatchedToTheEndAndClosedIsOneSuccess) {
    RunFrames(LOAD_FRAMES);
    ASSERT_TRUE(QFAdManager::AdAvailable());
    Show();
    RunFrames(3);
    EXPECT_TRUE(adverts->Showing());
    EXPECT_EQ(engine::Time::Scale(), 0.f);
    // Running past the advert's length before Close is what makes this a success; the next test
    // closes after 30 frames and gets an abort.
    RunFrames(ADVERT_FRAMES);
    adverts->Close();
    RunFrames(5);
    EXPECT_EQ(got.success, 1);
    EXPECT_EQ(got.failure + got.aborted, 0);
    EXPECT_EQ(got.scaleAtOutcome, 1.f);
    // These frames give a late second callback the chance to show itself, and the next video the
    // time to load.
    RunFrames(LOAD_FRAMES);
    EXPECT_EQ(got.success, 1);
    EXPECT_TRUE(QFAdManager::AdAvailable()) << "a new video is fetched after each advert";
}

TEST_F(AdManagerTest, ClosedBeforeTheEndIsOneAbort) {
    RunFrames(LOAD_FRAMES);
    Show();
    RunFrames(30);
    adverts->Close();
    RunFrames(ADVERT_FRAMES);
    EXPECT_EQ(got.aborted, 1);
    EXPECT_EQ(got.success + got.failure, 0);
    EXPECT_EQ(got.scaleAtOutcome, 1.f);
}

TEST_F(AdManagerTest, NothingReadyFailsAtOnceWithoutFreezing) {
    // The empty answer is meant for the next load, so a fetch and its frames have to follow before
    // Show can find nothing ready.
    adverts->SetNextLoad(engine::AdvertEvent::Empty);
    QFAdManager::Fetch(true);
    RunFrames(LOAD_FRAMES);
    EXPECT_FALSE(QFAdManager::AdAvailable());
    Show();
    // No frame has run since Show, so the failure must have been reported from inside that call.
    EXPECT_EQ(got.failure, 1);
    EXPECT_EQ(got.error, QFAdManager::SHOW_AD_ERROR_NO_ADS);
    EXPECT_EQ(engine::Time::Scale(), 1.f);
    RunFrames(5);
    EXPECT_EQ(got.failure, 1);
    EXPECT_EQ(got.success + got.aborted, 0);
}

TEST_F(AdManagerTest, SwitchIsStoredAndOnlyHidesOffers) {
    RunFrames(LOAD_FRAMES);
    QFAdManager::SetAdsEnabled(false);
    // The default passed is true, so false can come only from a value that was really stored.
    EXPECT_FALSE(knickets::QFPlayerPrefs::GetBool(QFAdManager::ADS_SAVE_KEY, true));
    EXPECT_FALSE(QFAdManager::AdAvailable());
    Show();  // a caller that did not ask still gets the ready video
    RunFrames(ADVERT_FRAMES);
    adverts->Close();
    RunFrames(5);
    EXPECT_EQ(got.success, 1);
}

TEST_F(AdManagerTest, SecondFinishedAdvertMarksTheWatcherOnce) {
    for (int i = 0; i < 3; ++i) {
        RunFrames(LOAD_FRAMES);
        Show();
        RunFrames(10);
        adverts->Close();
        RunFrames(5);
        // The key is still false after advert 0, turns true after advert 1 and stays true after
        // advert 2. Ten frames are far short of an advert's length, so the three are aborts, and
        // they count as watched all the same.
        EXPECT_EQ(knickets::QFPlayerPrefs::GetBool(QFAdManager::AD_WATCHER_KEY), i >= 1) << "advert " << i;
    }
    EXPECT_EQ(got.aborted, 3);
    EXPECT_EQ(QFAdManager::AdsWatchedThisSession(), 3);
}

}  // namespace
