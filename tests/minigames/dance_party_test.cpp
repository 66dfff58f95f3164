// The dance party as a child plays it: taps on the lanes graded against the song's clock, the combo coin,
// pausing, and a whole round by each of the player's styles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "driver.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/scene/object.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/arcade/dance_party/beat.hpp"
#include "minigames/arcade/dance_party/beat_track.hpp"
#include "minigames/arcade/dance_party/dance_party_controller.hpp"
#include "minigames/arcade/dance_party/dance_party_scene.hpp"
#include "progression/quests/quest_controller.hpp"
#include "round_steps.hpp"

namespace {

using namespace knickets::dance_party;
using knickets::ObjectiveType;

// The step in which these tests run the game, and so also the finest precision with which they can
// time a tap or check a note's place.
constexpr float FRAME = 1.f / 60;

/// Notes a track makes: every grid beat inside its stretches, and every move of its sequences.
size_t NotesIn(const DanceTrack& track) {
    // Beat `i` falls at i * 60 / bpm seconds. At 120 beats a minute over 52 seconds the limit is
    // 104, so beats 0 to 103 are tried, half a second apart, and each one inside a stretch adds
    // one. The moves of a sequence are added whether or not they fall on the grid.
    size_t n = 0;
    for (int i = 0; static_cast<float>(i) < track.bpm * track.Length() / 60; ++i)
        n += track.HasBeat(static_cast<float>(i) * 60 / track.bpm);
    for (const DanceSequence& s : track.sequences) n += s.moves.size();
    return n;
}

/// A round under way with the song's own notes taken off the lanes, so that only the test's notes come.
class DanceRound : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Start();
        driver.Goto("DanceParty");
        ASSERT_TRUE(drive::ThroughHowTo(driver)) << "the round starts";
        game = DancePartyController::Instance();
        ASSERT_NE(game, nullptr);
        // The bodies are destroyed before the list is cleared, since the list is how they are
        // reached. The frame after it lets the game settle with empty lanes before any test adds a
        // note.
        for (const auto& beat : game->beats) engine::Destroy(beat->Host());
        game->beats.clear();
        driver.Wait(FRAME);
        knickets::QuestController::Instance()->OnAddProgress.Add(
            [this](ObjectiveType type, knickets::Scenes, float amount) { reported[type] += amount; });
    }

    /// A note on `lane` due `ahead` seconds of song time after now.
    Beat& Note(int lane, float ahead) {
        // The due time is absolute song time, so it keeps its meaning through a pause. The new
        // note is taken from the back of the list, which relies on SpawnBeat adding it at the end.
        game->SpawnBeat(lane, game->timePassed + ahead, true);
        return *game->beats.back();
    }
    /// Taps a lane's button; the tap is graded against the song time read before it.
    void TapLane(int lane) {
        int x = 0, y = 0;
        ASSERT_TRUE(drive::OnScreen(game->targets[lane]->button->transform.Position(), x, y));
        driver.Tap(x, y);
    }
    bool Listed(const Beat& beat) const {
        // Compares addresses, because a note that was graded or missed leaves this list while its
        // body may still be there.
        return std::any_of(game->beats.begin(), game->beats.end(), [&](const auto& b) { return b.Get() == &beat; });
    }

    std::map<ObjectiveType, float> reported;  // outlives the game, which reports as it closes
    drive::Driver driver{drive::Launch{.seed = 3, .skipTutorial = true}};
    DancePartyController* game = nullptr;
};

