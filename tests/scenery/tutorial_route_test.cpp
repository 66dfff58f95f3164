// The first-run route as a new player walks it, with a stand-in town and street that pan when asked:
// Pippa's welcome, the pan to Main Street and the hand on its marker, the street's pan to the candy
// shop, her words there, and the hand on the shop, ready for the first round.
#include <stdlib.h>

#include <filesystem>

#include "engine/anim/tweens.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/localization/localize.hpp"
#include "framework/panels/panel_fixture.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"
#include "progression/tutorial/tutorial_hand_hub.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "progression/tutorial/tutorial_world.hpp"
#include "scenery/places/tutorial_route.hpp"

using namespace knickets;

namespace {

/// The town and the street in one: each pan is remembered and arrives when the test says.
class StandInPlaces : public engine::Tracked, public TutorialWorld {
public:
    // Places in the order they were asked for. Tests compare the whole list, so a pan too many
    // fails as surely as one missing.
    std::vector<Scenes> pans;
    // Holds one pending arrival; a new pan replaces it, so a test calls Arrive before it expects
    // the next.
    std::function<void()> arrive;
    engine::Object* marker = nullptr;
    engine::Object* shop = nullptr;
    bool PanToStreet(Scenes street, std::function<void()> onArrival) override { return Pan(street, onArrival); }
    bool PanToGame(Scenes game, std::function<void()> onArrival) override { return Pan(game, onArrival); }
    // The argument is ignored: whichever street or game is asked for, the answer is the object the
    // test has set. A test about another shop has to replace shop itself.
    engine::Object* StreetLocation(Scenes) override { return marker; }
    engine::Object* ShopForGame(Scenes) override { return shop; }
    bool MoveToLastPlayedGame() override { return true; }
    void DisableCameraPanning(bool) override {}
    // The callback is moved out and the slot cleared before it runs, because it may ask for
    // another pan and so fill arrive again; clearing afterwards would lose that one. With nothing
    // pending this does nothing.
    void Arrive() {
        auto done = std::move(arrive);
        arrive = nullptr;
        if (done) done();
    }

private:
    bool Pan(Scenes to, std::function<void()> onArrival) {
        pans.push_back(to);
        arrive = std::move(onArrival);
        return true;
    }
};

class TutorialRouteTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        engine::Tweens::Install();
        char pattern[] = "/tmp/knickets-route-XXXXXX";
        folder = mkdtemp(pattern);
        ASSERT_TRUE(engine::Preferences::Open(folder));
        bubble = &MakePanel<SpeechBubblePanel>("SpeechBubblePanel", PanelShowType::Modal);
        // Holds a term and not finished words, so tests compare keys and do not depend on a
        // translation.
        bubble->message = Box(bubble->Host(), "Message", {0, 0}, {600, 200}).Host().Add<Localize>();
        Reload();
        places.marker = &Box(canvas->Host(), "MainStreet", {0, 0}, {100, 100}).Host();
        places.shop = &Box(canvas->Host(), "CandyShop", {0, 0}, {100, 100}).Host();
        // The places are provided before the tutorial manager exists, with marker and shop already
        // set, so that the route has a world to ask from its first step.
        TutorialWorld::Provide(places);
        engine::Object& services = Root("Services");
        tutorial = &services.Add<TutorialManager>();
        scenery::BuildTutorialRoute(*tutorial);
        hand = &Box(canvas->Host(), "Hand", {0, 0}, {100, 100}).Host().Add<TutorialHandHub>();
        tutorial->tutorialHandHub = *hand;
        RunFrames(1);
    }
    void TearDown() override {
        // Withdrawn first, so that places is no longer on offer while the scene is taken down.
        TutorialWorld::Withdraw();
        PanelTest::TearDown();
        engine::Preferences::Close();
        std::filesystem::remove_all(folder);
    }

    // A closed bubble reads as an empty string whatever term it still holds, so comparing with ""
    // checks that nothing is being said.
    std::string Shown() const { return bubble->Host().ActiveSelf() ? bubble->message->Term() : ""; }
    // Closes the panel directly, with no touch involved. The two frames give the tutorial time to
    // move on to its next message or step.
    void Tap() {
        bubble->Close();
        RunFrames(2);
    }

    std::string folder;
    StandInPlaces places;
    SpeechBubblePanel* bubble = nullptr;
    TutorialManager* tutorial = nullptr;
    TutorialHandHub* hand = nullptr;
};

