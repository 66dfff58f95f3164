// A timed event as the child meets it around the town, against the local backend: the host introduces
// it once and the quests open on its page; the HUD's event button counts down and leads there; the
// event's quest has its marker on the map; the event street has its own givers and coin carriers.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/profile/player_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "event_fixture.hpp"
#include "framework/panels/panel_manager.hpp"
#include "hub/event_street/event_street_segment.hpp"
#include "hub/event_street/hub_event_controller.hpp"
#include "hub/streets/camera_pan.hpp"
#include "hub/streets/hub_interactable_knicket.hpp"
#include "hub/town/hub_interactable_overworld.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_holder_overworld.hpp"
#include "progression/quests/quest_holder_street.hpp"
#include "progression/quests/quest_panel.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/quests/quest_sub_panel.hpp"

namespace {

using namespace event_journey;
using knickets::Scenes;

constexpr const char* FAR_FUTURE = "2099-01-01T00:00:00Z";
constexpr double TEN_DAYS = 240;  // hours

class EventArrival : public EventJourney {
protected:
    drive::Look Look() { return driver->LookNow(); }
    bool Says(const std::string& words) { return Look().Says(words); }
    bool WaitFor(const std::string& panel, float seconds = 5) {
        for (float waited = 0; waited < seconds && !Shows(panel); waited += 0.1f) driver->Wait(0.1f);
        return Shows(panel);
    }
    template <class Page>
    bool QuestsOpenOn() {
        Page* page = Quests().GetPanel<Page>();
        return Quests().isBeingPresented && page && page->Host().ActiveInHierarchy();
    }
    knickets::QuestSlot& EventSlot() { return *knickets::QuestController::Instance()->GetEventSlot(); }
};

TEST_F(EventArrival, TheHostIntroducesTheEventOnceAndItsButtonLeadsToItsPage) {
    Launch(ServeEvents(Json::array({Event(7, 14, FAR_FUTURE, TEN_DAYS)})), {}, true);
    ASSERT_TRUE(WaitFor("SpeechBubblePanel")) << "the event is introduced on arrival";
    EXPECT_TRUE(Says("Snow has come to Pipwick!"));
    driver->Wait(0.5f);
    driver->Shot(ShotPath("event-intro.png"));
    EXPECT_EQ(driver->Pref("ShownEventIntro"), "1");
    // Three messages, a tap each.
    for (int tap = 0; tap < 3; ++tap) {
        driver->Tap("SpeechBubblePanel");
        driver->Wait(0.8f);
    }
    driver->Wait(1);
    ASSERT_TRUE(QuestsOpenOn<knickets::EventSubPanel>()) << "the introduction ends on the event's page";
    driver->Shot(ShotPath("event-intro-page.png"));
    driver->Tap("Close");
    driver->Wait(1);

    // The HUD's button counts down the event's days and opens the same page.
    ASSERT_TRUE(Tappable("EventButton"));
    EXPECT_TRUE(Says("9d 23h")) << "ten days less the start's minutes";
    driver->Shot(ShotPath("hud-event-button.png"));
    driver->Tap("EventButton");
    driver->Wait(1);
    EXPECT_TRUE(QuestsOpenOn<knickets::EventSubPanel>());
    driver->Tap("Close");
    driver->Wait(1);
    // The quests button still opens the quests, whichever page was open last.
    driver->Tap("QuestsButton");
    driver->Wait(1);
    EXPECT_TRUE(QuestsOpenOn<knickets::QuestSubPanel>());
    driver->Tap("Close");
    driver->Wait(1);

    // The introduction is said once: the next start goes straight on.
    Launch(ServeEvents(Json::array({Event(7, 14, FAR_FUTURE, TEN_DAYS)})), {}, true);
    driver->Wait(2);
    EXPECT_FALSE(Shows("SpeechBubblePanel"));
    EXPECT_TRUE(Tappable("EventButton"));
}

TEST_F(EventArrival, WithoutARunningEventThereIsNoButtonAndNoIntroduction) {
    const struct {
        const char* what;
        Json events;
        bool backend;
    } cases[] = {
        {"no backend", Json::array(), false},
        {"no event", Json::array(), true},
        {"an event long over", Json::array({Event(3, 14, FAR_FUTURE, -48)}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Launch(c.backend ? ServeEvents(c.events) : std::string(), {}, true);
        driver->Wait(2);
        EXPECT_FALSE(Tappable("EventButton"));
        EXPECT_FALSE(Says("Snow has come to Pipwick!"));
        EXPECT_EQ(driver->Pref("ShownEventIntro"), std::nullopt);
        driver->Quit();
        driver.reset();
        StopPeer();
    }
}

TEST_F(EventArrival, TheEventsQuestHasItsMarkerOnTheMapWhileTheEventRuns) {
    // At level 2 the day's event quest is for the candy shop, on Main Street.
    Launch(ServeEvents(Json::array({Event(7, 14, FAR_FUTURE, TEN_DAYS)})), {{{"7_EVENT_LEVEL", "int", "2"}}});
    ASSERT_NE(EventSlot().Quest(), nullptr);
    ASSERT_EQ(EventSlot().Quest()->scenes, Scenes::CandyShop);
    auto* marker = dynamic_cast<knickets::QuestHolderOverworld*>(Events().EventQuestHolder.Get());
    ASSERT_NE(marker, nullptr) << "the marker that shows the event's quest is the event's";
    EXPECT_EQ(marker->GetQuestSlot(), &EventSlot());
    EXPECT_EQ(marker->Host().GetInParent<knickets::HubInteractableOverworld>()->Street(), Scenes::MainStreet);
    EXPECT_TRUE(marker->look->ActiveInHierarchy());
    driver->Shot(ShotPath("event-marker.png"));

    // The event gone from the backend, no marker shows its quest.
    Launch(ServeEvents(Json::array()), {{{"7_EVENT_LEVEL", "int", "2"}}});
    for (auto* holder : engine::FindObjectsOfType<knickets::QuestHolderOverworld>()) {
        if (holder->GetQuestSlot() != &EventSlot()) continue;
        EXPECT_FALSE(holder->look->ActiveInHierarchy());
    }
}

TEST_F(EventArrival, TheEventStreetHasTheGiverOfItsGamesQuestAndCoinCarriers) {
    Launch(ServeEvents(Json::array({Event(7, 14, FAR_FUTURE, TEN_DAYS)})));
    // A quest for the winter stretch's own game, as an event for that game would bring.
    static const knickets::QuestsData golf{.description = "Festive golf",
                                           .objectiveType = knickets::ObjectiveType::Common_PlayGame,
                                           .scenes = Scenes::MiniGolf,
                                           .objectiveCategory = knickets::ObjectiveCategory::Event,
                                           .tiers = {2, 2},
                                           .gemReward = 5};
    EventSlot().Begin(golf, 2, Events().character, engine::DateTime::Now());

    const int before = knickets::PlayerController::Instance()->TotalCoins();
    bool carrierPaid = false;
    for (int visit = 0; visit < 8 && !carrierPaid; ++visit) {
        SCOPED_TRACE(visit);
        driver->Goto("EventStreet");
        driver->Wait(1.5f);
        // The giver stands among the stretch of its game, with its bubble over it.
        std::vector<knickets::QuestHolderStreet*> givers;
        for (auto* holder : engine::FindObjectsOfType<knickets::QuestHolderStreet>())
            if (holder->GetQuestSlot() == &EventSlot()) givers.push_back(holder);
        ASSERT_EQ(givers.size(), 1u);
        engine::Object* figure = givers[0]->knicket.Get();
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->Parent(), nullptr);
        EXPECT_EQ(figure->Parent()->Parent()->Get<knickets::EventStreetSegment>()->SegmentName(), Scenes::MiniGolf);
        EXPECT_TRUE(givers[0]->look->ActiveInHierarchy());
        if (visit == 0) {
            // Over at the golf stretch the giver opens its quest by touch.
            knickets::HubController::Instance()->cameraPanner->PanToPosition(figure->transform.Position(), {});
            driver->Wait(2.5f);
            driver->Shot(ShotPath("event-street-giver.png"));
            ASSERT_TRUE(Tappable("QuestGiver"));
            driver->Tap("QuestGiver");
            EXPECT_TRUE(WaitFor("QuestPopupPanel"));
            driver->Wait(1);
            driver->Key("Escape");
            driver->Wait(1);
        }
        // Each stretch decides on its own coin carrier; one in view pays when tapped.
        for (auto* carrier : engine::FindObjectsOfType<knickets::HubInteractableKnicket>()) {
            if (!carrier->isCoin) continue;
            EXPECT_NE(carrier->Host().Parent()->Parent()->Get<knickets::EventStreetSegment>(), nullptr);
            if (!Tappable("CoinKnicket(Clone)")) continue;
            driver->Tap("CoinKnicket(Clone)");
            driver->Wait(3);
            EXPECT_EQ(knickets::PlayerController::Instance()->TotalCoins(), before + 1);
            carrierPaid = true;
            break;
        }
        driver->Goto("Pipwick");
        driver->Wait(1);
    }
    EXPECT_TRUE(carrierPaid) << "no coin carrier came into view in eight visits";
}

}  // namespace
