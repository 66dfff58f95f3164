// Match three as a child plays it: swipes and taps on the real board, clears and their points, the coin
// piece, the hint, the shuffle of a board without moves, and the end of the round.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "driver.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/puzzle/match_three/match_item.hpp"
#include "minigames/puzzle/match_three/match_three_controller.hpp"
#include "minigames/puzzle/match_three/match_three_scene.hpp"
#include "progression/quests/quest_controller.hpp"
#include "round_steps.hpp"

namespace {

using namespace knickets::match_three;
using knickets::ObjectiveType;

constexpr float FRAME = 1.f / 60;
constexpr int MINE = 9, OTHER = 8;  // kinds of the test's own, unlike any of the board's

/// A round at rest, its move search stopped and no coin pieces dropping in. The board's kinds are
/// rewritten to a pattern with no line and no move: (column + 3 row) mod 6.
class MatchRound : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Start();
        driver.Goto("MatchThree");
        ASSERT_TRUE(drive::ThroughHowTo(driver)) << "the round starts";
        game = MatchThreeController::Instance();
        ASSERT_NE(game, nullptr);
        // The opening moves have to finish before the kinds are rewritten below, or a clear still
        // running would work on a board that changes under it.
        Settle();
        // Coin pieces would make the refills, and so the scores and coins, depend on chance. The
        // refill test switches them on again for itself.
        game->canSpawnCoins = false;
        knickets::QuestController::Instance()->OnAddProgress.Add(
            [this](ObjectiveType type, knickets::Scenes, float amount) {
                reports.push_back({type, amount});
            });
        Pattern({});
    }

    void Settle() {
        // Both conditions count: `checking` covers a swap or clear being worked out, NothingMoving
        // the pieces still travelling. The cap of 600 frames is ten seconds, after which the
        // expectations that follow tell what is wrong.
        for (int i = 0; i < 600 && (game->checking || !game->NothingMoving()); ++i) driver.Wait(FRAME);
    }
    /// The still pattern, with `changes` (column, row, kind) on top; the search and hint are stopped.
    void Pattern(const std::vector<std::tuple<int, int, int>>& changes) {
        // Row 0 reads 0 1 2 3 4 5 0 and row 1 reads 3 4 5 0 1 2 3. Neighbours differ by 1 along a
        // row and by 3 up a column, so equal kinds in a column lie two rows apart. Only the kinds
        // change; the pieces stay the same objects, which lets tests compare addresses.
        for (int c = 0; c < BOARD_COLUMNS; ++c)
            for (int r = 0; r < BOARD_ROWS; ++r) At(c, r).matchType = (c + 3 * r) % 6;
        for (const auto& [c, r, kind] : changes) At(c, r).matchType = kind;
        // Comes after the kinds are written, so that no search or hint goes on with moves it found
        // on the old board.
        game->ResetIdle();
    }
    // Throws on an empty cell so that the test fails with a reason instead of following a null
    // pointer.
    MatchItem& At(int column, int row) {
        MatchItem* item = game->GetItemForPosition(column, row);
        if (!item) throw std::runtime_error("an empty cell");
        return *item;
    }
    // Hands its result back through references because ASSERT_TRUE may only be used in a function
    // that returns void.
    void Screen(int column, int row, int& x, int& y) {
        const engine::Vec2 p = game->GetPositionForGrid(column, row);
        ASSERT_TRUE(drive::OnScreen({p.x, p.y, 0}, x, y));
    }
    /// A finger from one cell towards the next one by (dc, dr), lifted half way.
    void Swipe(int column, int row, int dc, int dr) {
        int x = 0, y = 0, x1 = 0, y1 = 0;
        Screen(column, row, x, y);
        // At the edge the clamp gives back the starting cell, so the target equals the start and
        // the two lines below put it 80 pixels outside. Swiping left from column 0 goes to x - 80.
        // Rows count upwards while screen y grows downwards, hence the minus for `dr`.
        Screen(std::clamp(column + dc, 0, 6), std::clamp(row + dr, 0, 6), x1, y1);
        if (dc && x1 == x) x1 = x + dc * 80;  // beyond the edge: as far as a cell would be
        if (dr && y1 == y) y1 = y - dr * 80;
        driver.Down(0, x, y);
        driver.Wait(FRAME);
        // Six steps of a twelfth of the way end at the half. For cells 80 pixels apart the finger
        // has moved 40 pixels, with a frame after each step so that the game sees a drag and not a
        // jump.
        for (int s = 1; s <= 6; ++s) {
            driver.Move(0, x + (x1 - x) * s / 12, y + (y1 - y) * s / 12);
            driver.Wait(FRAME);
        }
        driver.Up(0, x + (x1 - x) / 2, y + (y1 - y) / 2);
        driver.Wait(FRAME);
    }
    void TapCell(int column, int row) {
        int x = 0, y = 0;
        Screen(column, row, x, y);
        driver.Tap(x, y);
    }
    /// The size of the first clear reported since the last call.
    float FirstClear(ObjectiveType type = ObjectiveType::MatchThree_MatchKnicket) {
        // Reports are kept in the order they came, so the first of a type is the clear made by the
        // swipe itself and later ones belong to the cascade. Nothing is removed here, so a test
        // with several swipes empties the list before each.
        for (const auto& [t, amount] : reports)
            if (t == type) return amount;
        return 0;
    }

    std::vector<std::pair<ObjectiveType, float>> reports;  // outlives the game, which reports as it closes
    drive::Driver driver{drive::Launch{.seed = 7, .skipTutorial = true}};
    MatchThreeController* game = nullptr;
};

