// What a phone does to a game: kills it in the middle of play, and hands it back a save that something
// else has scribbled on. It must always start again, with what it had saved.
#include <gtest/gtest.h>

#include "kill_run.hpp"
#include "nonsense_run.hpp"

TEST(RoughHandling, KilledMidPlayItStartsAgainWithWhatItHadSaved) {
    soak::KillOptions kills;
    kills.times = 4;
    kills.seed = 9;
    kills.maxPlaySeconds = 4;
    EXPECT_EQ(soak::RunKills(kills), 0);
}

TEST(RoughHandling, NonsenseInAnyOneSavedValueNeverStopsTheStart) {
    soak::NonsenseOptions nonsense;
    nonsense.everyKind = false;  // each key spoilt one way, the five ways in turn; the soak tries all five
    nonsense.atOnce = 6;
    EXPECT_EQ(soak::RunNonsense(nonsense), 0);
}
