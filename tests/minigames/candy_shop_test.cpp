// The candy shop as a child plays it: the bag follows a finger, sweets in the bag score, the fish locks it.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "driver.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/arcade/candy_shop/candy.hpp"
#include "minigames/arcade/candy_shop/candy_bag.hpp"
#include "minigames/arcade/candy_shop/candy_constants.hpp"
#include "minigames/arcade/candy_shop/candy_shop_controller.hpp"
#include "minigames/arcade/candy_shop/candy_shop_scene.hpp"
#include "round_steps.hpp"

namespace {

using namespace knickets::candy_shop;

constexpr float DROP_HEIGHT = 1.6f;  // above the bag: a short fall straight in

/// A round of the candy shop under way, with the sky held still so that only the test's candies fall.
class CandyShopRound : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Start();
        driver.Goto("CandyShop");
        ASSERT_TRUE(drive::ThroughHowTo(driver)) << "the round starts";
        shop = CandyShopController::Instance();
        ASSERT_NE(shop, nullptr);
        shop->candySpawnTimeLeft = shop->candyRespawnTime = 1000;
        for (const auto& candy : shop->candyPool) candy->Host().SetActive(false);
        for (const auto& coin : shop->coinPool) coin->Host().SetActive(false);
    }

    Candy& Idle(CandyGroup group) {
        for (const auto& candy : shop->candyPool)
            if (candy->group == group && !candy->Host().ActiveSelf()) return *candy;
        for (const auto& coin : shop->coinPool)
            if (coin->group == group && !coin->Host().ActiveSelf()) return *coin;
        throw std::runtime_error("no idle candy of that kind");
    }
    /// Drops a candy of `group` from `above` the bag's middle, `sideways` off it.
    Candy& Drop(CandyGroup group, float sideways = 0, float above = DROP_HEIGHT) {
        Candy& candy = Idle(group);
        const engine::Vec3 bag = BagAt();
        candy.Initialize(group == shop->targetCandy, {bag.x + sideways, bag.y + above, 0}, 0, 3);
        return candy;
    }
    CandyGroup Unwanted() const {
        return static_cast<CandyGroup>((static_cast<int>(shop->targetCandy) + 1) % REQUESTABLE_GROUPS);
    }
    engine::Vec3 BagAt() const { return shop->candyBag->Host().transform.Position(); }
    /// Drags a finger from (x, y) by `dx` pixels over a few frames.
    void Drag(int x, int y, int dx) {
        driver.Down(0, x, y);
        driver.Wait(0.05f);
        for (int step = 1; step <= 10; ++step) {
            driver.Move(0, x + dx * step / 10, y);
            driver.Wait(1.f / 60);
        }
    }

    drive::Driver driver{drive::Launch{.skipTutorial = true}};
    CandyShopController* shop = nullptr;
};

TEST_F(CandyShopRound, SweetsInTheBagScoreThreeForTheOneAskedForAndOneForTheRest) {
    Drop(shop->targetCandy);
    driver.Wait(1.5f);
    EXPECT_EQ(shop->score, 3);
    EXPECT_EQ(shop->targetCandiesCollected, 1);

    Candy& other = Drop(Unwanted());
    driver.Wait(1.5f);
    EXPECT_EQ(shop->score, 4);
    EXPECT_FALSE(other.Host().ActiveSelf()) << "a caught sweet leaves the field";

    Drop(CandyGroup::Coin);
    driver.Wait(1.5f);
    EXPECT_EQ(shop->score, 5) << "a coin is a point as well as a coin";
}

TEST_F(CandyShopRound, TwoSweetsFallingSideBySideBothDropIn) {
    // Together they are wider than the basket's mouth: they would wedge on its rim for the rest of the round.
    Candy& left = Drop(Unwanted(), -0.3f);
    Candy& right = Drop(Unwanted(), 0.3f);
    driver.Wait(2.5f);
    EXPECT_EQ(shop->score, 2);
    EXPECT_FALSE(left.Host().ActiveSelf());
    EXPECT_FALSE(right.Host().ActiveSelf());
}

TEST_F(CandyShopRound, ASweetThatMissesTheMouthIsNeitherScoredNorKept) {
    // Beside the bag, level with its bottom: it never passes the mouth on its way down.
    Candy& candy = Drop(Unwanted(), 0.6f, 0.1f);
    driver.Wait(0.1f);
    EXPECT_EQ(shop->score, 0);
    EXPECT_FALSE(candy.isInBag);
    driver.Wait(2);
    EXPECT_FALSE(candy.Host().ActiveSelf()) << "the floor takes it";
    EXPECT_EQ(shop->score, 0);
}

