// Trick or treat as a child plays it: taps on the real doors, the points and their floor at zero, the
// grace of a shutting door, the turn scripts, the gift coin and the no-prankster objective at time-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "driver.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "framework/round/ui_in_game_effects.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_coin.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_controller.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_grid.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_grid_cell.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_rig.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_scene.hpp"
#include "progression/quests/quest_controller.hpp"
#include "round_steps.hpp"

namespace {

using namespace knickets::trick_or_treat;
using knickets::ObjectiveType;

constexpr float FRAME = 1.f / 60;
constexpr float SWING = 0.4f;  // seconds for a door to stand open

/// A round under way with its turn clock stopped and every door shut, so that each test opens the doors
/// it wants and taps them by touch.
class DoorRound : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Start();
        EnterRound();
    }
    /// Into the scene and through its how-to (shown the first time only) to a running round.
    void EnterRound() {
        driver.Goto("TrickOrTreat");
        // EnterRound runs twice in a test that plays two rounds. The flag keeps the subscription
        // to one, because a second listener would record each report twice and double the sums in
        // Reported.
        if (!listening) {
            knickets::QuestController::Instance()->OnAddProgress.Add(
                [this](ObjectiveType type, knickets::Scenes, float amount) {
                    reports.push_back({type, amount});
                });
            listening = true;
        }
        ASSERT_TRUE(drive::ThroughHowTo(driver)) << "the round starts";
        game = TrickOrTreatController::Instance();
        ASSERT_NE(game, nullptr);
        grid = game->grid.Get();
        ASSERT_NE(grid, nullptr);
        // The tests reach doors by fixed index, and the (7, 6) turn needs seven of them open at
        // once.
        ASSERT_GE(grid->gridArr.size(), 7u);
        // With the clock stopped no new turn opens doors behind the test's back. EndTurn starts
        // shutting those already open, and the one-second wait lets them finish. Coins are turned
        // off too, so a test that wants them has to switch them on again.
        game->playing = false;
        grid->EndTurn();
        driver.Wait(1);
        game->canSpawnCoins = false;
    }

    TrickOrTreatGridCell& Door(int i) { return *grid->gridArr[static_cast<size_t>(i)]; }
    /// Opens door `i` with a friend or a prankster behind it, as a turn does.
    TrickOrTreatGridCell& OpenDoor(int i, GridCellType type, bool waitTillOpen = true) {
        // True marks a character as free to be drawn. Both pools are refilled for each door, so
        // opening many doors by hand cannot use them up. The price is that two doors opened this
        // way may show the same character.
        game->goodKnicketsIndex.fill(true);
        game->badKnicketsIndex.fill(true);
        TrickOrTreatGridCell& door = Door(i);
        // Gives the door its full grace again, whatever an earlier use left of it.
        door.clickableTime = TrickOrTreatGridCell::CLICK_GRACE;
        // Characters from an earlier use are hidden before the new type is set, and the door opens
        // last, with its new occupant already chosen.
        door.HideCharacters();
        door.SetCellType(type);
        door.Open();
        if (waitTillOpen) driver.Wait(SWING);
        return door;
    }
    // Projects a point half a door's height above the door's position into screen pixels and taps
    // there, so the touch takes the same path as a child's finger. A door that is off the screen
    // fails the test instead of sending a stray tap.
    void TapDoor(const TrickOrTreatGridCell& door) {
        int x = 0, y = 0;
        ASSERT_TRUE(drive::OnScreen(door.Xform().Position() + engine::Vec3{0, DOOR_HEIGHT / 2, 0}, x, y));
        driver.Tap(x, y);
    }
    // Adds up the amounts instead of returning the latest one, so an objective reported twice
    // shows as a larger total.
    float Reported(ObjectiveType type) const {
        float sum = 0;
        for (const auto& [t, amount] : reports)
            if (t == type) sum += amount;
        return sum;
    }
    /// The words of the pop-ups on the round's effect layer, newest last.
    std::vector<std::string> PopUps() const {
        std::vector<std::string> words;
        // Without an effect layer the list is empty, which is why callers check for that before
        // using back(). Text on objects not named "Front" is left out.
        if (auto* layer = knickets::UI_InGameEffects::Instance())
            for (engine::Text* t : layer->Host().GetAllInChildren<engine::Text>())
                if (t->Host().name == "Front") words.push_back(t->text);
        return words;
    }

    // The quest listener writes here through its captured this. Members are destroyed in reverse
    // order, so declaring reports before the driver keeps the list alive while the driver shuts
    // down.
    std::vector<std::pair<ObjectiveType, float>> reports;
    bool listening = false;
    drive::Driver driver{drive::Launch{.seed = 11, .skipTutorial = true}};
    // Both pointers belong to the current scene, so EnterRound fetches them again each time it
    // enters one.
    TrickOrTreatController* game = nullptr;
    TrickOrTreatGrid* grid = nullptr;
};

