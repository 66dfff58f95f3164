/*
 * Decides which HUD buttons are visible and what a press opens. OnShow and ShowButtons pass the
 * current place to ArrangeFor, which switches the button sets; Update then refreshes the two
 * countdowns and hides a button whose time is up. Wake and OnDestroy pair the purchase and event
 * subscriptions. Other panels are reached by type or by name, and singletons are tested for null
 * first.
 */
#include "hub/hud/hud_panel.hpp"

#include "economy/collection/unlock_manager.hpp"
#include "economy/store/iap_panel.hpp"
#include "economy/store/iap_specials_sub_panel.hpp"
#include "engine/core/log.hpp"
#include "engine/text/text.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/util/time_formatter.hpp"
#include "hub/hud/panel_by_kind.hpp"
#include "progression/events/event_controller.hpp"
#include "progression/events/event_sub_panel.hpp"
#include "progression/quests/quest_panel.hpp"
#include "progression/quests/quest_sub_panel.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace hud_detail {
void SetAll(const std::vector<engine::Ref<engine::Object>>& set, bool on) {
    for (const auto& ref : set)
        if (engine::Object* o = ref.Get()) o->SetActive(on);
}

// The tutorial hears of a press only while it is active, so ordinary play leaves its state alone.
void SendTutorial(TutorialStateTriggers trigger) {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->IsTutorialActive()) tutorial->TriggerTutorialStateUpdate(trigger);
}

// With no master controller this is None, which ArrangeFor treats as neither cafe nor town, so the
// regular buttons show.
Scenes CurrentPlace() {
    MasterController* master = MasterController::Instance();
    return master ? master->currentGame : Scenes::None;
}

constexpr int EVENT_COUNTDOWN_PARTS = 2;  // "3d 4h": the tab has the whole countdown

UnlockManager* TheUnlocks() {
    MasterController* master = MasterController::Instance();
    return master ? &master->GetUnlockManager() : nullptr;
}

QuestPanel* TheQuestPanel() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<QuestPanel>() : nullptr;
}
}  // namespace hud_detail
using namespace hud_detail;

void HUDPanel::CafeButtonPressed() {
    if (MasterController* master = MasterController::Instance()) master->LoadCafe(Scenes::Cafe);
}
void HUDPanel::LevelButtonPressed() {
    ShowPanelOfKind("LevelUpInfoPanel");
}
// Each currency button opens the store on the page that sells it.
void HUDPanel::KeyButtonPressed() {
    IAPPanel::Open<IAPKeySubPanel>();
}
void HUDPanel::GemButtonPressed() {
    IAPPanel::Open<IAPGemSubPanel>();
}
void HUDPanel::StarterPackButtonPressed() {
    IAPPanel::Open<IAPSpecialsSubPanel>();
}
void HUDPanel::SettingsButtonPressed() {
    ShowPanelOfKind("SettingsPanel");
}
void HUDPanel::MoreGamesButtonPressed() {
    ShowPanelOfKind("MoreGamesPanel");
}
void HUDPanel::MyKnicketsButtonPressed() {
    if (MasterController* master = MasterController::Instance()) master->LoadMyCollection(Scenes::MyCollection);
}
// When there is no quest panel to ask by type, the lookup by name is tried, and that logs an error
// if it fails too.
void HUDPanel::QuestsButtonPressed() {
    // On the quests page, whichever page was open last time.
    if (QuestPanel* quests = TheQuestPanel())
        quests->ShowPanel<QuestSubPanel>();
    else
        ShowPanelOfKind("QuestPanel");
}
void HUDPanel::EventButtonPressed() {
    if (QuestPanel* quests = TheQuestPanel()) quests->ShowPanel<EventSubPanel>();
}
void HUDPanel::PipwickButtonPressed() {
    if (MasterController* master = MasterController::Instance()) master->ReturnToHub();
}
void HUDPanel::CustomiseButtonPressed() {
    ShowPanelOfKind("CafeCustomisationPanel");
    SendTutorial(TutorialStateTriggers::OnCustomisePanelOpened);
    Hide(true);
}
void HUDPanel::GetItemsButtonPressed() {
    ShowPanelOfKind("CafeItemStorePanel");
    SendTutorial(TutorialStateTriggers::OnGetItemsPanelOpened);
}

void HUDPanel::ActivateEventButton() {
    if (engine::Object* button = eventButton.Get()) button->SetActive(true);
}

void HUDPanel::Wake() {
    Panel::Wake();
    // The cast picks the interface part of this object, whose address can differ from `this` under
    // multiple inheritance; OnDestroy has to pass the same one.
    QFIAPManager::RegisterListener(static_cast<IPurchaseListener*>(this));
    EventController* events = EventController::Instance();
    // Purchases are already being listened for at this point. Without the controller onEventInit
    // is not joined, and the event button then depends on ArrangeEventButton alone.
    if (!events) {
        engine::Log::Error("Trying to register to event controller too early");
        return;
    }
    events->onEventInit.Add(*this, &HUDPanel::ActivateEventButton);
}

