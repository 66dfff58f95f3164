// Quests, trophies, timed events and the tutorial. The tutorial comes first: it decides which quest a new player
// is given, so it must be ready before the quest slots load; the events need the slots.
#include "engine/scene/object.hpp"
#include "framework/panels/panel_manager.hpp"
#include "hub/cafe/furniture_gift_panel.hpp"
#include "hub/cafe/furniture_manager.hpp"
#include "progression/events/event_controller.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/trophies/trophy_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "scenery/places/master_parts.hpp"
#include "scenery/places/tutorial_route.hpp"

namespace knickets::scenery {

namespace {

/// The host of the seasonal events and the furniture they end with, which the cafe keeps and unwraps.
void BuildEventController(EventController& events) {
    events.character = ObjectiveCharacter::Nutmeg;
    events.FinalRewardFurnitureIDs = {"Rug_RingRug_Grape", "Decoration_PotPlant_Sky"};
    events.unlockFurniture = [](const std::string& id) {
        if (FurnitureManager* furniture = FurnitureManager::Instance()) furniture->UnlockFurniture(id);
    };
    events.showFurnitureGift = [](const std::vector<std::string>& ids, std::function<void()> onOpened) {
        const PanelManager* panels = PanelManager::Instance();
        if (FurnitureGiftPanel* gift = panels ? panels->GetPanel<FurnitureGiftPanel>() : nullptr)
            gift->ShowGift(std::move(onOpened), ids);
        else
            onOpened();
    };
}

}  // namespace

void AddProgressionServices(engine::Object& root) {
    BuildTutorialRoute(root.Add<TutorialManager>());
    root.Add<QuestController>();
    root.Add<TrophyController>();
    BuildEventController(root.Add<EventController>());
}

}  // namespace knickets::scenery
