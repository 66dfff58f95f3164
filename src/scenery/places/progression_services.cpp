// Quests, trophies and the tutorial. The tutorial comes first: it decides which quest a new player
// is given, so it must be ready before the quest slots load.
#include "engine/scene/object.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/trophies/trophy_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "scenery/places/master_parts.hpp"
#include "scenery/places/tutorial_route.hpp"

namespace knickets::scenery {

void AddProgressionServices(engine::Object& root) {
    BuildTutorialRoute(root.Add<TutorialManager>());
    root.Add<QuestController>();
    root.Add<TrophyController>();
}

}  // namespace knickets::scenery