TEST_F(TutorialRouteTest, ANewPlayerIsLedFromTheTownToTheCandyShopsDoor) {
    ASSERT_EQ(static_cast<int>(tutorial->tutorialStates.size()), scenery::TUTORIAL_ROUTE_LENGTH);
    tutorial->ResumeTutorialOnLaunch();
    tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnReturnToOverworld);
    RunFrames(1);
    EXPECT_EQ(Shown(), "TutorialText/NewUser/Text1");
    Tap();
    EXPECT_EQ(Shown(), "TutorialText/NewUser/Text2");
    Tap();

    ASSERT_EQ(places.pans, std::vector<Scenes>{Scenes::MainStreet});
    places.Arrive();
    // Forty frames, against one for a bubble, as the hand takes a while to appear or go.
    RunFrames(40);
    EXPECT_TRUE(hand->IsShown()) << "the hand is on Main Street's marker";
    EXPECT_EQ(tutorial->CurrentStateIndex(), 4);

    tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnReturnToStreet);  // the street has opened
    ASSERT_EQ(places.pans, (std::vector<Scenes>{Scenes::MainStreet, Scenes::CandyShop}));
    places.Arrive();
    RunFrames(1);
    EXPECT_EQ(Shown(), "TutorialText/NewUser/Text3");
    Tap();
    Tap();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(tutorial->CurrentStateIndex(), 8) << "waiting for the first round";
    EXPECT_TRUE(tutorial->IsTutorialActive());
    // The milestone has not moved although the state is now 8: it is kept apart from the index,
    // and it is where a restart would resume.
    EXPECT_EQ(tutorial->CurrentMilestone(), "StartTutorial");
}

TEST_F(TutorialRouteTest, TheShopToOpenIsPointedAtUntilItHasBeenBought) {
    // A build with the shop's game in it: the route then leads through its unlock.
    engine::SceneManager::Register(SceneName(Scenes::Glazelle), [](engine::Scene&) {});
    // SetUp built the route before this game was registered, so it is built again to take in the
    // unlock steps.
    scenery::BuildTutorialRoute(*tutorial);
    places.shop = &Box(canvas->Host(), "Glazelle", {0, 0}, {100, 100}).Host();
    tutorial->Initialise();
    // Jumps straight to the step under test, without playing through the twelve states before it.
    tutorial->SetTutorialState(*tutorial->tutorialStates[12]);  // just after the first quest's claim
    RunFrames(1);
    ASSERT_EQ(places.pans, std::vector<Scenes>{Scenes::Glazelle}) << "the street's camera goes to the shop";
    places.Arrive();
    RunFrames(1);
    EXPECT_EQ(Shown(), "TutorialText/NewUser/Text9");
    Tap();
    Tap();
    RunFrames(40);
    EXPECT_TRUE(hand->IsShown()) << "the hand on the shop";

    tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnUnlockPanelOpened);
    RunFrames(40);
    EXPECT_FALSE(hand->IsShown()) << "the unlock panel is open";
    // The same closing trigger leads two ways. With no claim before it, the tutorial is back at
    // state 14, pointing at the shop; after OnUnlockClaimed, as below, it stands at 15.
    tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnUnlockPanelClosed);  // closed without buying
    RunFrames(40);
    EXPECT_TRUE(hand->IsShown()) << "back to pointing at the shop";
    EXPECT_EQ(tutorial->CurrentStateIndex(), 14);

    tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnUnlockPanelOpened);
    tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnUnlockClaimed);
    tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnUnlockPanelClosed);
    EXPECT_EQ(tutorial->CurrentStateIndex(), 15) << "bought: on to playing it";
    EXPECT_EQ(tutorial->CurrentMilestone(), "UnlockedShop") << "a restart comes back after the purchase";
    tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnReturnToStreet);
    EXPECT_EQ(tutorial->CurrentStateIndex(), 16) << "back from its game";
}

}  // namespace