void HUDPanel::OnDestroy() {
    QFIAPManager::UnregisterListener(static_cast<IPurchaseListener*>(this));
    if (EventController* events = EventController::Instance()) events->onEventInit.RemoveAll(this);
}

// The event's state decides here, but the time left decides in UpdateEventButton: an event that is
// not over yet already locked is switched on here and off again by the next update.
void HUDPanel::ArrangeEventButton() {
    engine::Object* button = eventButton.Get();
    if (!button) return;
    const EventController* events = EventController::Instance();
    button->SetActive(events && events->GetEventState() != EventState::Over);
}

void HUDPanel::ArrangeStarterPackButton() {
    engine::Object* button = starterPackButton.Get();
    if (!button) return;
    const UnlockManager* unlocks = TheUnlocks();
    button->SetActive(unlocks && unlocks->IsStarterOfferInPeriod());
    UpdateStarterPackButton();  // no blank countdown for the first frame
}

// Can hide the button but not bring it back; that is left to ArrangeStarterPackButton. There the
// offer period switches it on, and this call may switch it straight off if the offer is locked.
void HUDPanel::UpdateStarterPackButton() {
    engine::Object* button = starterPackButton.Get();
    if (!button || !button->ActiveSelf()) return;
    const UnlockManager* unlocks = TheUnlocks();
    if (!unlocks || unlocks->IsStarterPackOfferLocked()) {
        button->SetActive(false);
        return;
    }
    if (engine::Text* label = starterPackTimeLabel.Get()) label->SetText(unlocks->StarterPackTimeLeft());
}

void HUDPanel::Update() {
    UpdateStarterPackButton();
    UpdateEventButton();
}

// The countdown runs to the event's lock. At zero or below the button goes off, and the test for
// an active button then skips the work on later frames.
void HUDPanel::UpdateEventButton() {
    engine::Object* button = eventButton.Get();
    if (!button || !button->ActiveSelf()) return;
    const EventController* events = EventController::Instance();
    const engine::TimeSpan left = events ? events->GetTimeRemainingBeforeLock() : engine::TimeSpan();
    if (left.TotalSeconds() <= 0) {
        button->SetActive(false);
        return;
    }
    if (engine::Text* label = eventTimeLabel.Get())
        label->SetText(TimeFormatter::GetString(left, EVENT_COUNTDOWN_PARTS));
}

// A request to close the HUD opens the settings instead.
void HUDPanel::Close() {
    SettingsButtonPressed();
}

// The three sets are switched by place first, and the matching one is switched on again at the
// end. In the cafe, an object in both cafeButtons and mapButtons is turned on, turned off by the
// map pass, then restored.
void HUDPanel::ArrangeFor(Scenes place) {
    SetAll(cafeButtons, place == Scenes::Cafe);
    SetAll(regularButtons, place != Scenes::Cafe && place != Scenes::Pipwick);
    SetAll(mapButtons, place == Scenes::Pipwick);
    // The return matters: the lines below would switch the host object on again.
    if (place == Scenes::MyCollection) {
        Host().SetActive(false);
        HidePanelOfKind("BlindBoxPanel");
        HidePanelOfKind("PlayerLevelPanel");
        return;
    }
    Host().SetActive(true);
    ArrangeEventButton();
    ArrangeStarterPackButton();
    // Sets can share objects: the one that applies wins.
    if (place == Scenes::Cafe)
        SetAll(cafeButtons, true);
    else if (place == Scenes::Pipwick)
        SetAll(mapButtons, true);
    else
        SetAll(regularButtons, true);
}

void HUDPanel::ShowButtons() {
    ArrangeFor(CurrentPlace());
}

void HUDPanel::OnShow() {
    ArrangeFor(CurrentPlace());
    // ArrangeFor has just hidden these two panels if this is the collection, so showing them there
    // would undo its work. The tutorial is told last, once the buttons are in place.
    if (CurrentPlace() != Scenes::MyCollection) {
        if (Panel* meter = FindPanelOfKind("BlindBoxPanel")) meter->Show();
        if (Panel* level = FindPanelOfKind("PlayerLevelPanel")) level->Show();
    }
    SendTutorial(TutorialStateTriggers::OnHUDPanelOpened);
}

void HUDPanel::OnHide() {
    HidePanelOfKind("BlindBoxPanel");
    HidePanelOfKind("PlayerLevelPanel");
}

// Hides the button on the purchase itself, without asking the unlock manager; other item names are
// ignored.
void HUDPanel::OnPurchaseSuccess(const std::string& itemName) {
    if (itemName == "starter_pack")
        if (engine::Object* button = starterPackButton.Get()) button->SetActive(false);
}

}  // namespace knickets