TEST_F(DoorRound, FriendsScoreTenAndPranksterTapsTakeFiveButNeverBelowZero) {
    // The rows are played in order within one round, so each score builds on the last: 0 + 10 =
    // 10, 10 - 5 = 5, 5 - 5 = 0.
    const struct {
        GridCellType behind;
        int score;
        const char* popUp;
    } taps[] = {{GridCellType::Good, 10, "+10"}, {GridCellType::Bad, 5, "-5"}, {GridCellType::Bad, 0, "-5"}};
    int door = 0;
    for (const auto& tap : taps) {
        // Each tap gets a fresh door, since a door accepts just one tap each time it opens.
        TapDoor(OpenDoor(door++, tap.behind));
        driver.Wait(FRAME * 2);
        EXPECT_EQ(game->score, tap.score);
        ASSERT_FALSE(PopUps().empty());
        EXPECT_EQ(PopUps().back(), tap.popUp) << "the loss shows even at zero";
    }
    EXPECT_EQ(Reported(ObjectiveType::TrickOrTreat_TapCostumedKnickets), 1);
    // The ten points came before the first prankster was tapped. The two later taps add nothing to
    // this objective, and hasMissed stays set.
    EXPECT_EQ(Reported(ObjectiveType::TrickOrTreat_ScoreWithoutMissing), 10);
    EXPECT_TRUE(game->hasMissed);
}

TEST_F(DoorRound, ADoorTakesOneTapAndStillTakesItWhileShutting) {
    TrickOrTreatGridCell& once = OpenDoor(0, GridCellType::Good);
    TapDoor(once);
    TapDoor(once);
    EXPECT_EQ(game->score, 10) << "a second tap on the same door";

    TrickOrTreatGridCell& shutting = OpenDoor(1, GridCellType::Good);
    // EndTurn starts the door shutting. The waits here and below lie on either side of the grace:
    // a tap after 0.6 seconds still scores, one after 0.8 does not.
    grid->EndTurn();
    driver.Wait(0.6f);
    TapDoor(shutting);
    EXPECT_EQ(game->score, 20) << "within the grace";

    TrickOrTreatGridCell& late = OpenDoor(2, GridCellType::Good);
    grid->EndTurn();
    driver.Wait(0.8f);
    TapDoor(late);
    EXPECT_EQ(game->score, 20) << "after the grace";

    TapDoor(Door(3));
    EXPECT_EQ(game->score, 20) << "a door that never opened";
}