TEST_F(CandyShopRound, TheBagFollowsTheFingerFromWhereverItWentDown) {
    const float before = BagAt().x;
    int bagX = 0, bagY = 0;
    ASSERT_TRUE(drive::OnScreen(BagAt(), bagX, bagY));
    // Far from the bag, high on the screen: only the sideways movement counts.
    Drag(200, 150, 200);
    driver.Wait(0.5f);
    int movedX = 0, movedY = 0;
    ASSERT_TRUE(drive::OnScreen(BagAt(), movedX, movedY));
    EXPECT_NEAR(movedX - bagX, 200, 12) << "the bag went as far as the finger, on the screen";
    EXPECT_NE(BagAt().x, before);
    driver.Up(0, 400, 150);
}

TEST_F(CandyShopRound, DragsOnThePauseMenuLeaveTheBagWhereItIs) {
    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(0.5f);
    ASSERT_TRUE(knickets::MasterController::Instance()->GamePaused());
    const float before = shop->candyBag->targetX;
    Drag(400, 360, 300);
    driver.Up(0, 700, 360);
    EXPECT_FLOAT_EQ(shop->candyBag->targetX, before) << "it would glide off once the menu closed";
}

TEST_F(CandyShopRound, AFishLocksTheBagAndIsSpatBackTowardsTheMiddle) {
    // Off to one side first, so that the fish flies back towards the middle.
    Drag(640, 400, -250);
    driver.Up(0, 390, 400);
    driver.Wait(0.5f);
    const engine::Vec3 bag = BagAt();
    ASSERT_GT(std::abs(bag.x), FishVomit::StraightOnThrowDistance);

    Drop(CandyGroup::Fish);
    driver.Wait(1.2f);
    ASSERT_TRUE(shop->candyBag->IsLocked());
    EXPECT_EQ(shop->score, 0) << "a fish is worth nothing";

    // While it shakes, a drag does nothing.
    Drag(640, 400, 300);
    EXPECT_FLOAT_EQ(BagAt().x, bag.x);
    driver.Up(0, 940, 400);

    driver.Wait(FishVomit::DelayThrowFishTime / 2);
    engine::Object* thrown = nullptr;
    for (const auto& fish : shop->candyBag->deadFish)
        if (fish->ActiveSelf()) thrown = fish.Get();
    ASSERT_NE(thrown, nullptr) << "a dead fish is in the air";
    const float vx = thrown->Get<engine::Rigidbody>()->Velocity().x;
    EXPECT_EQ(vx > 0, bag.x < 0) << "towards the middle";

    driver.Wait(FishVomit::ReclaimFishTime);
    EXPECT_FALSE(shop->candyBag->IsLocked());
    EXPECT_FALSE(thrown->ActiveSelf()) << "the fish is taken back";
    Drag(640, 400, 200);
    EXPECT_NE(BagAt().x, bag.x) << "free again";
    driver.Up(0, 840, 400);
}

TEST_F(CandyShopRound, NothingFallsInTheLastSecondsAndTheBagGoesHomeAtTheEnd) {
    shop->candySpawnTimeLeft = 0;
    shop->candyRespawnTime = 0.1f;
    while (shop->TimeLeft() > Spawn::StopSpawingTimeBeforeEnd) driver.Wait(0.1f);
    driver.Wait(0.2f);
    int inAir = 0;
    for (const auto& candy : shop->candyPool) inAir += candy->Host().ActiveSelf();
    const int before = inAir;
    driver.Wait(Spawn::StopSpawingTimeBeforeEnd - 0.5f);
    inAir = 0;
    for (const auto& candy : shop->candyPool) inAir += candy->Host().ActiveSelf();
    EXPECT_LE(inAir, before) << "no new candy in the last seconds";
    driver.Wait(1);
    EXPECT_FALSE(drive::RoundRunning());
    EXPECT_NEAR(shop->candyBag->targetX, 0, 1e-4) << "the bag goes back to the middle";
}

TEST_F(CandyShopRound, NoMoreCoinsFallThanTheRoundAllows) {
    shop->candySpawnTimeLeft = 0;
    shop->candyRespawnTime = 0.05f;  // a storm of candy: the coin chance comes up again and again
    const int spawnedBefore = shop->coinsSpawned;
    int coinsSeen = 0;
    bool wasFalling[8] = {};
    while (drive::RoundRunning()) {
        for (size_t i = 0; i < shop->coinPool.size(); ++i) {
            const bool falling = shop->coinPool[i]->Host().ActiveSelf();
            coinsSeen += falling && !wasFalling[i];
            wasFalling[i] = falling;
        }
        driver.Wait(1.f / 60);
    }
    EXPECT_LE(shop->coinsSpawned, shop->coinsToSpawn);
    EXPECT_EQ(shop->coinsSpawned - spawnedBefore, coinsSeen) << "every coin counted is one that fell";
    EXPECT_EQ(shop->coinsSpawned, shop->coinsToSpawn) << "with so many chances, the round's coins all come";
}

}  // namespace