TEST_F(DanceRound, ATapIsGradedByHowFarItIsFromItsNote) {
    struct Case {
        float off;  // seconds between the tap and the note's time
        int points;
        // Whether the tap takes the note off the lane.
        bool graded;
    };
    // Perfect under 0.08 s, great under 0.15 s, good under 0.25 s, else a miss that leaves the note.
    const Case cases[] = {{0, 10, true},     {0.05f, 10, true}, {0.1f, 7, true},
                          {-0.12f, 7, true}, {0.2f, 4, true},   {0.3f, -2, false}};
    for (const Case& c : cases) {
        // Set anew for each case, high enough that the two points lost by a miss show in full and
        // are not cut off at zero.
        game->score = 20;
        // The note is placed 0.6 s further ahead than the tap needs. For -0.12 it is due in 0.48
        // s, and the wait runs on until it is 0.12 s late. Stopping within half a frame picks the
        // frame nearest to the wanted moment.
        Beat& beat = Note(1, c.off + 0.6f);
        // Waits until the note is `off` away, then taps on the next frame's clock reading.
        while (beat.TargetTime - game->timePassed > c.off + FRAME / 2) driver.Wait(FRAME);
        // Read before the tap, because tapping may itself run frames and move the song clock on.
        const float d = beat.TargetTime - game->timePassed;
        TapLane(1);
        EXPECT_NEAR(d, c.off, FRAME) << c.off;
        // Examples: 0.1 s off gives 20 + 7 = 27, and 0.3 s off gives 20 - 2 = 18 with the note
        // still on its lane.
        EXPECT_EQ(game->score, 20 + c.points) << "tap " << c.off << " s from its note";
        EXPECT_EQ(Listed(beat), !c.graded) << c.off;
        // Whatever is left on the lane is removed, or the note from the missed tap could pass the
        // button later and count as a second miss.
        for (const auto& b : game->beats) engine::Destroy(b->Host());
        game->beats.clear();
        driver.Wait(FRAME);
    }
    // Only the tap 0.3 s off is a miss; the one 0.2 s off is graded good, and that alone spoils
    // the flag below.
    EXPECT_EQ(game->notesMissed, 1);
    EXPECT_FALSE(game->allGreatOrPerfect) << "a good hit spoils the all-great objective";
}

TEST_F(DanceRound, TwoFingersOnOneLaneTakeItsNoteOnce) {
    game->score = 20;
    Beat& beat = Note(2, 0.5f);
    while (beat.TargetTime - game->timePassed > FRAME / 2) driver.Wait(FRAME);
    int x = 0, y = 0;
    ASSERT_TRUE(drive::OnScreen(game->targets[2]->button->transform.Position(), x, y));
    // Both fingers go down with no wait between them, so the second arrives while the first is
    // still held.
    driver.Down(0, x, y);
    driver.Down(1, x + 10, y);
    driver.Wait(FRAME);
    driver.Up(0, x, y);
    driver.Up(1, x + 10, y);
    driver.Wait(FRAME);
    // The first finger's 10 and the second's loss of 2 leave 28. Had both taken the note it would
    // be 40.
    EXPECT_EQ(game->score, 20 + 10 - 2) << "one perfect, and the second finger finds the lane empty";
    EXPECT_EQ(game->notesMissed, 1);
}

TEST_F(DanceRound, TappingAnEmptyLaneIsAMissAndTheScoreStaysAtZeroOrMore) {
    // One point is less than a miss costs, so 1 - 2 would give -1 without the floor at zero. Both
    // taps still count as misses, although the second has nothing left to take.
    game->score = 1;
    TapLane(2);
    EXPECT_EQ(game->score, 0);
    TapLane(2);
    EXPECT_EQ(game->score, 0) << "never below nothing";
    EXPECT_EQ(game->notesMissed, 2);
    EXPECT_EQ(game->comboCounter, 0);
}

TEST_F(DanceRound, ANoteThatPassesTheButtonIsMissedOnceAndNeverGraded) {
    game->score = 10;
    Beat& beat = Note(0, 0.3f);
    // The note was due after 0.3 s, so by now it is about 0.9 s late, far outside the 0.25 s in
    // which a tap can be graded.
    driver.Wait(1.2f);
    EXPECT_FALSE(Listed(beat));
    EXPECT_EQ(game->notesMissed, 1);
    EXPECT_EQ(game->score, 8);
    // The button sits at height 0 on the lane. The note is off the list but its body lives on,
    // which is why it can still be read here.
    EXPECT_LT(beat.Host().transform.LocalPosition().y, 0) << "it falls on past the button";
    driver.Wait(1);
    EXPECT_EQ(game->notesMissed, 1);
}

