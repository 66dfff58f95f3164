// Touches, keys and tilt as game code reads them, frame by frame.
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

using namespace engine;

// Feeds raw finger, key, text, wheel and tilt events to Input and checks what a reader sees in the
// frames that follow. Finger, key, text and wheel events wait until RunFrames moves on a frame, so
// the tests alternate between feeding and running; a tilt is read back at once. A press and its
// release fed together are spread over two frames, so that code polling once a frame misses
// neither. Input is static state shared by all tests, which is why the fixture resets it before
// each one.
class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Input::Install();
    }
    // A finger that is not listed fails the test but does not stop it, so the caller's own
    // comparison still runs and reports as well.
    static TouchPhase PhaseOf(int finger) {
        Touch t;
        EXPECT_TRUE(Input::GetTouch(finger, t)) << "finger " << finger << " is not listed";
        return t.phase;
    }
};

TEST_F(InputTest, PressMoveAndLiftGoThroughThePhasesAndTheLiftedFingerStaysOneFrame) {
    Input::FingerDown(0, {10, 20});
    RunFrames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_TRUE(Input::PointerPressed());
    RunFrames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
    Input::FingerMove(0, {15, 28});
    RunFrames(1);
    Touch t;
    ASSERT_TRUE(Input::GetTouch(0, t));
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, (Vec2{5, 8}));
    Input::FingerMove(0, {15, 28});
    RunFrames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary) << "a move to the same place is no move";
    Input::FingerUp(0, {15, 28});
    RunFrames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FALSE(Input::PointerDown());
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::PointerPosition(), (Vec2{15, 28})) << "the mouse is still where it was let go";
}

TEST_F(InputTest, PressAndReleaseFedWithinOneFrameBecomeTwoFrames) {
    Input::FingerDown(0, {5, 5});
    Input::FingerUp(0, {5, 5});
    // Three events are now waiting for one finger. They come out one phase per frame: Began,
    // Ended, then Began again at the new place.
    Input::FingerDown(0, {7, 7});  // and a second tap right after
    RunFrames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    Touch t;
    Input::GetTouch(0, t);
    EXPECT_EQ(t.position, (Vec2{7, 7}));
    EXPECT_EQ(t.tapCount, 2) << "a quick second tap nearby is a double tap";
}

TEST_F(InputTest, SlowOrDistantSecondTapStartsCountingAgain) {
    Input::FingerDown(0, {5, 5});
    Input::FingerUp(0, {5, 5});
    // Sixty frames pass between the taps, so time alone must restart the count: the second tap
    // lands on the very same spot.
    RunFrames(60);
    Input::FingerDown(0, {5, 5});
    RunFrames(1);
    Touch t;
    Input::GetTouch(0, t);
    EXPECT_EQ(t.tapCount, 1);
    Input::FingerUp(0, {5, 5});
    // This tap follows at once but 295 units to the right, so here distance alone must restart the
    // count.
    Input::FingerDown(0, {300, 5});
    // The waiting events need two frames, one for Ended and one for Began; in the third the finger
    // is still held and therefore still listed.
    RunFrames(3);
    Input::GetTouch(0, t);
    EXPECT_EQ(t.tapCount, 1);
}

TEST_F(InputTest, KeysArePressedForOneFrameAndReadingDoesNotConsume) {
    Input::KeyDown(Key::Escape);
    Input::KeyUp(Key::Escape);
    RunFrames(1);
    // Only Escape was fed, yet Back reads as pressed too: both names answer to the same key.
    EXPECT_TRUE(Input::KeyPressed(Key::Back));
    EXPECT_TRUE(Input::KeyPressed(Key::Escape)) << "a second reader sees it too";
    EXPECT_TRUE(Input::KeyHeld(Key::Escape));
    EXPECT_FALSE(Input::KeyReleased(Key::Escape)) << "the release waits for the next frame";
    RunFrames(1);
    EXPECT_FALSE(Input::KeyPressed(Key::Escape));
    EXPECT_TRUE(Input::KeyReleased(Key::Escape));
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
}

TEST_F(InputTest, TypedTextAndWheelLastOneFrame) {
    Input::Type("ab");
    Input::Type("c");
    Input::Wheel({0, 2});
    RunFrames(1);
    EXPECT_EQ(Input::TypedText(), "abc");
    EXPECT_EQ(Input::ScrollDelta(), (Vec2{0, 2}));
    RunFrames(1);
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_EQ(Input::ScrollDelta(), (Vec2{0}));
}

TEST_F(InputTest, AxisAndTiltFollowTheArrowsUntilASensorSpeaks) {
    Input::KeyDown(Key::Left);
    RunFrames(1);
    EXPECT_EQ(Input::HorizontalAxis(), -1);
    EXPECT_EQ(Input::Acceleration().x, -1);
    Input::KeyDown(Key::D);
    RunFrames(1);
    EXPECT_EQ(Input::HorizontalAxis(), 0) << "left and right together cancel";
    // The value replaces the arrows, both of which are still held, and no frame has to run before
    // it can be read.
    Input::SetTilt(0.25f);
    EXPECT_FLOAT_EQ(Input::Acceleration().x, 0.25f);
    // A reading beyond the range is cut to its end, so 3 comes back as 1.
    Input::SetTilt(3);
    EXPECT_FLOAT_EQ(Input::Acceleration().x, 1);
}

TEST_F(InputTest, HoldingCtrlMirrorsThePointerAsASecondFinger) {
    Input::FingerMove(0, {100, 100});  // the mouse hovers where Ctrl goes down
    RunFrames(1);
    Input::KeyDown(Key::LeftCtrl);
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0) << "no finger until the button goes down";
    Input::FingerDown(0, {120, 90});
    RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    Touch second;
    ASSERT_TRUE(Input::GetTouch(1, second));
    // The mirror point is where the pointer stood when Ctrl went down, (100, 100), so each
    // coordinate is 2 * 100 minus the real one: 200 - 120 = 80 and 200 - 90 = 110.
    EXPECT_EQ(second.position, (Vec2{80, 110}));
    EXPECT_EQ(second.phase, TouchPhase::Began);
    Input::FingerMove(0, {130, 100});
    RunFrames(1);
    Input::GetTouch(1, second);
    EXPECT_EQ(second.position, (Vec2{70, 100}));
    EXPECT_EQ(second.phase, TouchPhase::Moved);
    Input::KeyUp(Key::LeftCtrl);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Ended) << "letting go of Ctrl lifts the mirrored finger";
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, CancelledFingerEndsWithoutARelease) {
    Input::FingerDown(3, {1, 1});
    RunFrames(1);
    Input::FingerCancel(3);
    RunFrames(1);
    // A cancelled finger is listed for one last frame like a lifted one, but its phase tells the
    // reader that this was no finished tap.
    EXPECT_EQ(PhaseOf(3), TouchPhase::Canceled);
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, KeyNamesReadLikeTheKeys) {
    // Names match whatever their case, as "back" and "Z" show, and a name that fits no key gives
    // Key::Unknown instead of failing.
    const std::pair<const char*, Key> table[] = {
        {"Escape", Key::Escape}, {"back", Key::Back},          {"a", Key::A},           {"Z", Key::Z},
        {"5", Key::Num5},        {"left ctrl", Key::LeftCtrl}, {"Return", Key::Return}, {"nonsense", Key::Unknown},
    };
    for (const auto& [name, key] : table) EXPECT_EQ(Input::KeyFromName(name), key) << name;
}