TEST_F(DoorRound, TurnsFollowTheirScriptWithNoCharacterShownTwice) {
    // Picks a known step of a script instead of playing up to it. The first number of a step is
    // the doors to open, the second how many hide friends, so (2, 0) leaves two pranksters.
    grid->thisRound = grid->setup_3;
    grid->index = 8;  // (2, 0): two doors, both pranksters
    game->NextTurn();
    int open = 0, pranksters = 0;
    for (const auto& door : grid->gridArr) {
        open += door->isOpen;
        pranksters += door->isOpen && door->cellType == GridCellType::Bad;
    }
    EXPECT_EQ(open, 2);
    EXPECT_EQ(pranksters, 2);
    // Shuts the two doors of the first turn, so that they are not counted with the seven of the
    // next.
    game->EndTurn();

    grid->thisRound = grid->setup_4;
    grid->index = 4;  // (7, 6)
    game->NextTurn();
    // An open door holds a friend's index and a trickster's index whatever its type. Seven
    // different values in each set, from seven doors, show that no character was drawn twice. The
    // step (7, 6) gives six friends and one prankster.
    std::set<int> friends, tricksters;
    int good = 0, shown = 0;
    for (const auto& door : grid->gridArr) {
        if (!door->isOpen) continue;
        friends.insert(door->goodRand);
        tricksters.insert(door->badRand);
        good += door->cellType == GridCellType::Good;
        for (const auto& c : door->goodKnickets) shown += c->ActiveSelf();
        for (const auto& c : door->badKnickets) shown += c->ActiveSelf();
    }
    EXPECT_EQ(friends.size(), 7u);
    EXPECT_EQ(tricksters.size(), 7u);
    EXPECT_EQ(good, 6);
    EXPECT_EQ(shown, 7) << "one character behind each open door";
}

TEST_F(DoorRound, EveryGiftCoinThatShowsIsPaidAndTheyNeverOverlap) {
    auto* player = knickets::PlayerController::Instance();
    const int before = player->TotalCoins();
    // This takes luck out of the test, and a limit of five is more than four taps can reach. What
    // can still hold a coin back is the cool-down or a coin that is still showing.
    game->coinSpawnChance = 100;
    game->coinsToSpawn = 5;
    game->canSpawnCoins = true;
    std::vector<TrickOrTreatGridCell*> doors;
    game->goodKnicketsIndex.fill(true);
    game->badKnicketsIndex.fill(true);
    for (int i = 0; i < 4; ++i) {
        // Each door draws its friend from the turn's free ones: four friends, as one turn would have.
        doors.push_back(&Door(i));
        Door(i).SetCellType(GridCellType::Good);
        Door(i).Open();
    }
    // All four doors stand open from here on. Going by the waits, the taps come at about 0, 0.5,
    // 2.1 and 2.6 seconds, and the count of coins runs 1, 1, 1, 2.
    driver.Wait(SWING);
    TapDoor(*doors[0]);
    EXPECT_EQ(game->coinsSpawned, 1);
    driver.Wait(0.5f);
    TapDoor(*doors[1]);
    EXPECT_EQ(game->coinsSpawned, 1) << "a second good tap soon after brings none";
    // Past the two seconds of cool-down, but while the first coin still shows.
    driver.Wait(1.6f);
    TapDoor(*doors[2]);
    EXPECT_EQ(game->coinsSpawned, 1) << "no new coin while the last one shows";
    driver.Wait(0.5f);
    TapDoor(*doors[3]);
    EXPECT_EQ(game->coinsSpawned, 2);
    // Long enough for the second coin to finish showing, as the first was gone after about 2.6
    // seconds. The balance is read before the round ends, so the round's own pay is not in it.
    driver.Wait(3);
    EXPECT_FALSE(game->giftCoin->Showing());
    EXPECT_EQ(player->TotalCoins() - before, game->coinsSpawned) << "each coin paid itself";
}

