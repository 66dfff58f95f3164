/*
 * Connects the countdown and the pause button to shared services: sounds go through
 * QFAudioManager, and whether the game is paused is kept by MasterController, not here.
 */
#include "framework/round/countdown_parts.hpp"

#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

void UI_Countdown::Wake() {
    for (const auto* number : {&numberThree, &numberTwo, &numberOne, &numberGo})
        if (*number) (*number)->SetActive(false);
}

void UI_InGame_Countdown::PlayCountdownBoop() {
    QFAudioManager::Play(audioCountdownBoop);
}

void UI_InGame_Countdown::PlayCountdownComplete() {
    QFAudioManager::Play(audioCountdownComplete);
}

void UI_TogglePause::TogglePause() {
    const MasterController* master = MasterController::Instance();
    // With no master the else branch runs, and PauseGame then does nothing, so the press has no
    // effect.
    if (master && master->GamePaused())
        ResumeGame();
    else
        PauseGame();
}

void UI_TogglePause::ResumeGame() {
    if (MasterController* master = MasterController::Instance()) master->ResumeGame(0);
}

void UI_TogglePause::PauseGame() {
    if (MasterController* master = MasterController::Instance()) master->PauseGame(0);
}

}  // namespace knickets
