/*
 * Turns a game's overlay on for its own game and off for others, and looks up the gift run's.
 */
#include "framework/round/in_game_ui.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace knickets {

void InGameUI::UpdateEnabled(Scenes currentGame) {
    Host().SetActive(false);
    if (currentGame == game) Host().SetActive(true);
}

InGameUI* InGameUI::Instance() {
    static engine::Ref<InGameUI> instance;
    // The search runs again whenever the kept reference is empty, so a miss is not remembered.
    if (!instance)
        for (InGameUI* overlay : engine::FindObjectsOfType<InGameUI>(true))
            if (overlay->game == Scenes::GiftRun) instance = overlay;
    return instance.Get();
}

void InGameUI::Disable() {
    Host().SetActive(false);
}

}  // namespace knickets
