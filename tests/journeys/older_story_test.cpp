// The older credits, loading and first-steps screens, which no button of the game opens any more: laid
// over the town and opened by their own navigation buttons, by touch.
#include <gtest/gtest.h>

#include "driver.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/legacy/ui_credits_scroll.hpp"
#include "framework/legacy/ui_load_screen.hpp"
#include "framework/legacy/ui_navigation_controller.hpp"
#include "scenery/panels/older_story_screens_builder.hpp"

namespace {

// Every test starts the game anew and builds its own set of screens, so nothing a test does to the
// credits or the loading wheel carries over to the next one.
class OlderStory : public ::testing::Test {
protected:
    void SetUp() override {
        drive::Launch launch;
        launch.skipTutorial = true;
        driver_ = std::make_unique<drive::Driver>(launch);
        driver_->SetPref("askAttempts", "int", "2");  // no newsletter question over the town
        driver_->Start();
        driver_->Until("Pipwick", 30);
        driver_->Wait(1);
        // Made only after the town is up, because the root belongs to the scene that is active at
        // that moment.
        engine::Object& root = engine::SceneManager::Active().CreateRoot("OlderScreens");
        root.Add<engine::Canvas>().sortingOrder = 5;  // over the town, under the game's own panels
        root.Add<engine::RectTransform>();
        screens_ =
            std::make_unique<knickets::scenery::OlderStoryScreens>(knickets::scenery::BuildOlderStoryScreens(root));
        driver_->Wait(0.2f);
    }
    void TearDown() override {
        // Faults are counted before the game quits, and for every test of the fixture.
        EXPECT_EQ(driver_->Faults(), 0);
        driver_->Quit();
    }

    drive::Driver& Driver() { return *driver_; }
    knickets::scenery::OlderStoryScreens& Screens() { return *screens_; }

private:
    std::unique_ptr<drive::Driver> driver_;
    std::unique_ptr<knickets::scenery::OlderStoryScreens> screens_;
};

// The value grows as the words roll upwards, so "greater than before" means that the credits have
// moved on.
float TextTop(const knickets::UI_Credits_Scroll& credits) {
    return credits._text->anchoredPosition.y;
}

}  // namespace

TEST_F(OlderStory, TheCreditsWaitRollAndHoldStillUnderAFinger) {
    drive::Driver& driver = Driver();
    driver.Tap("OpenOlderCredits");
    driver.Until("CreditsView", 3);
    knickets::UI_Credits_Scroll& credits = Screens().credits;
    const float top = TextTop(credits);
    // If the text fitted its window there would be nothing to roll, and the checks below would say
    // nothing; the test stops here in that case.
    ASSERT_GT(credits.textDistanceToBottom, 0) << "the credits are longer than their window";
    driver.Wait(1);
    EXPECT_FLOAT_EQ(TextTop(credits), top) << "a moment to read the first lines";
    // Together with the first wait this makes three seconds since the starting position was read:
    // still after one, moving by the third.
    driver.Wait(2);
    EXPECT_GT(TextTop(credits), top) << "then they roll up";
    driver.Shot("/tmp/knickets-older-credits.png");

    driver.Down(0, 640, 400);  // a finger on the words holds them
    driver.Wait(0.1f);
    driver.Up(0, 640, 400);
    // Read after the finger has gone. The hold outlasts the touch: the text must stand still for
    // another second and be moving again by 2.5 seconds.
    const float held = TextTop(credits);
    EXPECT_FALSE(credits.isScrolling);
    driver.Wait(1);
    EXPECT_FLOAT_EQ(TextTop(credits), held);
    driver.Wait(1.5f);
    EXPECT_GT(TextTop(credits), held) << "and roll on from there";
    // Long enough for the rest of the roll. Coverage of 1 means the whole way is done, and the
    // text must rest exactly at its destination without running past it.
    driver.Wait(12);
    EXPECT_FLOAT_EQ(credits.coverage, 1);
    EXPECT_FLOAT_EQ(TextTop(credits), credits.dest.y) << "they stop at their end";
}

TEST_F(OlderStory, TheLoadingScreenSpinsAndTheBubbleLeadsToIt) {
    drive::Driver& driver = Driver();
    driver.Tap("OpenOlderTutorial");
    driver.Until("OlderTutorialNext", 3);
    knickets::UI_Tutorial_Screen& tutorial = Screens().tutorial;
    EXPECT_TRUE(tutorial._speechBubble->ActiveSelf()) << "the bubble speaks";
    EXPECT_EQ(tutorial._speechBubbleText->richText->text, "Let's go to Main Street. Tap it!");
    driver.Wait(0.3f);
    driver.Shot("/tmp/knickets-older-tutorial.png");

    engine::Time::SetScale(0);  // the bubble's next button waits in game time
    driver.Tap("OlderTutorialNext");
    // The driver's wait still passes with the scale at 0, while the button's own delay makes no
    // progress.
    driver.Wait(1);
    EXPECT_TRUE(tutorial.Host().ActiveSelf()) << "not while the game stands still";
    // No second tap follows: the one made while time stood still must now finish by itself within
    // half a second.
    engine::Time::SetScale(1);
    driver.Wait(0.5f);
    knickets::UI_Load_Screen& loading = Screens().loading;
    EXPECT_FALSE(tutorial.Host().ActiveSelf());
    EXPECT_TRUE(loading.Host().ActiveSelf()) << "the next button switches to the loading screen";

    loading.SetMessage("LoadingPopup/Message/Generic");
    driver.Wait(0.5f);
    EXPECT_EQ(loading.loadingMessage->richText->text, "Loading...");
    auto* wheel = loading.spinner->Get<engine::Animator>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->IsInState("Spinning"));
    // Any change of the angle counts as turning; neither speed nor direction is checked.
    const float angle = loading.spinner->transform.LocalEuler().z;
    driver.Wait(0.3f);
    EXPECT_NE(loading.spinner->transform.LocalEuler().z, angle) << "the wheel turns";
    driver.Shot("/tmp/knickets-older-loading.png");
    loading.StopAnimation();
    // The angle is taken straight after the stop, with no frame between, so a wheel that ran on
    // even a little would show a difference.
    const float stopped = loading.spinner->transform.LocalEuler().z;
    driver.Wait(0.3f);
    EXPECT_FLOAT_EQ(loading.spinner->transform.LocalEuler().z, stopped);
    loading.SetMessage("");
    EXPECT_EQ(loading.loadingMessage->richText->text, "");

    // The screen around the bubble is already switched off, so the check reads the bubble's own
    // switch, not whether it can be seen.
    tutorial.HideSpeech();
    EXPECT_FALSE(tutorial._speechBubble->ActiveSelf());
}
