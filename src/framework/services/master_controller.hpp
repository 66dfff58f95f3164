#pragma once
// The one object that holds the run together. It lives from the master scene's load to the end of the
// run, keeps the plain managers, loads every place, pauses and resumes, holds the interface lock and
// books the end of each round.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/signal.hpp"
#include "framework/controls/ui_lock.hpp"
#include "framework/core/scenes.hpp"
#include "framework/observable/observable_pref.hpp"
#include "framework/render_view/renderer_character.hpp"
#include "framework/singleton/persistent_singleton.hpp"

namespace knickets {

class CodeController;
class KnicketManager;
class UnlockManager;
class SettingsManager;
struct GlobalSettings;

class MasterController : public PersistentSingleton<MasterController>, public UiLock {
public:
    MasterController();
    ~MasterController() override;

    // Set when the master scene is built.
    engine::ClipPtr loadingMusic;
    std::array<engine::ClipPtr, 3> completeMusic;  // low, middle and high coin scores

    /// The place now loaded; a round's controller also sets it when it starts.
    Scenes currentGame = Scenes::None;
    /// Cleared once a street has finished its set-up in this run.
    bool firstRunHub = true;
    /// Raised at the start of every load.
    engine::Signal<> OnStartSceneLoad;
    /// Raised once the backend identity is ready.
    engine::Signal<> OnQFNetReadyEvent;
    /// The date of the last review request and how many were made; stored at every change.
    ObservablePrefDateTime lastReviewRequest;
    ObservablePrefInt reviewRequestCount;
    int maxReviewRequests = 3;
    /// The run's count of visits to the town, kept by the town itself.
    int overworldHubVisitCount = 0;

    // Places. Each is ignored for a value of the wrong kind, and every load asked for while another
    // runs is dropped.
    void LoadGame(Scenes game);
    void LoadStreet(Scenes street);
    void LoadCafe(Scenes cafe);
    void LoadMyCollection(Scenes myCollection);
    void LoadScene(Scenes scene);
    void LoadHubStageTwo(const std::string& sceneName);
    void ReturnToHub();
    void ReturnToStreet(Scenes currentGame);
    void ReturnToMyStreet();
    void RestartScene();
    void ReloadScene();
    /// Silence, a short real-time pause, then the place loaded again.
    void RestartSceneIE();

    // Pause. The delay is in real seconds.
    void PauseGame(float delay);
    void ResumeGame(float delay);
    void StartGame(Scenes game);
    void OnGamePaused(bool paused);
    bool GamePaused() const { return gamePaused_; }
    void SetGamePaused(bool paused) { gamePaused_ = paused; }
    bool IsTransitioning() const { return isTransitioning_; }

    // End of a round.
    void CompleteGame(Scenes game, int coinScore, RendererCharacter character, int totalScore);
    void CompleteGameWithoutScore(Scenes game);
    void StopCompleteMusic();

    // The interface lock.
    bool IsUILocked(const engine::Object& other) const override;
    void LockUI(engine::Object& exception);
    void LockUI(const std::vector<engine::Object*>& exceptions);
    void UnlockUI() override;

    void UpdateBlindBoxProgress();
    bool CanRequestReview() const;
    void ValidateCode(const std::string& code);
    void ValidateSupportCode(const std::string& code);
    void ResetAllData();
    void ToggleHubButtonStates(bool interactable);
    void OnQFNetReady(bool ready);
    void OnKeysChanged(const std::vector<std::string>& keys);
    bool MusicEnabled() const;
    bool SoundEnabled() const;

    CodeController& GetCodeController();
    KnicketManager& GetKnicketManager();
    UnlockManager& GetUnlockManager();
    SettingsManager& GetSettingsManager();
    GlobalSettings& GetGlobalSettings();

    Scenes LastPlayedGame() const { return lastPlayedGame_; }
    Scenes LastPlayedStreet() const { return lastPlayedStreet_; }
    Scenes LastPlayedScene() const { return lastPlayedScene_; }
    int OverworldHubVisitCount() const { return overworldHubVisitCount; }
    void SetOverworldHubVisitCount(int count) { overworldHubVisitCount = count; }
    const std::string& CurrentScene() const { return currentScene_; }

protected:
    void Initialize() override;
    void Deinitialize() override;
    void Start() override;
    void OnAppPause(bool pauseStatus) override;

private:
    engine::Routine LoadSceneRoutine(std::string sceneName, Scenes game);
    engine::Routine ReturnToHubRoutine();
    engine::Routine ReloadSceneRoutine();
    engine::Routine RestartSceneRoutine();
    engine::Routine DelayedPauseRoutine(float delay, bool paused);
    /// Books the scaled seconds since the last booking to the quests as hours played.
    void BookPlayTime();
    void ShowCodeCheckNotice();

    std::unique_ptr<CodeController> codeController_;
    std::unique_ptr<SettingsManager> settingsManager_;
    std::unique_ptr<UnlockManager> unlockManager_;
    std::unique_ptr<KnicketManager> knicketManager_;
    std::vector<engine::Ref<engine::Object>> unlockedUI_;
    bool isUILocked_ = false;
    float lastTime_ = 0;  // scaled seconds since start at the last play-time booking
    int keyListener_ = -1;
    bool gamePaused_ = false;
    bool isTransitioning_ = false;
    Scenes lastPlayedGame_ = Scenes::None;
    Scenes lastPlayedStreet_ = Scenes::MainStreet;
    Scenes lastPlayedScene_ = Scenes::MainStreet;
    std::string currentScene_;
};

}  // namespace knickets
