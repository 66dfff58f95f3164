// The timed event's rules on a clock the test sets: when it runs, when its prize is offered for gems,
// what a claim of its quest pays, and that its prize is kept before anything says it was given.
#include "progression/events/event_controller.hpp"

#include "progression/events/event_reward_icon.hpp"
#include "progression/events/progress_walk_manager.hpp"

#include "backend/shared/event_records.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/scene/object.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression_fixture.hpp"

using namespace knickets;
using Quillfen::Networking::JsonVariant;
using Quillfen::Networking::Events::QFEvent;

namespace {

// The literals join into one tab-separated sheet: a header, then one row per quest with the same
// nine columns. There are two Event rows for the event's slot; the others are Daily or Persistent.
// A tab missing from a row would shift all its later values.
constexpr const char* SHEET =
    "description\tobjectiveType\tscenes\tobjectiveCategory\tobjectiveResetType\tobjectiveCardinality\t"
    "objectiveCondition\ttiers\tgemReward\n"
    "play\tCommon_PlayGame\tNone\tPersistent\tCumulative\tPlural\tNone\t3 5\t5\n"
    "gift\tCommon_OpenGift\tNone\tDaily\tCumulative\tPlural\tNone\t1 2\t2\n"
    "coins\tCommon_Coin\tCandyShop\tDaily\tCumulative\tPlural\tNone\t20 40\t3\n"
    "first\tCommon_PlayGame\tNone\tEvent\tCumulative\tPlural\tNone\t1 1\t4\n"
    "second\tCommon_OpenGift\tNone\tEvent\tCumulative\tPlural\tNone\t1 1\t4\n";

// The test's today is 2026-03-10.
const engine::DateTime TODAY{2026, 3, 10};

// Builds an event as the backend would send it. The dates of the run are plain fields, while the
// contingency date, the number of quests and the shop travel as JSON values, the date as ISO 8601
// text.
QFEvent MakeEvent(int id, engine::DateTime start, engine::DateTime end, engine::DateTime contingency, int64_t quests,
                  const std::string& store = "MiniGolf") {
    QFEvent e;
    e.id = id;
    e.name = "Fair";
    e.start = start;
    e.end = end;
    JsonVariant::Map data;
    data.Set("contingency", JsonVariant::Text(contingency.ToIso8601()));
    data.Set("numEventQuests", JsonVariant::Integer(quests));
    data.Set("eventStore", JsonVariant::Text(store));
    e.data = data;
    return e;
}

class EventTest : public ProgressionTest {
protected:
    // Sets up the economy first, then the quests with their sheet, and the events last, so the
    // event controller finds the others in place. Furniture goes into a list instead of a real
    // home, which lets a test see what was given and in which order.
    EventController& Start() {
        Economy();
        engine::Object& root = Root("Services");
        quests = &root.Add<QuestController>();
        quests->UseSheet(Quests::Parse(SHEET));
        auto& events = root.Add<EventController>();
        events.FinalRewardFurnitureIDs = {"EventWinterTree", "EventSnowLamp"};
        events.unlockFurniture = [this](const std::string& id) {
            // The prize is the player's before the event is marked done.
            rewardMarkedBeforeUnlock |= QFPlayerPrefs::GetBool("PurchasedEvent_" + eventId, false);
            furniture.push_back(id);
        };
        RunFrames(3);  // the request without a backend fails: no event
        return events;
    }
    // Hands the controller an event directly, in place of a backend reply. The id is stored first
    // because the unlock hook builds its preference key from it. The frames afterwards let the
    // controller and the quest slot take the event in.
    void Answer(EventController& events, const QFEvent& event) {
        eventId = std::to_string(event.id);
        events.GetEventsCallback({event});
        RunFrames(2);
    }