TEST_F(MatchRound, SwapsThatMakeLinesClearThemForAPointAPiece) {
    struct Case {
        const char* shape;
        std::vector<std::tuple<int, int, int>> board;
        int column, row, dc, dr;  // the swipe
        int cleared;
    };
    // In the first case the 9 at column 3 moves to column 2 and completes columns 0 to 2. In the
    // L, the same move also completes rows 0 to 2 of column 2: 3 + 3 pieces, with the shared
    // corner counted once, make 5. In the last case the 9 above the gap drops into it and joins 0,
    // 1 and 3.
    const Case cases[] = {
        {"a row of three", {{0, 0, MINE}, {1, 0, MINE}, {3, 0, MINE}}, 3, 0, -1, 0, 3},
        // Two lines at once: the row the 9 drops into and the column the 8 rises into.
        {"two lines",
         {{0, 0, MINE}, {1, 0, MINE}, {2, 1, MINE}, {2, 0, OTHER}, {2, 2, OTHER}, {2, 3, OTHER}},
         2,
         1,
         0,
         -1,
         6},
        {"an L of five", {{0, 0, MINE}, {1, 0, MINE}, {2, 1, MINE}, {2, 2, MINE}, {3, 0, MINE}}, 3, 0, -1, 0, 5},
        {"a row of four", {{0, 0, MINE}, {1, 0, MINE}, {2, 1, MINE}, {3, 0, MINE}}, 2, 1, 0, -1, 4},
    };
    for (const Case& c : cases) {
        Pattern(c.board);
        reports.clear();
        game->score = 0;
        Swipe(c.column, c.row, c.dc, c.dr);
        Settle();
        // The exact size is asked of the first clear alone. What falls in afterwards is random and
        // may form more lines, so the total score below has a lower bound only.
        EXPECT_EQ(FirstClear(), c.cleared) << c.shape;
        EXPECT_GE(game->score, c.cleared) << c.shape << ": a point a piece, more if the fall makes lines";
        for (int col = 0; col < BOARD_COLUMNS; ++col)
            for (int r = 0; r < BOARD_ROWS; ++r) EXPECT_NE(game->GetItemForPosition(col, r), nullptr) << "refilled";
    }
}

