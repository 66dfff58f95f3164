// The tutorial as a new player meets it: the launch, the narrator's bubbles one tap at a time, steps
// that wait for the game to say something happened, and a restart part way through.
#include "progression/tutorial/tutorial_manager.hpp"

#include <stdlib.h>

#include <filesystem>

#include "engine/input/input.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/localization/localize.hpp"
#include "framework/panels/panel_fixture.hpp"
#include "progression/tutorial/in_game_message.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"
#include "progression/tutorial/tutorial_states.hpp"
#include "progression/tutorial/tutorial_world.hpp"

using namespace knickets;
using Trigger = TutorialStateTriggers;

namespace {

class TutorialTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        char pattern[] = "/tmp/knickets-tutorial-XXXXXX";
        folder = mkdtemp(pattern);
        ASSERT_TRUE(engine::Preferences::Open(folder));
        bubble = &MakePanel<SpeechBubblePanel>("SpeechBubblePanel", PanelShowType::Modal);
        bubble->message = Box(bubble->Host(), "Message", {0, 0}, {600, 200}).Host().Add<Localize>();
        Animate(*bubble);  // a real hide takes a moment, as on screen
        Reload();
    }
    void TearDown() override {
        PanelTest::TearDown();
        engine::Preferences::Close();
        std::filesystem::remove_all(folder);
    }

    /// Start, a two-line welcome, a wait for the street, a line there (a milestone), the unused steps
    /// of the short route, and the end.
    TutorialManager& MakeTutorial(bool bubblesInARow = false) {
        tutorialObject = &Root("Tutorial");
        auto& tutorial = tutorialObject->Add<TutorialManager>();
        auto add = [&](auto step) -> auto& {
            auto& ref = *step;
            tutorial.tutorialStates.push_back(std::move(step));
            return ref;
        };
        add(std::make_unique<TutorialStateStartTutorial>());
        add(std::make_unique<TutorialStateSplitDialogue>()).messageTerms = {"Welcome/One", "Welcome/Two"};
        if (bubblesInARow) add(std::make_unique<TutorialStateSplitDialogue>()).messageTerms = {"Welcome/Three"};
        add(std::make_unique<TutorialStateWaitForTrigger>()).waitForTrigger = Trigger::OnReturnToStreet;
        auto& street = add(std::make_unique<TutorialStateSplitDialogue>());
        street.messageTerms = {"Street/One"};
        street.milestone = "Street";
        const int shortEnd = static_cast<int>(tutorial.tutorialStates.size());
        for (int i = 0; i < 3; ++i) add(std::make_unique<TutorialStateCafePan>());
        add(std::make_unique<TutorialStateCompleteTutorial>());
        tutorial.ShorterTutorialEndStateIndex = shortEnd;
        RunFrames(1);
        return tutorial;
    }

    std::string Shown() const {
        if (!bubble->Host().ActiveSelf()) return "";
        return bubble->message->Term();
    }
    void Tap() {
        bubble->Close();
        RunFrames(30);  // past the hide
    }

    std::string folder;
    SpeechBubblePanel* bubble = nullptr;
    engine::Object* tutorialObject = nullptr;
};

TEST_F(TutorialTest, ANewPlayerIsWelcomedOneLineAtATimeAndLedOnWhenTheStreetOpens) {
    TutorialManager& tutorial = MakeTutorial();
    EXPECT_FALSE(tutorial.IsTutorialComplete());
    EXPECT_TRUE(tutorial.ResumeTutorialOnLaunch());
    RunFrames(1);
    EXPECT_TRUE(tutorial.IsTutorialActive());
    EXPECT_EQ(tutorial.CurrentStateIndex(), 1) << "the start step moves on at once";
    EXPECT_EQ(Shown(), "Welcome/One");

    Tap();
    EXPECT_EQ(Shown(), "Welcome/Two");
    Tap();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(tutorial.CurrentStateIndex(), 2);

    tutorial.TriggerTutorialStateUpdate(Trigger::OnGameEntered);
    EXPECT_EQ(tutorial.CurrentStateIndex(), 2) << "only the street moves this step on";
    tutorial.TriggerTutorialStateUpdate(Trigger::OnReturnToStreet);
    RunFrames(1);
    EXPECT_EQ(Shown(), "Street/One");

    Tap();
    EXPECT_TRUE(tutorial.IsTutorialComplete()) << "the short route skips its unused steps and ends";
    EXPECT_FALSE(tutorial.IsTutorialActive());
    EXPECT_EQ(tutorial.CurrentMilestone(), "CompleteTutorial");
    EXPECT_TRUE(tutorial.showAds);
}

TEST_F(TutorialTest, TwoBubblesInARowBothShowAndTheRouteGoesOn) {
    TutorialManager& tutorial = MakeTutorial(true);
    tutorial.ResumeTutorialOnLaunch();
    RunFrames(1);
    Tap();
    Tap();  // the last welcome line; the next step's bubble is asked for while this one hides
    EXPECT_EQ(Shown(), "Welcome/Three");
    Tap();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(tutorial.CurrentStateIndex(), 3) << "waiting for the street, not stuck on a bubble";
}