    QuestController* quests = nullptr;
    std::vector<std::string> furniture;
    std::string eventId;
    // Collected with |=, so one unlock that came after the mark keeps this true for the rest of
    // the test.
    bool rewardMarkedBeforeUnlock = false;
};

TEST_F(EventTest, TheStateFollowsTheDatesTheLevelAndTheContingency) {
    const engine::DateTime longAgo{2020, 1, 1}, farAhead{2099, 1, 1};
    struct Case {
        const char* what;
        engine::DateTime start, end, contingency;
        int level;
        EventState state;
    };
    // Each case has 14 quests, so level 3 leaves 11 and level 4 leaves 10. The end date itself is
    // outside the event: an end of tomorrow makes today the last day, and an end of today means it
    // is over.
    const Case cases[] = {
        {"running, with days to spare", TODAY.AddDays(-1), TODAY.AddDays(20), farAhead, 0, EventState::Active},
        // 10 whole days before the last day: 11 quests left are too many, 10 are not.
        {"too far behind after the contingency", TODAY.AddDays(-1), TODAY.AddDays(11), longAgo, 3, EventState::BuyOut},
        {"just in time after the contingency", TODAY.AddDays(-1), TODAY.AddDays(11), longAgo, 4, EventState::Active},
        {"behind, but before the contingency", TODAY.AddDays(-1), TODAY.AddDays(11), farAhead, 3, EventState::Active},
        {"its last day", TODAY.AddDays(-5), TODAY.AddDays(1), farAhead, 0, EventState::BuyOut},
        {"from its end on", TODAY.AddDays(-5), TODAY, farAhead, 0, EventState::Over},
        {"not begun", TODAY.AddDays(1), TODAY.AddDays(20), farAhead, 0, EventState::Over},
    };
    EventController& events = Start();
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new id for each case keeps them apart, because the saved level is stored under the
        // event's id. The level is written before the event arrives, so it is there when the
        // controller looks.
        ++id;
        QFPlayerPrefs::SetInt(std::to_string(id) + "_EVENT_LEVEL", c.level);
        Answer(events, MakeEvent(id, c.start, c.end, c.contingency, 14));
        EXPECT_EQ(events.GetEventState(), c.state);
        EXPECT_EQ(events.EventLevel(), c.level);
        // A buy-out still counts as open: the shop stays unlocked and the quest slot stays enabled
        // until the event is over.
        const bool open = c.state != EventState::Over;
        EXPECT_EQ(StoreSettingsController::Instance()->IsStoreUnlocked(Scenes::MiniGolf), open);
        EXPECT_EQ(quests->GetEventSlot()->DisableSlot, !open);
    }
}

TEST_F(EventTest, TheBuyOutPriceFallsWithEachLevelAndANewEventStartsAfresh) {
    EventController& events = Start();
    EXPECT_EQ(events.EventLevel(), 0);
    EXPECT_EQ(events.GetBuyOutPrice(), 1500) << "with no event";
    QFPlayerPrefs::SetInt("1_EVENT_LEVEL", 13);
    QFPlayerPrefs::SetBool("PurchasedEvent_1", true);
    Answer(events, MakeEvent(1, TODAY.AddDays(-1), TODAY.AddDays(20), TODAY.AddDays(30), 14));
    // Thirteen levels bring the price from 1500 down to 850. That is 650 gems less, or 50 for each
    // level.
    EXPECT_EQ(events.GetBuyOutPrice(), 850);
    // The dates alone would make this event active; the saved purchase mark overrides them.
    EXPECT_EQ(events.GetEventState(), EventState::Over) << "its prize was taken";
    // The dates are the same but the id is 2. The level and the purchase mark are saved per id, so
    // neither carries over and the price is back at 1500.
    Answer(events, MakeEvent(2, TODAY.AddDays(-1), TODAY.AddDays(20), TODAY.AddDays(30), 14));
    EXPECT_EQ(events.EventLevel(), 0);
    EXPECT_EQ(events.GetBuyOutPrice(), 1500);
    EXPECT_EQ(events.GetEventState(), EventState::Active);
}

TEST_F(EventTest, BrokenEventDataLeavesTheEventOver) {
    EventController& events = Start();
    QFEvent unnamedShop = MakeEvent(3, TODAY.AddDays(-1), TODAY.AddDays(20), TODAY.AddDays(30), 14, "Nowhere");
    Answer(events, unnamedShop);
    EXPECT_EQ(events.GetEventState(), EventState::Active) << "a shop it cannot name only costs it the shop";
    // A name that matches no scene becomes None, and the event itself goes on running.
    EXPECT_EQ(events.eventStore, Scenes::None);

    QFEvent noCount = MakeEvent(4, TODAY.AddDays(-1), TODAY.AddDays(20), TODAY.AddDays(30), 14);
    // Text where a whole number belongs. Unlike an unknown shop this costs the whole event, since
    // the count of quests is needed to tell how far along the player is.
    noCount.data->Set("numEventQuests", JsonVariant::Text("many"));
    // Sends a fresh request, which fails for want of a backend as it does in Start, before the
    // broken answer is handed in.
    events.GetEvents();
    RunFrames(3);
    Answer(events, noCount);
    EXPECT_EQ(events.GetEventState(), EventState::Over);
    EXPECT_TRUE(quests->GetEventSlot()->DisableSlot);
}

