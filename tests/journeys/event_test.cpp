// A timed event played against the local backend: announced, walked to its furniture by claiming its
// quests, bought out near its end, and what the child sees when the backend is absent, down or confused.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/store/store_settings_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "event_fixture.hpp"
#include "progression/events/event_reward_icon.hpp"
#include "progression/events/progress_walk_manager.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_slot.hpp"

namespace {

using namespace event_journey;
using knickets::EventState;
using knickets::Scenes;

constexpr const char* FAR_FUTURE = "2099-01-01T00:00:00Z";
constexpr const char* LONG_AGO = "2020-01-01T00:00:00Z";
constexpr double SECONDS_PER_DAY = 86400;

knickets::QuestSlot& EventSlot() {
    return *knickets::QuestController::Instance()->GetEventSlot();
}

bool ShowsIn(const drive::Look& look, const std::string& panel) {
    return look.HasPanel(panel);
}

bool EventShopOpen() {
    return knickets::StoreSettingsController::Instance()->IsStoreUnlocked(Scenes::MiniGolf);
}

class EventRun : public EventJourney {
protected:
    /// Finishes today's event quest the way its objective counts, then claims it by touch in the tab.
    void FinishAndClaimToday() {
        knickets::QuestSlot& slot = EventSlot();
        ASSERT_NE(slot.Quest(), nullptr) << "no event quest today";
        knickets::QuestController::Instance()->AddProgress(slot.Quest()->objectiveType, slot.Quest()->scenes,
                                                           slot.Requirement());
        OpenEventTab();
        driver->Tap("Claim");
        driver->Wait(0.5f);
    }
    float WalkerX() { return Walk().character->Host().transform.Position().x; }
    float StopX(int i) { return Walk().RewardIcons().at(i)->Host().transform.Position().x; }
    knickets::ProgressWalkManager& Walk() { return *knickets::ProgressWalkManager::Instance(); }
};

TEST_F(EventRun, AnEventRunsFromItsAnnouncementThroughItsWalkToTheFurniture) {
    // At level 5 two claims' experience brings no level-up over the tab.
    Launch(ServeEvents(Json::array({Event(7, 2, FAR_FUTURE, 240)})), {{{"Player_CurrentLevel", "int", "5"}}});
    // Announced: the event is on, its shop open for it, and the event slot holds the first day's quest.
    EXPECT_EQ(Events().GetEventState(), EventState::Active);
    EXPECT_EQ(Events().MaxEventLevel, 2);
    EXPECT_EQ(driver->Pref("EventWasOn"), "1");
    EXPECT_EQ(driver->Pref("EventShop"), std::to_string(knickets::EnumNumber(Scenes::MiniGolf)));
    EXPECT_TRUE(EventShopOpen());
    EXPECT_FALSE(EventSlot().DisableSlot);
    ASSERT_NE(EventSlot().Quest(), nullptr);
    EXPECT_EQ(EventSlot().Quest()->description, "Festive rounds 1");
    EXPECT_EQ(EventSlot().QuestGiver(), Events().character);

    knickets::EventSubPanel& tab = OpenEventTab();
    EXPECT_TRUE(tab.ActivePanel->ActiveSelf());
    EXPECT_FALSE(tab.ComingSoonPanel->ActiveSelf());
    EXPECT_NEAR(WalkerX(), StopX(0), 0.05f);
    driver->Shot(ShotPath("tab-day1.png"));
    CloseEventTab();

    FinishAndClaimToday();
    EXPECT_EQ(Events().EventLevel(), 1);
    EXPECT_EQ(driver->Pref("7_EVENT_LEVEL"), "1");
    // The path scrolls, then the walker strolls on to the next stop and the first one lights up.
    driver->Wait(2.5f);
    EXPECT_EQ(Walk().CurrentLevel(), 1);
    EXPECT_TRUE(Walk().RewardIcons()[0]->IsComplete());
    EXPECT_FALSE(Walk().RewardIcons()[1]->IsComplete());
    EXPECT_NEAR(WalkerX(), StopX(1), 0.05f);
    driver->Shot(ShotPath("tab-walked.png"));
    CloseEventTab();
    // No second quest until the next day.
    EXPECT_TRUE(EventSlot().IsEmpty());

    driver->Clock(SECONDS_PER_DAY);
    driver->Wait(0.5f);
    ASSERT_NE(EventSlot().Quest(), nullptr);
    EXPECT_EQ(EventSlot().Quest()->description, "Festive figures 2");
    FinishAndClaimToday();
    driver->Wait(1);
    // The last claim puts the quest panel away and wraps the furniture as a present, which is the
    // player's before it is even opened.
    EXPECT_FALSE(TabShowing());
    EXPECT_TRUE(Shows("FurnitureGiftPanel"));
    EXPECT_TRUE(PrizeOwned());
    EXPECT_EQ(driver->Pref("PurchasedEvent_7"), "1");
    driver->Shot(ShotPath("event-prize.png"));
    OpenThePresent();
    EXPECT_FALSE(Shows("FurnitureGiftPanel"));
    EXPECT_EQ(Events().GetEventState(), EventState::Over);
    EXPECT_FALSE(TabShowing());
    EXPECT_FALSE(EventShopOpen());
    EXPECT_FALSE(ShowsIn(driver->LookNow(), "SpeechBubblePanel"));

    // The next start finds the prize taken: the event stays over, and nobody says so twice.
    Launch(ServeEvents(Json::array({Event(7, 2, FAR_FUTURE, 216)})));
    EXPECT_EQ(Events().GetEventState(), EventState::Over);
    EXPECT_FALSE(ShowsIn(driver->LookNow(), "SpeechBubblePanel"));
    EXPECT_TRUE(EventSlot().DisableSlot);
}

TEST_F(EventRun, NearItsEndTheEventsPrizeCanBeBoughtOutAndNothingIsLostOnTheWay) {
    // Three days left for 14 quests, past the contingency date: the buy-out, at 1500 less 50 a level.
    Launch(ServeEvents(Json::array({Event(8, 14, LONG_AGO, 72)})),
           {{{"PlayerCurrency_Gems", "int", "1700"}}, {{"8_EVENT_LEVEL", "int", "2"}}});
    ASSERT_EQ(Events().GetEventState(), EventState::BuyOut);
    EXPECT_EQ(Events().GetBuyOutPrice(), 1400);
    knickets::EventSubPanel& tab = OpenEventTab();
    EXPECT_TRUE(tab.BuyOutPanel->ActiveSelf());
    EXPECT_FALSE(tab.ActivePanel->ActiveSelf());
    EXPECT_TRUE(driver->LookNow().Says("1400"));
    driver->Shot(ShotPath("tab-buyout.png"));

    driver->Tap("BuyOut");
    driver->Wait(1);
    driver->Shot(ShotPath("buyout-ask.png"));
    ASSERT_TRUE(ShowsIn(driver->LookNow(), "DialogPanel"));
    // The back key says no, and spends nothing.
    driver->Key("Escape");
    driver->Wait(1);
    EXPECT_FALSE(ShowsIn(driver->LookNow(), "DialogPanel"));
    EXPECT_EQ(driver->Pref("PlayerCurrency_Gems"), "1700");
    driver->Tap("BuyOut");
    driver->Wait(1);
    driver->Tap("Tick");
    // The gems and the prize are stored together, before the present is opened.
    EXPECT_EQ(driver->Pref("PlayerCurrency_Gems"), "300");
    EXPECT_EQ(driver->Pref("PurchasedEvent_8"), "1");
    EXPECT_TRUE(PrizeOwned());
    driver->Wait(1);
    EXPECT_FALSE(TabShowing());
    OpenThePresent();
    EXPECT_EQ(Events().GetEventState(), EventState::Over);
}

TEST_F(EventRun, TooFewGemsBuyNothing) {
    Launch(ServeEvents(Json::array({Event(9, 14, LONG_AGO, 72)})), {{{"PlayerCurrency_Gems", "int", "20"}}});
    ASSERT_EQ(Events().GetEventState(), EventState::BuyOut);
    OpenEventTab();
    driver->Tap("BuyOut");
    driver->Wait(1);
    EXPECT_FALSE(ShowsIn(driver->LookNow(), "DialogPanel"));
    EXPECT_EQ(driver->Pref("PlayerCurrency_Gems"), "20");
    EXPECT_EQ(driver->Pref("PurchasedEvent_9"), std::nullopt);
    EXPECT_FALSE(PrizeOwned());
}

TEST_F(EventRun, WithTheBackendAbsentDownOrTalkingNonsenseTheEventIsOverAndNothingIsLost) {
    struct Case {
        const char* what;
        std::function<std::string()> backend;
        const char* tabWords;
        bool saysOver = true;  // no backend, or an answer that names an event however broken, ends nothing
    };
    std::unique_ptr<NonsensePeer> nonsense;
    const Case cases[] = {
        // With no backend there is no one to ask: nothing is said to have ended.
        {"no backend", [] { return std::string(); }, "internet", false},
        {"a refused port",
         [] {
             int port = 0;
             ::close(ListenOnLoopback(1, port));
             return "http://127.0.0.1:" + std::to_string(port);
         },
         "coming soon"},
        {"nonsense",
         [&] {
             nonsense = std::make_unique<NonsensePeer>();
             return nonsense->Url();
         },
         "coming soon"},
        {"an event without its data",
         [&] {
             return ServeEvents(Json::array({{{"id", 5}, {"startedHoursAgo", 1}, {"endsInHours", 100}}}));
         },
         "coming soon", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An event ran before and the child had walked three stops of it.
        const std::string backend = c.backend();
        Launch(backend, {{{"EventWasOn", "int", "1"}},
                         {{"EventShop", "int", std::to_string(knickets::EnumNumber(Scenes::MiniGolf))}},
                         {{"4_EVENT_LEVEL", "int", "3"}},
                         {{"PlayerCurrency_Gems", "int", "55"}}});
        EXPECT_EQ(Events().GetEventState(), EventState::Over);
        EXPECT_FALSE(EventShopOpen());
        EXPECT_TRUE(EventSlot().DisableSlot);
        // No answer counts as no event: the host says the last one is over, once.
        for (int i = 0; i < 30 && !ShowsIn(driver->LookNow(), "SpeechBubblePanel"); ++i) driver->Wait(0.1f);
        EXPECT_EQ(ShowsIn(driver->LookNow(), "SpeechBubblePanel"), c.saysOver);
        EXPECT_EQ(driver->Pref("EventWasOn"), c.saysOver ? "0" : "1");
        if (c.saysOver) {
            driver->Shot(ShotPath("event-over.png"));
            driver->Tap("SpeechBubblePanel");
            driver->Wait(0.5f);
            driver->Tap("SpeechBubblePanel");
            driver->Wait(1);
        }
        knickets::EventSubPanel& tab = OpenEventTab();
        EXPECT_TRUE(tab.ComingSoonPanel->ActiveSelf());
        driver->Shot(ShotPath(std::string("tab-soon-") + std::to_string(&c - cases) + ".png"));
        EXPECT_TRUE(driver->LookNow().Says(c.tabWords)) << c.what;
        EXPECT_EQ(driver->Pref("4_EVENT_LEVEL"), "3");
        EXPECT_EQ(driver->Pref("PlayerCurrency_Gems"), "55");
        driver->Quit();
        driver.reset();
        StopPeer();
        nonsense.reset();
    }
}

}  // namespace

namespace {

TEST_F(EventRun, TheEventStreetSaysOnceThatTheEventHasEnded) {
    // The backend still lists the last event, but without what it needs: the event stays over and its
    // shop shut, and the street is where the child hears of it, once.
    Launch(
        ServeEvents(Json::array({{{"id", 6}, {"startedHoursAgo", 1}, {"endsInHours", 100}}})),
        {{{"EventWasOn", "int", "1"}}, {{"EventShop", "int", std::to_string(knickets::EnumNumber(Scenes::GiftRun))}}});
    ASSERT_EQ(Events().GetEventState(), EventState::Over);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        driver->Goto("EventStreet");
        driver->Wait(2);
        EXPECT_EQ(ShowsIn(driver->LookNow(), "SpeechBubblePanel"), visit == 0);
        EXPECT_EQ(driver->Pref("EventWasOn"), "0");
        if (visit == 0) {
            driver->Shot(ShotPath("street-event-over.png"));
            driver->Tap("SpeechBubblePanel");
            driver->Wait(0.5f);
            driver->Tap("SpeechBubblePanel");
            driver->Wait(1);
        }
        driver->Tap("MapButton");
        driver->Until("Pipwick", 20);
        driver->Wait(1.5f);
    }
}

}  // namespace
