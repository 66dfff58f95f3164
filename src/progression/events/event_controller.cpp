/*
 * Holds the state of one timed event and opens or closes what depends on it: the shop, the quest
 * slot, the town marker. GetEvents first closes them and then asks the backend; a well-formed
 * answer fills the dates, id and quest count and goes to InitEvent, which picks the state. Level
 * and reward are saved under keys made from the event's id, so they mean nothing until that id is
 * set. Once the reward has been taken, UnlockComplete runs InitEvent again, which now closes the
 * event.
 */
#include "progression/events/event_controller.hpp"

#include <algorithm>
#include <limits>

#include "backend/events.hpp"
#include "backend/net_settings.hpp"
#include "economy/profile/currency_spent_data.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/panels/tab_panel.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/services/scene_transition_panel.hpp"
#include "progression/events/event_sub_panel.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_holder.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"

namespace knickets {

namespace Events = Quillfen::Networking::Events;

namespace {

void SetEventSlotDisabled(bool disabled) {
    QuestController* quests = QuestController::Instance();
    QuestSlot* slot = quests && quests->Initialized() ? quests->GetEventSlot() : nullptr;
    if (!slot) return;
    slot->DisableSlot = disabled;
    // The badge counts only enabled slots, so it has to be told.
    quests->OnReloadSlots.Raise();
}

void SetShopOpenForEvent(bool open, Scenes store) {
    if (StoreSettingsController* stores = StoreSettingsController::Instance()) stores->SetUnlockedForEvent(open, store);
}

void HideQuestPanel() {
    for (EventSubPanel* tab : engine::FindObjectsOfType<EventSubPanel>(true))
        if (TabPanel* panel = tab->mainPanel.Get(); panel && panel->isBeingPresented) panel->Hide(true);
}

}  // namespace

bool EventController::BackendConfigured() {
    const auto* settings = Quillfen::Networking::QFNetSettings::Instance();
    return settings && !settings->Server().empty();
}

bool EventController::NothingElseShowing() {
    const PanelManager* panels = PanelManager::Instance();
    // Without a panel manager no pop-up can be up, so the host may speak.
    if (!panels) return true;
    // The hub's own bar lets the town scroll; anything that holds the child's attention does not.
    for (const engine::Ref<Panel>& panel : panels->activePanels)
        if (const Panel* p = panel.Get(); p && p->lockWorldScroll) return false;
    return true;
}

bool EventController::HubPlaceSettled() {
    const MasterController* master = MasterController::Instance();
    if (!master || (master->currentGame != Scenes::Pipwick && !IsStreet(master->currentGame))) return false;
    const PanelManager* panels = PanelManager::Instance();
    const SceneTransitionPanel* curtain = panels ? panels->GetPanel<SceneTransitionPanel>() : nullptr;
    // A missing curtain panel counts as a curtain that is gone.
    return !curtain || !curtain->isBeingPresented;
}

void EventController::Start() {
    if (!IsInEventPeriod()) state_ = EventState::Over;
    engine::Log::Info("Checking parse");
    GetEvents();
}

int EventController::EventLevel() const {
    // The saved level gets its key only in InitEvent, once the id is known, so it is not read
    // before.
    return eventId_.empty() ? 0 : eventLevel_.Value();
}

void EventController::SetEventLevel(int level) {
    if (eventId_.empty()) return;
    eventLevel_ = level;
    eventLevel_.Save();
}

bool EventController::IsInEventPeriod() const {
    const engine::DateTime now = engine::DateTime::Now();
    // Compares the present moment, with the start excluded and the end included. InitEvent works
    // with whole days instead.
    return now > startDate && now <= endDate;
}

bool EventController::RewardReceived() const {
    return !eventId_.empty() && purchasedEvent_.Value();
}

int EventController::GetBuyOutPrice() const {
    // Level 0 costs 1500 gems, level 4 costs 1300, and level 14, the default number of quests,
    // 800.
    return _basePrice - PRICE_DROP_PER_LEVEL * EventLevel();
}

engine::TimeSpan EventController::GetTimeRemainingBeforeLock() const {
    return endDate - engine::DateTime::Now();
}

void EventController::GetEvents() {
    state_ = EventState::Over;
    // Passing false leaves the mark that an event was on, so the callback can still tell that one
    // has ended.
    DisableEvent(false);
    if (!BackendConfigured()) {
        // Nobody to ask: no event runs, and none is said to have ended.
        engine::Log::Info("No backend address: no timed events");
        // No callback will come on this path, so the flag is set here; otherwise the town would
        // wait its full time for an answer.
        answered_ = true;
        return;
    }
    Events::QFEvents::GetActiveEvents(
        0, [life = std::weak_ptr(LifeToken()), this](const std::vector<Events::QFEvent>& events) {
            if (auto alive = life.lock(); alive && alive->alive) GetEventsCallback(events);
        });
}

void EventController::GetEventsCallback(const std::vector<Events::QFEvent>& events) {
    // Set before the data is looked at, so that an empty or malformed answer also ends the town's
    // wait.
    answered_ = true;
    if (events.empty()) {
        // An empty list is a real answer: if an event was on before, it has ended, and the player
        // may be told.
        DisableEvent(true);
        return;
    }
    // Only the first event counts; others in the list are ignored.
    const Events::QFEvent& event = events.front();
    engine::Log::Info("Got Event Name: " + event.name.value_or(""));
    // Every key must be there and of its form, or the event stays over.
    const auto* contingency = event.data ? event.data->Find("contingency") : nullptr;
    const auto* quests = event.data ? event.data->Find("numEventQuests") : nullptr;
    const auto* store = event.data ? event.data->Find("eventStore") : nullptr;
    std::string contingencyText, storeName;
    int64_t questCount = 0;
    if (!contingency || !contingency->TryConvert(contingencyText) || !quests || !quests->TryConvert(questCount) ||
        !store || !store->TryConvert(storeName)) {
        // No field has been written yet, so the state stays Over as GetEvents left it. The mark
        // that an event was on also stays, and a bad answer announces no ending.
        engine::Log::Error("The event's data is missing or malformed: it stays over");
        return;
    }
    // Date-like text has been read as a date already; other text gets one more try.
    const auto parsed = contingency->AsDate() ? contingency->AsDate() : engine::DateTime::Parse(contingencyText);
    if (!parsed || questCount <= 0) {
        engine::Log::Error("The event's data is malformed: it stays over");
        return;
    }
    startDate = event.start;
    endDate = event.end;
    contingencyDate = *parsed;
    // The backend's count has 64 bits; it is capped first, because a plain cast of a larger number
    // could come out negative.
    MaxEventLevel = static_cast<int>(std::min<int64_t>(questCount, std::numeric_limits<int>::max()));
    eventId_ = std::to_string(event.id);
    const auto scene = ParseEnum<Scenes>(storeName);
    // An unknown shop name does not stop the event: it is logged, and the event runs with None as
    // its shop.
    eventStore = scene.value_or(Scenes::None);
    if (!scene) engine::Log::Error("Invalid event store: " + storeName);
    InitEvent();
}

void EventController::InitEvent() {
    if (!eventId_.empty()) {
        // The id in both keys gives each event its own progress: id 7 uses "7_EVENT_LEVEL" and
        // "PurchasedEvent_7".
        eventLevel_.Initialize(eventId_ + LEVEL_KEY_SUFFIX, 0);
        purchasedEvent_.Initialize(PURCHASED_KEY_PREFIX + eventId_, false);
    }
    const engine::DateTime today = engine::DateTime::Today();
    // With an end at midnight on the 25th, the 24th is the last day that gets past this test.
    if (today >= endDate || RewardReceived() || today < startDate) {
        DisableEvent(true);
        state_ = EventState::Over;
        return;
    }
    EnableEvent();
    const engine::DateTime lastDay = endDate.AddDays(-1);
    const double daysLeft = (lastDay - today).TotalDays();
    const int questsLeft = MaxEventLevel - EventLevel();
    // One quest a day is possible, and daysLeft counts today but not the last day. With the 24th
    // as last day, the 20th has 4 days left: at level 9 of 14, 5 quests remain and it is too late,
    // while at level 10 the 4 remaining still fit. Before the contingency date has passed, falling
    // behind changes nothing.
    const bool tooLate = today > contingencyDate && static_cast<int>(daysLeft) < questsLeft;
    // The last day is always BuyOut, however many quests are done.
    state_ = today == lastDay || tooLate ? EventState::BuyOut : EventState::Active;
}

void EventController::EnableEvent() {
    // Listeners run with the new id, dates and level in place, but InitEvent assigns state_ only
    // after this method returns.
    onEventInit.Raise();
    engine::Log::Info("Enabling event");
    QFPlayerPrefs::SetBool(EVENT_WAS_ON_KEY, true);
    QFPlayerPrefs::SetInt(EVENT_SHOP_KEY, EnumNumber(eventStore));
    QFPlayerPrefs::Save();
    SetShopOpenForEvent(true, eventStore);
    SetEventSlotDisabled(false);
}

void EventController::DisableEvent(bool checkDisabled) {
    SetEventSlotDisabled(true);
    if (QuestHolder* marker = EventQuestHolder.Get()) marker->Hide();
    if (checkDisabled && QFPlayerPrefs::GetBool(EVENT_WAS_ON_KEY, false)) {
        // A player who has just taken the prize knows the event is over.
        if (!completed_this_session) StartRoutine(SayEventOver());
        // Cleared once the ending has been dealt with, so the next launch does not announce it
        // again.
        QFPlayerPrefs::SetBool(EVENT_WAS_ON_KEY, false);
    }
    QFPlayerPrefs::Save();
    SetShopOpenForEvent(false, eventStore);
}

engine::Routine EventController::SayEventOver() {
    // The answer can come while the game is still starting: the host speaks once a hub place has settled.
    co_await engine::wait::Until{&EventController::HubPlaceSettled};
    // Whatever else the start brings (a box bought before a quit, a gift) comes first.
    co_await engine::wait::Seconds{SPEAK_AFTER_SECONDS};
    co_await engine::wait::Until{&EventController::NothingElseShowing};
    // Looked up only after the waits, which can last through scene changes.
    const PanelManager* panels = PanelManager::Instance();
    if (SpeechBubblePanel* bubble = panels ? panels->GetPanel<SpeechBubblePanel>() : nullptr)
        bubble->ShowMultipleMessages({"EventOver/Text1", "EventOver/Text2"}, EVENT_OVER_SPEAKER, {});
}

void EventController::GrantFurniture() {
    for (const std::string& id : FinalRewardFurnitureIDs) {
        if (unlockFurniture)
            unlockFurniture(id);
        else
            engine::Log::Warning("No cafe to take the event's furniture: " + id);
    }
}

void EventController::UnlockEventReward(bool purchased) {
    // Refuses when no event has been read, when the reward is already taken, or while its gift is
    // still showing, so a repeated call grants nothing twice.
    if (RewardReceived() || rewardShowing_ || eventId_.empty()) return;
    HideQuestPanel();
    // Kept for UnlockComplete, which may run much later, when the gift is opened, and reports only
    // bought rewards.
    purchased_ = purchased;
    // The furniture is the player's from here on: unlocked first, then the event marked done, both kept,
    // so that a game closed before the gift is opened has lost nothing.
    GrantFurniture();
    purchasedEvent_ = true;
    completed_this_session = true;
    QFPlayerPrefs::Save();
    // Must be set before the gift is presented. Without a presenter, opened runs at once and
    // UnlockComplete clears the flag; set afterwards, it would stay true.
    rewardShowing_ = true;
    auto opened = [life = std::weak_ptr(LifeToken()), this] {
        if (auto alive = life.lock(); alive && alive->alive) UnlockComplete();
    };
    if (showFurnitureGift)
        showFurnitureGift(FinalRewardFurnitureIDs, opened);
    else
        opened();
}

void EventController::BuyOut() {
    // Tested before any gems go, because UnlockEventReward makes its own test only after the
    // payment.
    if (RewardReceived() || eventId_.empty()) return;
    PlayerCurrency* currency = PlayerCurrency::Instance();
    if (!currency) return;
    GemsSpentData spend(GetBuyOutPrice(), BUY_OUT_ITEM_NAME);
    currency->SpendGems(spend);
    UnlockEventReward(true);
}

void EventController::UnlockComplete() {
    rewardShowing_ = false;
    if (purchased_) KnicketsAnalytics::EventBought();
    completed_this_session = true;
    // RewardReceived is true by now, so InitEvent takes its closing branch, and
    // completed_this_session keeps the host from announcing the end.
    InitEvent();
}

}  // namespace knickets
