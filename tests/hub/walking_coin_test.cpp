// The figure that carries a coin is rare: it comes at most as often as the cap allows, the count starts
// afresh after an hour below the cap, and a reached cap holds for the rest of the run.
#include <chrono>

#include "engine/core/date_time.hpp"
#include "engine/core/time.hpp"
#include "engine_fixture.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "hub/streets/hub_controller.hpp"

using namespace knickets;

namespace {

class WalkingCoinTest : public EngineTest {
protected:
    static int Visits(int n) {
        int due = 0;
        for (int i = 0; i < n; ++i) due += HubController::WalkingCoinDue() ? 1 : 0;
        return due;
    }
};

TEST_F(WalkingCoinTest, TheCapHoldsTheHourResetsBelowItAndAReachedCapLastsTheRun) {
    QFPlayerPrefs::DeleteKey(HubController::HUB_COIN_WALK);
    QFPlayerPrefs::SetInt("KnicketCoinCount", 2);
    while (!HubController::WalkingCoinDue()) {
    }
    EXPECT_TRUE(QFPlayerPrefs::HasKey(HubController::HUB_COIN_WALK)) << "the time of the figure is kept";
    engine::WallClock::Advance(std::chrono::seconds(61 * 60));
    EXPECT_EQ(Visits(40), 2) << "after the hour the count began again, up to the cap";
    engine::WallClock::Advance(std::chrono::seconds(3 * 3600));
    EXPECT_EQ(Visits(40), 0) << "a reached cap is not reset by waiting";
}

}  // namespace
