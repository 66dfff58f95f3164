// Quests, trophies, timed events and the tutorial. The tutorial comes first: it decides which quest a new player
// is given, so it must be ready before the quest slots load; the events need the slots.
#include "engine/scene/object.hpp"
#include "progression/events/event_controller.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/trophies/trophy_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "scenery/places/master_parts.hpp"
#include "scenery/places/tutorial_route.hpp"

namespace knickets::scenery {

namespace {

/// The host of the seasonal events and the furniture they end with; the cafe wires how it is given.
void BuildEventController(EventController& events) {
    events.character = ObjectiveCharacter::Nutmeg;
    events.FinalRewardFurnitureIDs = {"EventWinterTree", "EventSnowLamp"};
}

}  // namespace

void AddProgressionServices(engine::Object& root) {
    BuildTutorialRoute(root.Add<TutorialManager>());
    root.Add<QuestController>();
    root.Add<TrophyController>();
    BuildEventController(root.Add<EventController>());
}

}  // namespace knickets::scenery
