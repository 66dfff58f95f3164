// Every change of place: the load operations, the one loading routine, the way back to the town or a
// game's street, and the restart and reload of a place.
#include <functional>
#include <memory>

#include "economy/store/store_settings_controller.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/services/load_wait.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/services/scene_transition_panel.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {
constexpr float RETURN_TO_HUB_DELAY = 0.3f;  // scaled seconds
constexpr float SETTLE_SECONDS = 1.f;        // real seconds the new place gets before the curtain lifts
constexpr float RESTART_DELAY = 0.3f;        // real seconds
constexpr float LOADING_MUSIC_FADE = 0.2f;   // real seconds

// Null when there is no panel manager or it has no such panel; a load then runs without a curtain.
SceneTransitionPanel* TransitionPanel() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<SceneTransitionPanel>() : nullptr;
}
}  // namespace

void MasterController::LoadGame(Scenes game) {
    if (!IsGame(game)) return;
    lastPlayedScene_ = lastPlayedGame_ = game;
    StartRoutine(LoadSceneRoutine(SceneName(game), game));
}

void MasterController::LoadStreet(Scenes street) {
    if (!IsStreet(street)) return;
    lastPlayedStreet_ = lastPlayedScene_ = street;
    StartRoutine(LoadSceneRoutine(SceneName(street), street));
}

void MasterController::LoadCafe(Scenes cafe) {
    if (cafe != Scenes::Cafe) return;
    lastPlayedStreet_ = Scenes::None;
    lastPlayedScene_ = Scenes::Cafe;
    StartRoutine(LoadSceneRoutine(SceneName(cafe), cafe));
}

void MasterController::LoadMyCollection(Scenes myCollection) {
    if (myCollection != Scenes::MyCollection) return;
    lastPlayedStreet_ = Scenes::MyCollection;
    lastPlayedScene_ = currentGame;  // the book goes back to where the player came from
    StartRoutine(LoadSceneRoutine(SceneName(myCollection), myCollection));
}

void MasterController::LoadScene(Scenes scene) {
    StartRoutine(LoadSceneRoutine(SceneName(scene), scene));
}

void MasterController::LoadHubStageTwo(const std::string& sceneName) {
    StartRoutine(LoadSceneRoutine(sceneName, Scenes::None));
}

void MasterController::ReturnToHub() {
    QFLog::Log("Return to Hub");
    if (GameController* round = GameController::Instance()) round->StopGame();
    StartRoutine(ReturnToHubRoutine());
}

engine::Routine MasterController::ReturnToHubRoutine() {
    co_await engine::wait::Seconds{RETURN_TO_HUB_DELAY};
    // The town is booked as Scenes::None, so the next load from there finds currentGame at None
    // and draws no curtain.
    co_await LoadSceneRoutine(SceneName(Scenes::Pipwick), Scenes::None);
}

// Without store settings the way back leads to the main street. LoadStreet still checks the value
// it is given.
void MasterController::ReturnToStreet(Scenes game) {
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    LoadStreet(stores ? stores->GetStreetStoreIsOn(game) : Scenes::MainStreet);
}

void MasterController::ReturnToMyStreet() {
    ReturnToStreet(currentGame);
}

// A full load of the same game: it counts as begun once more in the analytics and plays the
// loading music, but draws no curtain because the place does not change.
void MasterController::RestartScene() {
    LoadGame(currentGame);
}

engine::Routine MasterController::RestartSceneRoutine() {
    QFAudioManager::StopAll(0);
    // The busy flag is taken only after this wait, so a load that begins within these 0.3 seconds
    // goes ahead and the reload is dropped.
    co_await engine::wait::RealSeconds{RESTART_DELAY};
    co_await ReloadSceneRoutine();
}

void MasterController::RestartSceneIE() {
    StartRoutine(RestartSceneRoutine());
}

void MasterController::ReloadScene() {
    StartRoutine(ReloadSceneRoutine());
}

// The name is taken by value because the routine lives on across its waits, when a caller's string
// may be gone. The start signal goes out before the busy check, so listeners hear of a dropped
// load too.
engine::Routine MasterController::LoadSceneRoutine(std::string sceneName, Scenes game) {
    OnStartSceneLoad.Raise();
    if (isTransitioning_) co_return;  // dropped: no queue
    if (IsGame(game)) KnicketsAnalytics::MiniGameBegan(EnumText(game));
    isTransitioning_ = true;
    // Worked out before currentGame is overwritten below and kept to the end, so that Show and
    // Close go together. From the cafe to the town it is true, as the cafe is neither None nor the
    // new value; from the town, or for a game loaded over itself, it is false.
    const bool playTransitionScene = currentGame != Scenes::None && currentGame != game;
    engine::Ref<SceneTransitionPanel> curtain(TransitionPanel());
    if (playTransitionScene) {
        if (curtain) curtain->Show();
        TutorialManager* tutorial = TutorialManager::Instance();
        if (tutorial && tutorial->IsTutorialActive()) {
            // The exit is reported before the entry, and both come before currentGame changes,
            // since the first test needs the old place and the second the new one.
            if (IsGame(currentGame)) tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnGameExited);
            if (IsGame(game)) tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnGameEntered);
        }
    }
    QFAudioManager::StopSounds(0);
    QFAudioManager::PlayMusic(loadingMusic, LOADING_MUSIC_FADE, 1, true, QFAudioManager::FadeTypes::FadeOutFadeIn);

    const std::string oldScene = engine::SceneManager::Active().Name();
    // The scene the engine names as surviving is not unloaded here, even when it is the active
    // one.
    if (engine::SceneManager::Find(oldScene) && &engine::SceneManager::Active() != &engine::SceneManager::Surviving()) {
        const auto unload = engine::SceneManager::UnloadAsync(oldScene);
        co_await UntilDone(unload);
    }
    QFAudioManager::UnloadUnusedAudio();

    // Set after the old scene has gone and before the new one starts to load, so objects that wake
    // in the new scene already read the new place.
    currentGame = game;
    currentScene_ = sceneName;
    const auto load = engine::SceneManager::LoadAsync(sceneName, engine::LoadMode::Single);
    co_await UntilDone(load);
    co_await engine::wait::RealSeconds{SETTLE_SECONDS};

    // The book lifts the curtain itself once its pages are laid out.
    if (playTransitionScene && game != Scenes::MyCollection && curtain) curtain->Close();
    // Cleared last, so a load asked for during the settling second is dropped as well.
    isTransitioning_ = false;
}

// Loads the active scene again by name and leaves currentGame, the curtain and the start signal
// alone. It shares the busy flag with LoadSceneRoutine, so the two never overlap.
engine::Routine MasterController::ReloadSceneRoutine() {
    if (isTransitioning_) co_return;
    isTransitioning_ = true;
    QFAudioManager::StopSounds(0);
    const auto load = engine::SceneManager::LoadAsync(engine::SceneManager::Active().Name(), engine::LoadMode::Single);
    co_await UntilDone(load);
    isTransitioning_ = false;
}

}  // namespace knickets