TEST_F(DoorRound, NoPranksterMeansTheObjectiveAtTimeUpAndTheGraceStillScores) {
    const struct {
        const char* round;
        bool prankster;
        float noMiss;
    } rounds[] = {{"no taps", false, 1}, {"a prankster in the last second", true, 0}};
    for (const auto& r : rounds) {
        // Comparing addresses tells the first row from the rest, which works because r is a
        // reference into the array. SetUp has already entered the first round.
        if (&r != rounds) EnterRound();  // the second round, in a fresh scene
        if (r.prankster) TapDoor(OpenDoor(4, GridCellType::Bad));
        TrickOrTreatGridCell& friendly = OpenDoor(0, GridCellType::Good);
        TrickOrTreatGridCell& prankster = OpenDoor(1, GridCellType::Bad);
        game->DebugTimeUp();
        // Well inside the grace, since a tap 0.6 seconds after a door starts shutting still
        // scores.
        driver.Wait(0.3f);
        EXPECT_FALSE(friendly.isOpen) << r.round << ": time-up shuts the doors";
        TapDoor(friendly);
        TapDoor(prankster);
        // The objective is settled at time-up. In the first round it stays at 1 although a
        // prankster has just been tapped in the grace; in the second the earlier prankster has
        // already lost it.
        EXPECT_EQ(Reported(ObjectiveType::TrickOrTreat_NoMiss), r.noMiss) << r.round;
        const drive::RoundResult result = drive::UntilRoundEnds(driver);
        // The first round gives 0 + 10 - 5 = 5. The second starts with a prankster at zero points,
        // where the floor holds the score at 0, and then also gives 0 + 10 - 5 = 5. Without the
        // floor it would end at 0.
        EXPECT_EQ(result.score, 5) << r.round << ": the friend in the grace counts, then the prankster";
        EXPECT_EQ(Reported(ObjectiveType::TrickOrTreat_NoMiss), r.noMiss) << r.round << ": reported once";
        // The listener outlives the round, so the list is emptied to let the next round's sums
        // start from zero.
        reports.clear();
    }
}

}  // namespace

namespace {

TEST(TrickOrTreat, ItsShopOnTheEventStreetOpensForKeysAndLeadsToARoundAndBack) {
    // This test has its own driver instead of the DoorRound fixture, because it begins in the
    // street and needs the turns to run by themselves.
    drive::Driver driver{drive::Launch{.seed = 9, .skipTutorial = true}};
    // The keys are written before Start, so they are in the saved preferences when the game comes
    // up.
    driver.SetPref("PlayerCurrency_Keys", "int", "10");
    driver.Start();
    driver.Goto("EventStreet");
    driver.Wait(2);
    driver.Tap("TrickOrTreat");
    driver.Wait(2);
    driver.Tap("Open");  // ten keys open it
    driver.Until(TRICK_OR_TREAT_SCENE, 20);
    driver.Wait(1);
    const drive::Look howTo = driver.LookNow();
    // The sentence must match in full, so a change to the how-to's wording has to be made here as
    // well.
    EXPECT_NE(std::find(howTo.texts.begin(), howTo.texts.end(),
                        "It's trick-or-treat night! The doors of the tall house open a few at a time."),
              howTo.texts.end())
        << "it teaches itself on first play";
    EXPECT_GE(driver.Play(drive::PlayStyle::Good).coins, 8);
    driver.Wait(5);  // the end panel counts its coins before it takes a tap
    driver.Tap("BackToTown");
    // Looks up to 20 times, half a second apart, and stops as soon as the street is showing. An
    // offer left open would keep the child from getting there, so each one found is closed on the
    // way.
    for (int i = 0; i < 20 && driver.LookNow().scene != "Knickets_EventStreet"; ++i) {
        driver.Wait(0.5f);
        const drive::Look offer = driver.LookNow();
        if (std::ranges::any_of(offer.targets, [](const drive::Target& t) { return t.name == "Close"; })) {
            driver.Wait(0.6f);  // an offer of free coins pops in: the child says no
            driver.Tap("Close");
        }
    }
    driver.Until("Knickets_EventStreet", 20);
    EXPECT_EQ(driver.LookNow().scene, "Knickets_EventStreet");
    // Checked last, so that it covers the whole trip from the street and back.
    EXPECT_EQ(driver.Faults(), 0);
}

TEST(TrickOrTreat, AnIdleRoundEarnsTwoCoinsAtMostAndEndsOnce) {
    drive::Driver driver{drive::Launch{.seed = 5, .skipTutorial = true}};
    driver.Start();
    driver.Goto("TrickOrTreat");
    // Read after entering the scene but before play, so the difference below counts this round
    // alone. A round that ended twice would give 2.
    const int roundsBefore = knickets::PlayerController::Instance()->TotalRounds();
    EXPECT_LE(driver.Play(drive::PlayStyle::Idle).coins, 2);
    EXPECT_EQ(knickets::PlayerController::Instance()->TotalRounds(), roundsBefore + 1);
}

}  // namespace