TEST_F(TutorialTest, TheBubblesCallbackCanStartTheNextBubbleWithItsOwnCallback) {
    std::vector<std::string> done;
    bubble->ShowMultipleMessages({"A", "B"}, RendererCharacter::Pippa, [&] {
        done.push_back("first");
        bubble->ShowSingleMessage("C", RendererCharacter::Pippa, [&] { done.push_back("second"); });
    });
    RunFrames(1);
    Tap();
    Tap();
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    EXPECT_EQ(Shown(), "C");
    bubble->Close();
    bubble->Close();  // a second tap while it hides changes nothing
    RunFrames(30);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Shown(), "");

    bool ranAtOnce = false;
    bubble->ShowMultipleMessages({}, RendererCharacter::Pippa, [&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
    RunFrames(1);
    EXPECT_EQ(Shown(), "");
}

TEST_F(TutorialTest, ARestartResumesAfterTheLastMilestone) {
    {
        TutorialManager& tutorial = MakeTutorial();
        tutorial.ResumeTutorialOnLaunch();
        RunFrames(1);
        Tap();
        Tap();
        ASSERT_EQ(tutorial.CurrentStateIndex(), 2);  // quit while waiting for the street
        engine::Destroy(*tutorialObject);
        RunFrames(1);
    }
    TutorialManager& again = MakeTutorial();
    EXPECT_TRUE(again.IsTutorialActive());
    again.ResumeTutorialOnLaunch();
    RunFrames(1);
    EXPECT_EQ(again.CurrentStateIndex(), 1) << "back to the step after the start";
    EXPECT_EQ(Shown(), "Welcome/One");
}

/// A town that pans when asked and arrives when the test says so.
class FakeTown : public engine::Tracked, public TutorialWorld {
public:
    int pans = 0;
    std::function<void()> arrive;
    bool PanToStreet(Scenes, std::function<void()> onArrival) override {
        ++pans;
        arrive = std::move(onArrival);
        return true;
    }
    engine::Object* StreetLocation(Scenes) override { return nullptr; }
    bool PanToGame(Scenes, std::function<void()>) override { return false; }
    engine::Object* ShopForGame(Scenes) override { return nullptr; }
    bool MoveToLastPlayedGame() override { return false; }
    void DisableCameraPanning(bool) override {}
};

TEST_F(TutorialTest, AStreetPanAskedTwiceOnLaunchPansOnceAndMovesOnOneStep) {
    FakeTown town;
    TutorialWorld::Provide(town);
    tutorialObject = &Root("Tutorial");
    auto& tutorial = tutorialObject->Add<TutorialManager>();
    tutorial.tutorialStates.push_back(std::make_unique<TutorialStateStartTutorial>());
    auto pan = std::make_unique<TutorialStatePanToStreetOnOverworld>();
    pan->street = Scenes::MainStreet;
    tutorial.tutorialStates.push_back(std::move(pan));
    auto wait = std::make_unique<TutorialStateWaitForTrigger>();
    wait->waitForTrigger = Trigger::OnQuestClaimed;
    tutorial.tutorialStates.push_back(std::move(wait));
    tutorial.tutorialStates.push_back(std::make_unique<TutorialStateCompleteTutorial>());
    tutorial.ShorterTutorialEndStateIndex = 3;
    RunFrames(1);

    tutorial.ResumeTutorialOnLaunch();                                  // enters the pan step, which pans on its way in
    tutorial.TriggerTutorialStateUpdate(Trigger::OnReturnToOverworld);  // the town's own start says it is back
    EXPECT_EQ(town.pans, 1) << "a second pan would arrive twice and skip a step";
    ASSERT_TRUE(town.arrive);
    town.arrive();
    EXPECT_EQ(tutorial.CurrentStateIndex(), 2) << "one arrival, one step";

    // After it has arrived, a later return to the town pans no more.
    tutorial.TriggerTutorialStateUpdate(Trigger::OnReturnToOverworld);
    EXPECT_EQ(town.pans, 1);
    TutorialWorld::Withdraw();
}

}  // namespace

namespace {

class InGameMessageTest : public PanelTest {};

TEST_F(InGameMessageTest, TheTapThatOpensTheMessageDoesNotCloseItButTheNextOneDoes) {
    engine::Object& host = Root("Message");
    auto& message = host.Add<InGameMessage>();
    int closed = 0;
    message.onCompleteCallback = [&] { ++closed; };
    engine::Input::FingerDown(0, {100, 100});
    RunFrames(1);
    engine::Input::FingerUp(0, {100, 100});
    RunFrames(2);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(host.ActiveSelf());

    RunFrames(40);  // past its half second
    engine::Input::FingerDown(0, {100, 100});
    RunFrames(1);
    engine::Input::FingerUp(0, {100, 100});
    RunFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(host.ActiveSelf());
}

}  // namespace
