/*
 * Draws the event tab from the state held by EventController and the event slot held by
 * QuestController. Refresh chooses the panel for the state, fills the quest cell and ends in
 * UpdateTimes, which FixedUpdate repeats so that the countdown moves between refreshes. The tab
 * listens to OnReloadSlots only between OnEnable and OnDisable. SkipQuest changes the slot and
 * raises that same event, so its result comes back through Refresh, while BuyOutPressed spends
 * nothing itself and leaves the purchase to the dialog's answer.
 */
#include "progression/events/event_sub_panel.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/text/text.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/util/time_formatter.hpp"
#include "progression/events/event_controller.hpp"
#include "progression/quests/quest_cell.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/quests/quest_world.hpp"

namespace knickets {

namespace {

constexpr int COUNTDOWN_PARTS = 4;

// A key without a term gives an empty string, so its label goes blank and the refresh carries on.
std::string TabTerm(const std::string& key) {
    return Localization::Get(key).value_or("");
}

// A reference that was never set is passed over, so a tab built without one of its labels still
// draws the rest.
void SetTabText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void SetTabShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

// Pads but never cuts: 7 gives "07" and 123 gives "123".
std::string TwoDigitsOf(int n) {
    return fmt::format("{:02}", n);
}

}  // namespace

void EventSubPanel::OnEnable() {
    // A claim, a skip or the next day's quest changes what the tab shows.
    if (QuestController* quests = QuestController::Instance())
        quests->OnReloadSlots.Add(*this, &EventSubPanel::Refresh);
    // Changes raised while the tab was disabled were not heard, so it catches up here.
    Refresh();
}

// Names the same object and method as the Add in OnEnable, so that each enabling leaves one
// subscription at most.
void EventSubPanel::OnDisable() {
    if (QuestController* quests = QuestController::Instance())
        quests->OnReloadSlots.Remove(*this, &EventSubPanel::Refresh);
}

void EventSubPanel::OnShow() {
    Refresh();
}

void EventSubPanel::Refresh() {
    const EventController* events = EventController::Instance();
    // Without a controller the tab acts as if the event were over and shows the coming-soon card.
    const EventState state = events ? events->GetEventState() : EventState::Over;
    const int price = events ? events->GetBuyOutPrice() : EventController::_basePrice;
    SetTabText(BuyOutButtonText, FormatTerm(TabTerm(buyOutButtonTemplate), {std::to_string(price)}));
    SetTabShown(ActivePanel, state == EventState::Active);
    SetTabShown(BuyOutPanel, state == EventState::BuyOut);
    SetTabShown(ComingSoonPanel, state == EventState::Over);
    SetTabText(comingSoonText, TabTerm(EventController::BackendConfigured() ? COMING_SOON_TERM : OFFLINE_TERM));
    QuestController* quests = QuestController::Instance();
    // The slot is asked for only once the quests are initialized; until then the cell stays
    // hidden.
    QuestSlot* slot = quests && quests->Initialized() ? quests->GetEventSlot() : nullptr;
    // Between two days' quests there is nothing to show in the cell.
    const bool quest = state != EventState::Over && slot && !slot->IsEmpty();
    SetTabShown(questCellHolder, quest);
    if (QuestCell* cell = _questCell.Get(); cell && quest) cell->Initialize(*slot);
    UpdateTimes();
}

void EventSubPanel::FixedUpdate() {
    UpdateTimes();
}

void EventSubPanel::UpdateTimes() {
    const EventController* events = EventController::Instance();
    // Once the event is over the labels keep their last text, which no longer matters because
    // Refresh has hidden their panels.
    if (!events || events->GetEventState() == EventState::Over) return;
    engine::TimeSpan left = events->GetTimeRemainingBeforeLock();
    // Past the lock the remaining time is negative; zero makes the offer read 00 in all four
    // places.
    if (left < engine::TimeSpan()) left = engine::TimeSpan();
    SetTabText(TimeRemainingBeforeLock,
               TabTerm("ChristmasEventPanel/SubTitle") + " " + TimeFormatter::GetString(left, COUNTDOWN_PARTS));
    SetTabText(BuyOutTimeRemaining, FormatTerm(TabTerm("EventQuestPanel/OfferExpired"),
                                               {TwoDigitsOf(left.Days()), TwoDigitsOf(left.Hours()),
                                                TwoDigitsOf(left.Minutes()), TwoDigitsOf(left.Seconds())}));
    SetTabText(BuyOutBodyText, FormatTerm(TabTerm(buyOutBodyTemplate), {std::to_string(events->GetBuyOutPrice())}));
}

void EventSubPanel::BuyOutPressed() {
    EventController* events = EventController::Instance();
    if (!events || events->GetEventState() == EventState::Over) return;
    const int price = events->GetBuyOutPrice();
    // Holding exactly the price is enough: with a price of 50, 50 gems go on to the dialog and 49
    // open the store.
    if (quest_world::Gems() < price) {
        quest_world::OpenGemStore();
        return;
    }
    const PanelManager* panels = PanelManager::Instance();
    DialogPanel* dialog = panels ? panels->GetPanel<DialogPanel>() : nullptr;
    if (!dialog) return;
    const std::string body = FormatTerm(TabTerm("General/Cafe/PurchaseWithGemsBody"),
                                        {TabTerm("CafeItemStorePanel/Furniture"), std::to_string(price)});
    dialog->ShowDialog(
        TabTerm("General/Cafe/PurchaseWithGemsTitle"), body,
        [] {
            // The answer comes later than the press, so the controller is looked up again and not
            // captured.
            if (EventController* live = EventController::Instance()) live->BuyOut();
        },
        // The cross as well: with the tick alone, the back key would answer yes and spend the gems.
        {}, PanelShowType::Modal, engine::TextAlign::Center, true, true, false);
}

void EventSubPanel::SkipQuest() {
    engine::Log::Info("Skipping quest");
    QuestController* quests = QuestController::Instance();
    QuestSlot* slot = quests && quests->Initialized() ? quests->GetEventSlot() : nullptr;
    if (!slot || !slot->Quest()) return;
    // Run out at once: the next refresh offers the row of the event's level again.
    slot->SetStartDate(engine::DateTime::Min());
    // Raised after the date is set, because the listeners, this tab among them, read the slot
    // again.
    quests->OnReloadSlots.Raise();
}

}  // namespace knickets
