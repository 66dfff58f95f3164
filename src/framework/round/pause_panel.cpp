/*
 * Pauses the game when the menu appears and, on the way out, asks the master controller to resume,
 * restart or go back to the street. HowTo opens its panel while the menu stays up, and GifPanel
 * asks IsOpen before it resumes the game.
 */
#include "framework/round/pause_panel.hpp"

#include "framework/panels/panel_manager.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/round/gif_panel.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"

namespace knickets {

void PausePanel::OnShow() {
    if (MasterController* master = MasterController::Instance()) master->PauseGame(0);
}

void PausePanel::Resume() {
    Hide(true);
    if (MasterController* master = MasterController::Instance()) master->ResumeGame(0);
}

void PausePanel::Close() {
    Resume();
}

void PausePanel::Restart() {
    MasterController* master = MasterController::Instance();
    // A load already under way would drop this one, and the menu must not vanish for nothing.
    if (!master || master->IsTransitioning()) return;
    master->RestartScene();
    Hide(true);
}

void PausePanel::Quit() {
    MasterController* master = MasterController::Instance();
    // As in Restart, a load under way makes the button do nothing. The menu is not hidden here.
    if (!master || master->IsTransitioning()) return;
    master->ReturnToStreet(master->currentGame);
}

void PausePanel::HowTo() {
    const GameController* round = GameController::Instance();
    MasterController* master = MasterController::Instance();
    PanelManager* panels = PanelManager::Instance();
    if (!round || !panels) return;
    if (master) master->PauseGame(0);
    const auto& entries = round->TutorialMessages();
    if (round->GetTutorialType() == TutorialType::Gif) {
        GifPanel* gifs = panels->GetPanel<GifPanel>();
        if (!gifs) return;
        // An empty list also takes the branch for several, where GifPanel shows nothing and
        // returns at once.
        if (entries.size() == 1)
            gifs->ShowSingleGif(entries.front(), nullptr);
        else
            gifs->ShowMultipleGifs(entries, nullptr, round->GifFrameTimeModifier);
        return;
    }
    SpeechBubblePanel* bubble = panels->GetPanel<SpeechBubblePanel>();
    if (!bubble) return;
    if (entries.size() == 1)
        bubble->ShowSingleMessage(entries.front(), round->TutorialCharacter(), nullptr);
    else
        bubble->ShowMultipleMessages(entries, round->TutorialCharacter(), nullptr);
}

// False when there is no panel manager or no menu; the gif panel then resumes the game on its last
// close.
bool PausePanel::IsOpen() {
    const PanelManager* panels = PanelManager::Instance();
    const PausePanel* menu = panels ? panels->GetPanel<PausePanel>() : nullptr;
    return menu && menu->isBeingPresented;
}

}  // namespace knickets