TEST_F(DanceRound, NotesRideTheSongClockAndAPauseTakesNothingOutOfIt) {
    // Far enough ahead that the note is still on its way down after the pause and the waits around
    // it.
    Beat& beat = Note(3, 2.5f);
    driver.Wait(0.5f);
    const float due = beat.TargetTime - game->timePassed;
    // Height is the time still to go multiplied by the speed. The margin is the distance covered
    // in two frames, as body and clock need not be read at the same instant of a step.
    EXPECT_NEAR(beat.Host().transform.LocalPosition().y, due * game->beatSpeed, game->beatSpeed * 2 * FRAME)
        << "the body carries it where its time says";

    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(0.3f);
    ASSERT_TRUE(knickets::MasterController::Instance()->GamePaused());
    // Taken once the pause has set in, so that any change from here on would be time leaking
    // through it.
    const float pausedAt = game->timePassed;
    const float heldAt = beat.Host().transform.LocalPosition().y;
    TapLane(3);  // under the pause menu
    driver.Wait(3);
    // Compared exactly, with no margin: a paused clock may not creep even by a single frame.
    EXPECT_EQ(game->timePassed, pausedAt) << "the song waits";
    EXPECT_EQ(beat.Host().transform.LocalPosition().y, heldAt) << "and so do its notes";
    EXPECT_EQ(game->notesMissed, 0) << "a tap on the menu is not a tap on a lane";

    driver.Tap(knickets::GameController::PAUSE_PLAY_BUTTON);
    driver.Wait(0.5f);
    ASSERT_FALSE(knickets::MasterController::Instance()->GamePaused());
    const float dueAfter = beat.TargetTime - game->timePassed;
    // Only the half second since play was pressed may be gone. The margin of 0.1 s covers the
    // frames around the tap, while a pause that counted would be off by three seconds.
    EXPECT_NEAR(dueAfter, beat.TargetTime - pausedAt - 0.5f, 0.1f) << "three seconds of pause cost the song nothing";
    EXPECT_NEAR(beat.Host().transform.LocalPosition().y, dueAfter * game->beatSpeed, game->beatSpeed * 2 * FRAME)
        << "placed again where its time says";
}

TEST_F(DanceRound, AFullComboBarDropsACoinThatPaysItselfASecondLater) {
    // A short bar: the six perfect taps fill it at the third and the sixth, which makes two coins.
    game->coinRewardComboThreshold = 3;
    const int before = knickets::PlayerController::Instance()->TotalCoins();
    for (int i = 0; i < 6; ++i) {
        // Each note is made only after the last one was tapped, so the wait for the coin inside
        // the loop cannot let a note slip by and break the combo.
        Beat& beat = Note(i % 4, 0.4f);
        while (beat.TargetTime - game->timePassed > FRAME / 2) driver.Wait(FRAME);
        TapLane(i % 4);
        if (i == 2) {
            EXPECT_TRUE(game->coinPrefab->ActiveSelf()) << "the coin shows at once";
            // Showing the coin and paying it are two steps, so the purse must not have changed
            // yet.
            EXPECT_EQ(knickets::PlayerController::Instance()->TotalCoins(), before);
            driver.Wait(1.2f);
            EXPECT_EQ(knickets::PlayerController::Instance()->TotalCoins(), before + 1) << "and pays a second later";
        }
    }
    // Long enough for the second coin, dropped on the last tap, to be paid and put away.
    driver.Wait(2.5f);
    EXPECT_EQ(knickets::PlayerController::Instance()->TotalCoins(), before + 2) << "two full bars, two coins";
    EXPECT_EQ(reported[ObjectiveType::DanceParty_FillCombo], 2);
    EXPECT_EQ(reported[ObjectiveType::DanceParty_Perfect], 6);
    EXPECT_FALSE(game->coinPrefab->ActiveSelf()) << "the coin goes once paid";
}

TEST_F(DanceRound, NoComboCoinWhenTheMeterIsAlmostFull) {
    game->coinRewardComboThreshold = 2;
    auto* player = knickets::PlayerController::Instance();
    // Set before the first tap, so the bar fills on the second tap with the purse already this
    // full.
    player->SetTotalCoins(99);
    for (int i = 0; i < 2; ++i) {
        Beat& beat = Note(0, 0.4f);
        while (beat.TargetTime - game->timePassed > FRAME / 2) driver.Wait(FRAME);
        TapLane(0);
    }
    EXPECT_FALSE(game->coinPrefab->ActiveSelf());
    // The objective is held back along with the coin. An objective that was not reported reads as
    // 0, because the map makes the entry on first access.
    EXPECT_EQ(reported[ObjectiveType::DanceParty_FillCombo], 0);
}

