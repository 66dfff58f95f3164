/*
 * Checks the arithmetic behind rendered sounds on hand-made samples and short ABC texts: folding a
 * tail into its loop, levelling, working out a loop's seconds, and turning abc2midi warnings into
 * faults. No sound file is read and no outside program runs.
 */
#include "sound_render.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "bake_error.hpp"

namespace {

bake::Audio Mono(std::vector<float> samples) {
    bake::Audio a;
    a.channels = 1;
    a.rate = 100;
    a.samples = std::move(samples);
    return a;
}

TEST(SoundRender, TailFoldsOntoTheStartAndTheLoopKeepsItsLength) {
    bake::Audio a = Mono({1, 2, 3, 4, 10, 20, 30});
    // The loop is 4 frames, so the 3 frames after it are added to the first three: 1+10, 2+20,
    // 3+30, and 4 stays.
    bake::FoldTail(a, 4);
    EXPECT_EQ(a.samples, (std::vector<float>{11, 22, 33, 4}));

    // Stereo frames stay paired, and a tail longer than the loop wraps round more than once.
    bake::Audio s;
    // Five stereo frames folded into a loop of two: frames 3 and 5 land on the first, frame 4 on
    // the second.
    s.samples = {1, -1, 2, -2, 3, -3, 4, -4, 5, -5};
    bake::FoldTail(s, 2);
    EXPECT_EQ(s.samples, (std::vector<float>{1 + 3 + 5, -1 - 3 - 5, 2 + 4, -2 - 4}));
}

TEST(SoundRender, LevellingMeetsTheTargetWithoutClipping) {
    std::vector<float> quiet(1000), spiky(1000, 0.001f);
    for (size_t i = 0; i < quiet.size(); ++i) quiet[i] = 0.01f * std::sin(float(i) * 0.3f);
    spiky[500] = 0.5f;  // one click: its peak, not its loudness, decides the gain
    for (auto samples : {quiet, spiky}) {
        bake::Audio a = Mono(samples);
        bake::Level(a);
        const bake::Levels l = bake::Measure(a);
        EXPECT_LE(l.peakDb, -1 + 1e-3);
        // Either limit may stop the gain. The sine reaches -20 dB RMS with its peak far below -1
        // dB; the click reaches -1 dB peak while its RMS is still near -31 dB.
        EXPECT_TRUE(std::abs(l.rmsDb + 20) < 0.1 || std::abs(l.peakDb + 1) < 0.1) << l.rmsDb << " " << l.peakDb;
    }
}

TEST(SoundRender, LoopLengthComesFromMetreAndTempo) {
    // 16 bars of 4 beats are 64 beats, which at 120 a minute last 32 seconds.
    EXPECT_NEAR(bake::BarsSeconds("X:1\nM:4/4\nQ:1/4=120\nK:C\n", 16), 32.0, 1e-9);
    EXPECT_NEAR(bake::BarsSeconds("X:1\nM:3/4\nQ:1/4=90\nK:C\n", 8), 16.0, 1e-9);
    // The beat here is a dotted quarter, two to a 6/8 bar, so 4 bars are 8 beats at one a second.
    EXPECT_NEAR(bake::BarsSeconds("X:1\nM:6/8\nQ:3/8=60\nK:C\n", 4), 8.0, 1e-9);
}

TEST(SoundRender, AbcFaultStopsAtItsLine) {
    // In 6-13 the first number is the line and the second the character; only the line reaches the
    // fault. The version banner alone is no fault.
    const std::string output =
        "4.84 January 20 2023 abc2midi\n"
        "Warning in line-char 6-13 : Track 0 Bar 1 has 3/2 time units while the time signature has 4\n";
    try {
        bake::CheckAbcMessages(output, "content/tunes/town.abc");
        ADD_FAILURE() << "a short bar was accepted";
    } catch (const bake::BakeError& e) {
        EXPECT_STREQ(e.what(),
                     "content/tunes/town.abc:6: Track 0 Bar 1 has 3/2 time units while the time signature has 4");
    }
    EXPECT_NO_THROW(bake::CheckAbcMessages("4.84 January 20 2023 abc2midi\n", "content/tunes/town.abc"));
}

}  // namespace
