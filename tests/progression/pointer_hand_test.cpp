// The minigame's pointing hand: it grows in, presses with a sparkle a moment later, and a hide stops
// whatever it was showing and tells whoever waits once it has shrunk.
#include "progression/tutorial/tutorial_hand.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/scene/object.hpp"
#include "engine_fixture.hpp"

using namespace knickets;

namespace {

class PointerHandTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Tweens::Install();
        engine::Object& root = Root("Hand");
        sparkle = &root.AddChild("Sparkle");
        hand = &root.Add<TutorialHand>();
        hand->particles = *sparkle;
        RunFrames(1);
    }
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60) + 1); }

    TutorialHand* hand = nullptr;
    engine::Object* sparkle = nullptr;
};

TEST_F(PointerHandTest, ATapShowsPressesAndHidesWithTheSparkleOnlyWhilePressed) {
    EXPECT_FALSE(hand->IsShown());
    EXPECT_FALSE(sparkle->ActiveSelf());
    int done = 0;
    hand->AnimationCompleted([&] { ++done; });
    hand->ClickFinger({1, 2, 0});
    RunSeconds(1.1f);
    EXPECT_TRUE(hand->IsShown());
    EXPECT_TRUE(hand->IsPressed());
    EXPECT_FALSE(sparkle->ActiveSelf()) << "the sparkle comes a moment after the press";
    RunSeconds(0.35f);
    EXPECT_TRUE(sparkle->ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(hand->IsPressed());
    EXPECT_FALSE(sparkle->ActiveSelf());
    RunSeconds(2.0f);
    EXPECT_FALSE(hand->IsShown());
    EXPECT_EQ(done, 1);
}

TEST_F(PointerHandTest, AHideStopsADragHalfWayAndTheWaitingCallbackRunsWhenItHasShrunk) {
    int done = 0;
    hand->AnimationCompleted([&] { ++done; });
    hand->DragHandBetweenPoints({0, 0, 0}, {5, 0, 0}, 2.0f);
    RunSeconds(1.0f);
    ASSERT_TRUE(hand->IsPressed());
    hand->HideThenComplete();
    RunSeconds(0.3f);
    EXPECT_EQ(done, 0) << "still shrinking";
    RunSeconds(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(hand->IsShown());
    RunSeconds(3.0f);
    EXPECT_EQ(done, 1) << "the drag it was showing does not come back to finish";

    hand->Show({0, 0, 0});
    RunSeconds(0.7f);
    hand->InstantHide();
    EXPECT_FALSE(hand->IsShown());
}

}  // namespace