TEST_F(EventTest, EveryFifthClaimBringsKeysAndTheLastOneThePrize) {
    EventController& events = Start();
    // Level 4 of 6 quests puts both rewards within two claims: the first reaches level 5 and
    // brings the keys, the second reaches 6 and brings the prize.
    QFPlayerPrefs::SetInt("5_EVENT_LEVEL", 4);
    Answer(events, MakeEvent(5, TODAY.AddDays(-1), TODAY.AddDays(20), TODAY.AddDays(30), 6));
    QuestSlot& slot = *quests->GetEventSlot();
    ASSERT_NE(slot.Quest(), nullptr);
    // The sheet has two Event rows, and level 4, which lies beyond them, gets the second.
    EXPECT_EQ(slot.Quest()->description, "second") << "the row of the event's level";
    EXPECT_EQ(slot.QuestGiver(), events.character);
    const int keys = PlayerCurrency::Instance()->Keys.Value();
    // Type, scene and amount are taken from the quest itself, so it is filled whichever row the
    // slot holds. A claim needs the requirement met first.
    quests->AddProgress(slot.Quest()->objectiveType, slot.Quest()->scenes, slot.Requirement());
    quests->ClaimSlot(slot);
    EXPECT_EQ(events.EventLevel(), 5);
    // The fifth claim pays eight keys. The furniture list is still empty, because one quest
    // remains.
    EXPECT_EQ(PlayerCurrency::Instance()->Keys.Value(), keys + 8);
    EXPECT_TRUE(furniture.empty());

    // The next day's quest is the last: its claim gives the furniture, kept before the event ends.
    SetClock(2026, 3, 11, 12, 0);
    // Gives the quest controller time to notice the new date and put the next quest in the slot,
    // which the check below relies on.
    RunFrames(2);
    ASSERT_NE(slot.Quest(), nullptr);
    quests->AddProgress(slot.Quest()->objectiveType, slot.Quest()->scenes, slot.Requirement());
    quests->ClaimSlot(slot);
    RunFrames(2);
    // Comparing whole lists checks the items, their order and that each was given once.
    EXPECT_EQ(furniture, events.FinalRewardFurnitureIDs);
    // The order matters: if the mark came first and the game stopped between the two steps, the
    // event would count as taken with no furniture given.
    EXPECT_FALSE(rewardMarkedBeforeUnlock);
    EXPECT_TRUE(QFPlayerPrefs::GetBool("PurchasedEvent_5", false));
    EXPECT_EQ(events.GetEventState(), EventState::Over);
    // A second claim or grant gives nothing more.
    events.UnlockEventReward(false);
    // Still the two items from the claim.
    EXPECT_EQ(furniture.size(), 2u);
}

}  // namespace

namespace {

TEST_F(EventTest, TheWalkEndsAtTheLastStopItHasHoweverLongTheEvent) {
    EventController& events = Start();
    struct Case {
        // The stop expected in current is counted from 0. The cases fit the smallest of the level,
        // the number of quests less one, and the last stop, 2. Level 7 of 2 quests gives the
        // smallest of 7, 1 and 2, which is 1.
        int level, quests, current;
    };
    // Three stops on the path: an event of 20 quests at level 10 still stands the walker on the last.
    const Case cases[] = {{0, 20, 0}, {1, 20, 1}, {10, 20, 2}, {7, 2, 1}};
    int id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        QFPlayerPrefs::SetInt(std::to_string(++id) + "_EVENT_LEVEL", c.level);
        Answer(events, MakeEvent(id, TODAY.AddDays(-1), TODAY.AddDays(30), TODAY.AddDays(40), c.quests));
        engine::Object& path = Root("Path");
        // The path stays inactive while it is built, so the walk manager wakes with its three
        // stops and their images already in place.
        path.SetActive(false);
        std::vector<EventRewardIcon*> stops;
        for (int i = 0; i < 3; ++i) {
            engine::Object& stop = path.AddChild("Stop");
            stops.push_back(&stop.Add<EventRewardIcon>());
            stops.back()->enabledImage = stop.AddChild("Reached");
        }
        auto& walk = path.Add<ProgressWalkManager>();
        path.SetActive(true);
        EXPECT_EQ(walk.CurrentLevel(), c.current);
        // Stops before the walker's are complete, but the one it stands on is not: with current at
        // 2, stops 0 and 1 are reached.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(stops[i]->IsComplete(), i < c.current) << i;
        // The path is removed, and a frame run, before the next case builds its own.
        engine::Destroy(path);
        RunFrames(1);
    }
}

}  // namespace
