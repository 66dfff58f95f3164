// The game's pause switch: time stands still, music fades out and effects hold until it is lifted.
#include "engine/core/time.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/tutorial/tutorial_hand.hpp"

namespace knickets {

namespace {
constexpr float RESUME_FADE = 0.5f;  // real seconds
constexpr float PAUSE_FADE = 0.25f;  // real seconds
}  // namespace

// A round that says it cannot be paused blocks the call; with no round at all, pausing is allowed.
// A second pause is ignored even during the first one's delay, because the routine raises
// gamePaused_ before it waits.
void MasterController::PauseGame(float delay) {
    const GameController* round = GameController::Instance();
    if ((round && !round->IsPausable()) || gamePaused_) return;
    if (delay > 0)
        StartRoutine(DelayedPauseRoutine(delay, true));
    else
        OnGamePaused(true);
}

void MasterController::ResumeGame(float delay) {
    if (delay > 0)
        StartRoutine(DelayedPauseRoutine(delay, false));
    else
        OnGamePaused(false);
}

void MasterController::StartGame(Scenes /*game*/) {
    OnGamePaused(false);
}

void MasterController::OnGamePaused(bool paused) {
    gamePaused_ = paused;
    if (!paused) {
        QFAudioManager::ResumeAll(RESUME_FADE);
        engine::Time::SetScale(1);
        return;
    }
    engine::Time::SetScale(0);
    QFAudioManager::PauseAll(PAUSE_FADE);
    if (TutorialHand* hand = engine::FindObjectOfType<TutorialHand>()) hand->InstantHide();
}

engine::Routine MasterController::DelayedPauseRoutine(float delay, bool paused) {
    if (!gamePaused_) co_await engine::wait::NextFrame{};
    // The flag changes before the wait, time and sound only after it. The wait counts real seconds
    // because a delayed resume starts with the time scale at 0, where a scaled wait would not end.
    gamePaused_ = paused;
    co_await engine::wait::RealSeconds{delay};
    OnGamePaused(paused);
}

}  // namespace knickets
