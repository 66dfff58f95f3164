#pragma once
// The base of every place's controller: minigame rounds, the streets and the town. It runs a round
// from the scene's start through the first-play how-to, set-up, countdown, play and time-up to the
// hand-over to the end of the round, and holds the rules for bonus coins and the back key. Each game
// adds its play: it calls UpdateTimeLeft every frame, keeps `score` and overrides the steps it needs.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/object.hpp"
#include "framework/core/scenes.hpp"
#include "framework/render_view/renderer_character.hpp"
#include "framework/singleton/singleton.hpp"

namespace knickets {

class InGameHUDPanel;
struct GameSetting;

/// Which score and timer widget the HUD shows.
enum class ScoreUI : int { ScoreAndTimer = 0, ScoreOnly = 1, CompactScoreAndTime = 2, TimerNoScore = 3, None = 4 };
enum class MusicPlayTime : int { Immediately = 0, AfterCountdown = 1, Never = 2 };
/// The first-play how-to: speech-bubble pages or animated pictures.
enum class TutorialType : int { Text = 0, Gif = 1 };

class GameController : public Singleton<GameController> {
public:
    /// The pause menu's play button, pressed by the back key while paused.
    static constexpr const char* PAUSE_PLAY_BUTTON = "UI_PauseGame_ButtonPlay";

    // Set when the scene is built.
    Scenes game = Scenes::None;
    ScoreUI scoreUI = ScoreUI::ScoreAndTimer;
    bool hasCountdown = true;
    RendererCharacter endGameCharacter = DEFAULT_CHARACTER;
    RendererCharacter tutorialCharacter = RendererCharacter::NONE;
    RendererCharacter inGameCharacter = RendererCharacter::NONE;
    engine::ClipPtr backgroundMusic;
    MusicPlayTime playMusic = MusicPlayTime::AfterCountdown;
    float ambientMusicVolume = 1;
    engine::Ref<engine::Object> coinPrefab;
    engine::ClipPtr coinCollectSound;
    bool canSpawnCoins = true;
    float coinSpawnChance = 40;  // percent
    int coinsSpawned = 0;
    int coinsToSpawn = 2;
    std::vector<engine::ClipPtr> onCoinSounds;
    engine::ClipPtr timeRunningOutSound;
    engine::ClipPtr timeUpSound;
    TutorialType type = TutorialType::Text;
    float GifFrameTimeModifier = 1;
    /// Terms of the text how-to, or picture names of the animated one.
    std::vector<std::string> tutorialMessages;

    int score = 0;

    bool IsGameRunning() const { return gameRunning; }
    /// Before play has begun, or while it runs.
    bool IsPausable() const { return !gameStarted || gameRunning; }
    bool CoinSpawnAllowed() const;
    float CoinSpawnChance() const { return coinSpawnChance; }
    RendererCharacter TutorialCharacter() const { return tutorialCharacter; }
    const std::vector<std::string>& TutorialMessages() const { return tutorialMessages; }
    TutorialType GetTutorialType() const { return type; }
    bool IsInTutorial() const { return inTutorial; }
    RendererCharacter GetEndGameCharacter() const { return endGameCharacter; }

    virtual void StopGame();
    virtual void InitGame();
    virtual void FinishedTutorial();
    virtual engine::Routine Countdown();
    virtual void StartGame();
    virtual void OnTimeUp();
    virtual void OnGameOver();
    virtual void PlayBackgroundMusic(float fadeTime);
    virtual float OnGameRestart() { return 0; }

    void UpdateTimeLeft();
    void SetScore(int newScore);
    void SetFill(float fill);
    void SetIsPulsing(bool pulse);
    bool IsPulsing() const;
    void IncreaseCoins(int numCoins, const std::string& blindBag);
    int GetCoinsToSpawn() const;
    static int GetCoinsToSpawnList(const std::vector<float>& chances, const std::vector<int>& values);
    engine::Routine ChangeCharacterIn(float time);
    void CheckForHardwareBackPressed();
    void SimulatePauseButtonPress();
    void SimulateResumeButtonPressed();
    void DebugTimeUp() { timeLeft = 0.1f; }
    void DebugGetCoin() { IncreaseCoins(1, ""); }
    void DebugOnGameOver() { OnGameOver(); }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnAppPause(bool pause) override;

protected:
    const GameSetting* gameSettings = nullptr;
    bool inTutorial = false;
    bool completedTutorialThisGame = false;
    float timeLeft = 0;
    float roundTime = 0;
    bool gameRunning = false;
    bool gameStarted = false;
    float timeLeftWarning = 5;
    bool hasPlayedTimeRunningOut = false;
    engine::Vec3 initialCoinPos{0};
    engine::Ref<InGameHUDPanel> gameHUD;

    /// The back key in a game that has no pause menu and handles the key itself (the sticker scene).
    virtual void OnBackPressed() {}

private:
    bool roundCompleted_ = false;
    bool panelsHeardBack_ = false;  // a panel was listed at the end of the last frame
};

}  // namespace knickets
