/*
 * Checks at start whether an event that was on is now over with its shop not open, and if so
 * clears the saved flag and starts a routine that shows the message.
 */
#include "hub/event_street/event_street_event_checker.hpp"

#include "economy/store/store_settings_controller.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "progression/events/event_controller.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"

namespace knickets {

void EventStreetEventChecker::Start() {
    if (!QFPlayerPrefs::GetBool(EventController::EVENT_WAS_ON_KEY, false)) return;
    const EventController* events = EventController::Instance();
    if (!events || events->GetEventState() != EventState::Over) return;
    const auto shop = static_cast<Scenes>(QFPlayerPrefs::GetInt(EventController::EVENT_SHOP_KEY, 0));
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    // A shop that has settings and is unlocked is still open to the child, so nothing is said and
    // the flag stays set.
    if (stores && stores->GetStoreSettings(shop) && stores->IsStoreUnlocked(shop)) return;
    // Cleared and saved before the bubble shows, so the next start returns at the first check.
    QFPlayerPrefs::SetBool(EventController::EVENT_WAS_ON_KEY, false);
    QFPlayerPrefs::Save(true);
    StartRoutine(SayEventOver());
}

engine::Routine EventStreetEventChecker::SayEventOver() {
    // The street reloads its panels as it starts; the bubble waits until the curtain has gone.
    co_await engine::wait::Until{&EventController::HubPlaceSettled};
    // Looked up only after the wait, because the panels are reloaded as the street starts.
    const PanelManager* panels = PanelManager::Instance();
    if (SpeechBubblePanel* bubble = panels ? panels->GetPanel<SpeechBubblePanel>() : nullptr)
        bubble->ShowMultipleMessages({"EventOver/Text1", "EventOver/Text2"}, EventController::EVENT_OVER_SPEAKER, {});
}

}  // namespace knickets