TEST_F(MatchRound, ASwapThatMakesNoLineGoesBackAndCostsNothing) {
    // The pieces are held by reference and compared by address, so the test proves that the very
    // same objects return to their cells and not just pieces of the same kind.
    MatchItem& a = At(0, 0);
    MatchItem& b = At(1, 0);
    Swipe(0, 0, 1, 0);
    driver.Wait(0.05f);
    EXPECT_TRUE(game->checking) << "no second swap while this one is tried";
    Settle();
    EXPECT_EQ(game->GetItemForPosition(0, 0), &a);
    EXPECT_EQ(game->GetItemForPosition(1, 0), &b);
    EXPECT_EQ(game->score, 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(MatchRound, TwoTapsSwapNeighboursAndADiagonalTapMovesTheChoice) {
    // The 9 that completes the row sits at column 3. The taps must first bring the choice to (2,
    // 0), and the last tap on its direct neighbour (3, 0) then swaps the two.
    Pattern({{0, 0, MINE}, {1, 0, MINE}, {3, 0, MINE}});
    TapCell(3, 1);
    EXPECT_EQ(game->selected.Get(), &At(3, 1));
    TapCell(2, 0);
    EXPECT_EQ(game->selected.Get(), &At(2, 0)) << "a diagonal neighbour takes the choice";
    TapCell(2, 0);
    EXPECT_EQ(game->selected.Get(), &At(2, 0)) << "a second tap keeps it";
    TapCell(3, 0);
    EXPECT_EQ(game->selected.Get(), nullptr);
    Settle();
    EXPECT_EQ(FirstClear(), 3);
}

TEST_F(MatchRound, ASwipeOffTheEdgeMovesNothingAndCancelsTheHint) {
    // The hint is started by hand to save the idle wait. The swipe then has to stop it even though
    // there is no cell to swap with.
    game->TriggerHint(&At(0, 0), &At(0, 1));
    ASSERT_TRUE(game->hintCoroutine.Running());
    MatchItem& corner = At(0, 0);
    Swipe(0, 0, -1, 0);
    EXPECT_FALSE(game->hintCoroutine.Running());
    EXPECT_FALSE(game->checking);
    EXPECT_EQ(game->GetItemForPosition(0, 0), &corner);
}

TEST_F(MatchRound, ACoinClearsEveryPieceOfItsPartnersKindAndPaysOne) {
    struct Case {
        const char* what;
        bool twoCoins;
    };
    for (const Case& c : {Case{"a coin and a piece", false}, Case{"two coins", true}}) {
        Pattern({});
        // Puts a coin piece in place of an ordinary one. It is moved to the cell's position and
        // then told its column and row, so that the board and the screen agree on where it is.
        auto coinAt = [this](int column, int row) {
            engine::Destroy(At(column, row).Host());
            engine::Object& coin = engine::Instantiate(game->coinMatchPrefab, game->matchParent.Get(), "Coin");
            const engine::Vec2 p = game->GetPositionForGrid(column, row);
            coin.transform.SetPosition({p.x, p.y, 0});
            coin.Get<MatchItem>()->Configure(column, row);
        };
        coinAt(3, 3);
        if (c.twoCoins) coinAt(4, 3);
        // Gives the replacement a frame to take hold before the board is read and counted.
        driver.Wait(FRAME);
        // With one coin, the partner at (4, 3) has kind (4 + 9) mod 6 = 1. That kind fills column
        // 1 in the four even rows and column 4 in the three odd ones, so 7 pieces and the coin
        // make 8. Two coins clear the whole board of 49 instead, and the count is not used.
        const int partner = At(4, 3).matchType;
        int expected = 0;
        for (int col = 0; col < BOARD_COLUMNS; ++col)
            for (int r = 0; r < BOARD_ROWS; ++r)
                if (At(col, r).matchType == partner) ++expected;
        if (!c.twoCoins) ++expected;  // the coin goes with them
        const int coins = knickets::PlayerController::Instance()->TotalCoins();
        reports.clear();
        Swipe(3, 3, 1, 0);
        Settle();
        EXPECT_EQ(FirstClear(ObjectiveType::MatchThree_ScoreWithBonusCoin), c.twoCoins ? 49 : expected) << c.what;
        EXPECT_EQ(knickets::PlayerController::Instance()->TotalCoins(), coins + (c.twoCoins ? 2 : 1)) << c.what;
    }
}

TEST_F(MatchRound, RefillsDropCoinPiecesUpToTheRoundsLimit) {
    game->canSpawnCoins = true;
    // Set high so that chance does not decide how many coins fall; what stops them is the round's
    // limit.
    game->coinSpawnChance = 100;
    game->coinsSpawned = 0;
    Pattern({{0, 0, MINE}, {1, 0, MINE}, {3, 0, MINE}});
    Swipe(3, 0, -1, 0);
    Settle();
    int coins = 0;
    for (int c = 0; c < BOARD_COLUMNS; ++c)
        for (int r = 0; r < BOARD_ROWS; ++r) coins += At(c, r).isCoin;
    EXPECT_EQ(coins, game->coinsToSpawn) << "as many as the round allows, however many cells were refilled";
    EXPECT_EQ(game->coinsSpawned, game->coinsToSpawn);
}

TEST_F(MatchRound, AnInterruptedSearchIsRunAgainSoABoardWithoutMovesIsShuffled) {
    // A copy, because the game goes on changing its own board. The end of the test compares the
    // two cell by cell.
    const MatchBoard before = game->matchItems;
    game->checkForMatchesCoroutine =
        game->StartRoutine(game->matchChecker.CheckForMatches(game->matchItems, true, false));
    // The search needs a few frames under way for the swipe to interrupt it. If it were not
    // started again after the refused swap, the missing move would go unnoticed and the board
    // would stay stuck.
    driver.Wait(5 * FRAME);
    Swipe(0, 0, 1, 0);  // refused: nothing on this board makes a line
    for (int i = 0; i < 30 && game->checking; ++i) driver.Wait(FRAME);
    ASSERT_FALSE(game->checking);
    bool shuffled = false;
    // Nothing announces the shuffle, so its first moving piece is taken as the sign, with up to
    // four seconds for it to appear. The lock on swaps is checked in that same frame, because it
    // has to be in place before the pieces set off.
    for (int i = 0; i < 240 && !shuffled; ++i) {
        driver.Wait(FRAME);
        if (game->NothingMoving()) continue;
        shuffled = true;
        EXPECT_TRUE(game->checking) << "no swap while the shuffled pieces travel";
    }
    EXPECT_TRUE(shuffled) << "a board with no move must not wait for ever";
    Settle();
    int moved = 0;
    for (int c = 0; c < BOARD_COLUMNS; ++c)
        for (int r = 0; r < BOARD_ROWS; ++r) moved += game->matchItems[c][r].Get() != before[c][r].Get();
    // A shuffle may leave some pieces where they were, so more than half must have changed: 49 / 2
    // is 24 in whole numbers, which asks for at least 25.
    EXPECT_GT(moved, BOARD_COLUMNS * BOARD_ROWS / 2) << "the pieces were dealt out again";
}

TEST_F(MatchRound, AnIdleChildIsShownTheOneMoveEvenInTheTopCorner) {
    // Swapping (6, 5) with (6, 6) completes columns 4 to 6 of the top row. Both cells lie on the
    // last column, so a search that stopped short of the edge would miss the move.
    Pattern({{4, 6, MINE}, {5, 6, MINE}, {6, 5, MINE}});
    game->checkForMatchesCoroutine =
        game->StartRoutine(game->matchChecker.CheckForMatches(game->matchItems, true, false));
    driver.Wait(3);
    EXPECT_FALSE(At(6, 5).animator->IsInState("Hint")) << "not before four idle seconds";
    // Brings the idle time to 4.3 seconds, just past the four that the hint waits for.
    driver.Wait(1.3f);
    EXPECT_TRUE(At(6, 5).animator->IsInState("Hint"));
    EXPECT_TRUE(At(6, 6).animator->IsInState("Hint"));
    EXPECT_FALSE(game->checking) << "a board with a move is not shuffled";
    EXPECT_EQ(At(6, 5).matchType, MINE);
}

TEST_F(MatchRound, SwipesUnderThePauseMenuMoveNothing) {
    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(0.5f);
    ASSERT_TRUE(knickets::MasterController::Instance()->GamePaused());
    MatchItem& a = At(3, 3);
    Swipe(3, 3, 1, 0);
    EXPECT_FALSE(game->checking);
    EXPECT_EQ(game->GetItemForPosition(3, 3), &a);
    EXPECT_EQ(game->selected.Get(), nullptr);
}

TEST_F(MatchRound, TheRoundEndsOnceTheCascadeIsOver) {
    const int roundsBefore = knickets::PlayerController::Instance()->TotalRounds();
    Pattern({{0, 0, MINE}, {1, 0, MINE}, {3, 0, MINE}});
    Swipe(3, 0, -1, 0);
    // Time runs out while the swipe's clear is still being worked out, and the end is asked for
    // straight away. The game has to remember it until the board is at rest.
    game->OnTimeUp();
    game->OnGameOver();
    driver.Wait(FRAME);
    // Makes sure the cascade is still running; otherwise the unchanged round count below would
    // prove nothing about waiting.
    ASSERT_TRUE(game->checking);
    EXPECT_EQ(knickets::PlayerController::Instance()->TotalRounds(), roundsBefore) << "it waits for the cascade";
    Settle();
    driver.Wait(2);
    EXPECT_GE(game->score, 3) << "the cascade after time-up still scores";
    EXPECT_EQ(knickets::PlayerController::Instance()->TotalRounds(), roundsBefore + 1) << "one round, booked once";
}

TEST(MatchThree, TheOpeningBoardIsFullAndHasNoLine) {
    drive::Driver driver{drive::Launch{.seed = 11, .skipTutorial = true}};
    driver.Start();
    driver.Goto("MatchThree");
    MatchThreeController* game = MatchThreeController::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->score, 0) << "the opening clears score nothing";
    // Read straight after the scene opens, with no wait, so the board must already be full and
    // free of lines on its first frame.
    for (int c = 0; c < BOARD_COLUMNS; ++c)
        for (int r = 0; r < BOARD_ROWS; ++r) {
            ASSERT_NE(game->GetItemForPosition(c, r), nullptr);
            EXPECT_TRUE(game->CheckForMatches(c, r, true).empty()) << c << "," << r;
        }
}

TEST(MatchThree, ItsShopOnTheFashionStreetLeadsToARoundAndBack) {
    drive::Driver driver{drive::Launch{.seed = 9, .skipTutorial = true}};
    driver.Start();
    driver.Goto("FashionStreet");
    driver.Wait(2);
    driver.Tap("MatchThree");
    driver.Until(MATCH_THREE_SCENE, 20);
    driver.Wait(1);
    const drive::Look howTo = driver.LookNow();
    EXPECT_EQ(howTo.scene, MATCH_THREE_SCENE);
    EXPECT_NE(std::find(howTo.texts.begin(), howTo.texts.end(), "Swap two figures next to each other."),
              howTo.texts.end())
        << "it teaches itself on first play";
    // Play goes on from the how-to that is on the screen, so this score also shows that the lesson
    // leads into a real round.
    EXPECT_GT(driver.Play(drive::PlayStyle::Good).score, 0);
    driver.Wait(5);  // the end panel counts its coins before it takes a tap
    driver.Tap("BackToTown");
    // An offer of free coins may pop up on the way out: the child says no.
    for (int i = 0; i < 20 && driver.LookNow().scene != "Knickets_FashionStreet"; ++i) {
        driver.Wait(0.5f);
        const drive::Look offer = driver.LookNow();
        // The offer does not appear on each visit, so its button is looked for before it is
        // tapped. The loop ends as soon as the street is reached, and the last Until covers a slow
        // way back.
        if (std::ranges::any_of(offer.targets, [](const drive::Target& t) { return t.name == "Close"; })) {
            driver.Wait(0.6f);  // it pops in
            driver.Tap("Close");
        }
    }
    driver.Until("Knickets_FashionStreet", 20);
    EXPECT_EQ(driver.LookNow().scene, "Knickets_FashionStreet");
    EXPECT_EQ(driver.Faults(), 0);
}

TEST(MatchThree, AGoodRoundEarnsEightCoinsOrMoreAndAnIdleOneTwoAtMost) {
    // The 99 leaves the good round without a practical upper limit, so one pair of checks serves
    // both styles.
    for (const auto& [style, atLeast, atMost] :
         {std::tuple{drive::PlayStyle::Good, 8, 99}, std::tuple{drive::PlayStyle::Idle, 0, 2}}) {
        drive::Driver driver{drive::Launch{.seed = 5, .skipTutorial = true}};
        driver.Start();
        driver.Goto("MatchThree");
        // Read once the game is running, because the check below looks at the difference and not
        // at a fixed count.
        const int roundsBefore = knickets::PlayerController::Instance()->TotalRounds();
        const drive::RoundResult result = driver.Play(style);
        EXPECT_GE(result.coins, atLeast);
        EXPECT_LE(result.coins, atMost);
        EXPECT_EQ(knickets::PlayerController::Instance()->TotalRounds(), roundsBefore + 1)
            << "the clock ends the round once";
    }
}

}  // namespace