TEST(DanceParty, TheRoundsEndReportsTheMissObjectivesAndTheLongestPerfectRun) {
    struct Case {
        int missed;
        bool goodHit;
        std::vector<ObjectiveType> expected, absent;
    };
    using T = ObjectiveType;
    // The limits are strict: 4 misses still count as fewer than 5 and fewer than 10, but exactly
    // 10 meets neither. A good hit takes away only the all-great objective, whatever the misses.
    const Case cases[] = {
        {0,
         false,
         {T::DanceParty_AllGreatOrPerfect, T::DanceParty_MissLessThan5, T::DanceParty_MissLessThan10,
          T::DanceParty_NoMiss},
         {}},
        {4,
         true,
         {T::DanceParty_MissLessThan5, T::DanceParty_MissLessThan10},
         {T::DanceParty_NoMiss, T::DanceParty_AllGreatOrPerfect}},
        {10,
         false,
         {T::DanceParty_AllGreatOrPerfect},
         {T::DanceParty_MissLessThan5, T::DanceParty_MissLessThan10, T::DanceParty_NoMiss}},
    };
    for (const Case& c : cases) {
        // Fresh for each case, and declared before the driver so that it outlives the game whose
        // reports are written into it.
        std::map<ObjectiveType, float> reported;
        drive::Driver driver{drive::Launch{.seed = 6, .skipTutorial = true}};
        driver.Start();
        driver.Goto("DanceParty");
        ASSERT_TRUE(drive::ThroughHowTo(driver));
        DancePartyController* game = DancePartyController::Instance();
        knickets::QuestController::Instance()->OnAddProgress.Add(
            [&reported](ObjectiveType type, knickets::Scenes, float amount) { reported[type] += amount; });
        // The counters are written directly in place of a played song, so only the reckoning at
        // the end is under test.
        game->notesMissed = c.missed;
        game->allGreatOrPerfect = !c.goodHit;
        game->bestStreak = 3;
        game->perfectStreak = 5;  // a run still going at the end counts
        // Called twice in a row: a second report would double the amounts, and the checks below
        // ask for exactly 1 and 5.
        game->OnGameOver();
        game->OnGameOver();  // the end comes once
        for (ObjectiveType t : c.expected) EXPECT_EQ(reported[t], 1) << c.missed << " missed";
        for (ObjectiveType t : c.absent) EXPECT_EQ(reported[t], 0) << c.missed << " missed";
        // The longer of the two runs is reported: 5 from the one still going, not the earlier best
        // of 3 and not their sum of 8.
        EXPECT_EQ(reported[T::DanceParty_PerfectInARow], 5);
    }
}

TEST(DanceParty, ARestartMidSongStartsTheSongAfreshWithNothingLeftOver) {
    drive::Driver driver{drive::Launch{.seed = 8, .skipTutorial = true}};
    driver.Start();
    driver.Goto("DanceParty");
    ASSERT_TRUE(drive::ThroughHowTo(driver));
    // Ten seconds in, the song is well under way, so anything carried over the restart would show
    // in the clock or in the number of notes.
    driver.Wait(10);
    const size_t notes = NotesIn(PartyTrack());
    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(0.5f);
    driver.Tap("Restart");
    driver.Wait(1);
    ASSERT_TRUE(drive::ThroughHowTo(driver));
    // Fetched only after the restart, as a pointer taken before it might belong to the round that
    // was left.
    DancePartyController* game = DancePartyController::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_LT(game->timePassed, 1) << "the song starts again";
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->comboCounter, 0);
    // A complete, untouched set: notes kept from the first run would make it larger, and notes
    // left out would make it smaller.
    EXPECT_EQ(game->beats.size(), notes) << "every note of the song, and none from before";
    EXPECT_FALSE(knickets::MasterController::Instance()->GamePaused());
    // The clock was under 1 before this wait, so passing 1.5 needs the song to be really running.
    driver.Wait(2);
    EXPECT_GT(game->timePassed, 1.5f) << "and runs";
}

TEST(DanceParty, NotesWaitForTheMusicAndThenStandWhereTheirTimeSays) {
    drive::Driver driver{drive::Launch{.seed = 4, .skipTutorial = true}};
    driver.Start();
    driver.Goto("DanceParty");
    DancePartyController* game = DancePartyController::Instance();
    ASSERT_NE(game, nullptr);
    driver.Wait(3);  // the how-to is up
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(game->beats.empty());
    for (const auto& beat : game->beats) EXPECT_FALSE(beat->Moving) << "no note runs ahead of the song";
    ASSERT_TRUE(drive::ThroughHowTo(driver));
    driver.Wait(4);  // the first notes are on their way
    int moving = 0;
    for (const auto& beat : game->beats) {
        // Notes still waiting for their turn have not been placed by the clock yet, so only the
        // moving ones are measured.
        if (!beat->Moving) continue;
        ++moving;
        const float due = beat->TargetTime - game->timePassed;
        EXPECT_NEAR(beat->Host().transform.LocalPosition().y, due * game->beatSpeed, game->beatSpeed * 2 * FRAME);
    }
    // Makes sure that the loop above has measured something.
    EXPECT_GT(moving, 0);
}

