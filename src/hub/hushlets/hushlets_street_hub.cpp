/*
 * Adds a one-time greeting to the ordinary street set-up, then marks the street as visited and
 * saves that, so later entries return early.
 */
#include "hub/hushlets/hushlets_street_hub.hpp"

#include "economy/profile/player_controller.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/render_view/renderer_character.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"

namespace knickets {

void HushletsStreetHub::InitGame() {
    HubController::InitGame();
    PlayerController* player = PlayerController::Instance();
    if (!player || game != Scenes::HushletsStreet || player->HasGameBeenVisited(Scenes::HushletsStreet)) return;
    if (PanelManager* panels = PanelManager::Instance())
        if (SpeechBubblePanel* bubble = panels->GetPanel<SpeechBubblePanel>())
            bubble->ShowSingleMessage(WELCOME_TERM, RendererCharacter::Sucrette, nullptr);
    // Reached even when no bubble panel was there to speak, so the greeting is tried once only.
    player->MarkGameAsVisited(Scenes::HushletsStreet);
    player->SavePreferences();
}

}  // namespace knickets