TEST(DanceParty, ATrackHasANoteOnEveryGridBeatOfItsStretchesAndItsSequences) {
    DanceTrack track = PartyTrack();
    ASSERT_TRUE(track.song);
    // 26 bars of four are 104 beats, and at half a second each that is 52 seconds.
    EXPECT_NEAR(track.Length(), 52, 0.05f) << "26 bars of four at 120 beats a minute";
    EXPECT_TRUE(track.HasBeat(4));
    // The end of a stretch does not belong to it, so two stretches that meet there would not both
    // claim the beat.
    EXPECT_FALSE(track.HasBeat(12)) << "a stretch ends before its end";
    EXPECT_FALSE(track.HasBeat(2));
}

TEST(DanceParty, ItsShopOnThePartyStreetLeadsToARoundAndBack) {
    drive::Driver driver{drive::Launch{.seed = 9, .skipTutorial = true}};
    driver.Start();
    driver.Goto("PartyStreet");
    driver.Wait(2);
    driver.Tap("DanceParty");
    driver.Until(DANCE_PARTY_SCENE, 20);
    driver.Wait(1);
    // The look is taken before the round is played, while the teaching text is still up.
    const drive::Look howTo = driver.LookNow();
    EXPECT_EQ(howTo.scene, DANCE_PARTY_SCENE);
    EXPECT_NE(std::find(howTo.texts.begin(), howTo.texts.end(), "It's a dance party! Notes slide down to the music."),
              howTo.texts.end())
        << "it teaches itself on first play";
    EXPECT_TRUE(howTo.HasText("Combo")) << "the combo bar stands over the lanes";
    EXPECT_GT(driver.Play(drive::PlayStyle::Good).score, 0);
    driver.Wait(5);  // the end panel counts its coins before it takes a tap
    const drive::Look end = driver.LookNow();
    EXPECT_TRUE(end.HasPanel("EndGamePanel"));
    EXPECT_FALSE(end.HasText("Combo")) << "the combo goes with the round's readouts, not peek over the end card";
    driver.Tap("BackToTown");
    // An offer of free coins may pop up on the way out: the child says no.
    for (int i = 0; i < 20 && driver.LookNow().scene != "Knickets_PartyStreet"; ++i) {
        driver.Wait(0.5f);
        const drive::Look offer = driver.LookNow();
        if (std::ranges::any_of(offer.targets, [](const drive::Target& t) { return t.name == "Close"; })) {
            driver.Wait(0.6f);  // it pops in
            driver.Tap("Close");
        }
    }
    driver.Until("Knickets_PartyStreet", 20);
    EXPECT_EQ(driver.LookNow().scene, "Knickets_PartyStreet");
    EXPECT_EQ(driver.Faults(), 0);
}

TEST(DanceParty, AGoodRoundEarnsEightCoinsOrMoreAndAnIdleOneTwoAtMost) {
    // The same song and seed are played in both styles, so the difference in coins comes from the
    // playing alone. The two ranges do not overlap: at most 2 for idling, at least 8 for a good
    // round.
    for (const auto& [style, atLeast, atMost] :
         {std::tuple{drive::PlayStyle::Good, 8, 99}, std::tuple{drive::PlayStyle::Idle, 0, 2}}) {
        drive::Driver driver{drive::Launch{.seed = 5, .skipTutorial = true}};
        driver.Start();
        driver.Goto("DanceParty");
        // Read before the round so that the check below sees only what this round adds.
        const int roundsBefore = knickets::PlayerController::Instance()->TotalRounds();
        const drive::RoundResult result = driver.Play(style);
        EXPECT_GE(result.coins, atLeast);
        EXPECT_LE(result.coins, atMost);
        EXPECT_EQ(knickets::PlayerController::Instance()->TotalRounds(), roundsBefore + 1)
            << "the song ends the round once";
    }
}

}  // namespace
