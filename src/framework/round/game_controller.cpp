// A round from the scene's start to the hand-over to the end of the round.
#include "framework/round/game_controller.hpp"

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/render_view/knicket_renderer_controller.hpp"
#include "framework/round/gif_panel.hpp"
#include "framework/round/in_game_hud_panel.hpp"
#include "framework/round/ui_in_game_effects.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/services/scene_transition_panel.hpp"
#include "framework/settings/settings_manager.hpp"
#include "hub/hud/hud_panel.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"

namespace knickets {

namespace {
constexpr float ROUND_MUSIC_FADE = 1;      // seconds, at the scene's start
constexpr float COUNTDOWN_LEAD_IN = 0.1f;  // scaled seconds before the 3-2-1
constexpr float COUNTDOWN_SECONDS = 3;     // scaled seconds of the 3-2-1
constexpr float MUSIC_AFTER_COUNTDOWN_FADE = 0.2f;
constexpr float GAME_OVER_DELAY = 1.5f;  // scaled seconds between time up and the end of the round
constexpr float CHARACTER_AFTER_TUTORIAL = 0.5f;
constexpr float ROUND_FIXED_STEP = 0.02f;  // seconds per physics step in every place
constexpr engine::Vec3 ROUND_GRAVITY{0, -9.81f, 0};
const engine::Vec3 ROUND_PARKED_COIN{1000, 1000, 0};  // out of sight until play starts
}  // namespace

void GameController::Start() {
    MasterController* master = MasterController::Instance();
    // OnGameOver later looks up the coin score under this value.
    if (master) master->currentGame = game;
    PanelManager* panels = PanelManager::Instance();
    if (panels) panels->ReloadAllPanels();
    // On a street gameHUD is left unset here, and the HUD helpers below then do nothing.
    if (IsStreet(game)) {
        if (panels) panels->ShowPanel<HUDPanel>();
    } else if (panels) {
        gameHUD = panels->GetPanel<InGameHUDPanel>();
        if (auto* curtain = panels->GetPanel<SceneTransitionPanel>()) curtain->Close();
    }
    const PlayerController* player = PlayerController::Instance();
    // Only a minigame that this player has not played gets the how-to; with no player it is
    // skipped.
    inTutorial = IsGame(game) && player && !player->HasGameBeenPlayed(game);
    if (inTutorial) {
        // The how-to outlives a restart or a quit: it must not call back into a controller that is gone.
        auto finished = [life = std::weak_ptr(LifeToken()), this] {
            if (auto alive = life.lock(); alive && alive->alive) FinishedTutorial();
        };
        if (type == TutorialType::Gif) {
            if (GifPanel* gifs = panels ? panels->GetPanel<GifPanel>() : nullptr)
                gifs->ShowMultipleGifs(tutorialMessages, finished, GifFrameTimeModifier);
            else
                finished();
        } else {
            // With no tutorial character chosen, the end-of-game one speaks.
            const RendererCharacter speaker =
                tutorialCharacter != RendererCharacter::NONE ? tutorialCharacter : endGameCharacter;
            if (SpeechBubblePanel* bubble = panels ? panels->GetPanel<SpeechBubblePanel>() : nullptr)
                bubble->ShowMultipleMessages(tutorialMessages, speaker, finished);
            else
                finished();
        }
    } else if (KnicketRendererController* view = KnicketRendererController::Instance()) {
        view->SetCharacter(inGameCharacter);
    }
    if (master) master->StartGame(game);
    if (gameHUD) gameHUD->ShowUIForGame(game);
    if (playMusic == MusicPlayTime::Immediately)
        PlayBackgroundMusic(ROUND_MUSIC_FADE);
    else
        QFAudioManager::StopMusic(ROUND_MUSIC_FADE);
    // Gravity and the physics step are engine-wide, so each place sets them again instead of
    // inheriting the last one's.
    engine::Physics::SetGravity(ROUND_GRAVITY);
    engine::Time::SetFixedDelta(ROUND_FIXED_STEP);
    // Set-up has to come before play: it parks the coin that StartGame puts back and fills the
    // timer that UpdateTimeLeft runs down.
    InitGame();
    if (inTutorial) return;  // FinishedTutorial carries on
    if (hasCountdown)
        StartRoutine(Countdown());
    else
        StartGame();
}

void GameController::StopGame() {
    // gameStarted stays as it was, so once play has begun IsPausable turns false as well; timeLeft
    // is kept.
    gameRunning = false;
}

void GameController::InitGame() {
    MasterController* master = MasterController::Instance();
    if (!master) QFLog::Log("Master controller not ready!");
    if (!IsStreet(game)) QFAudioManager::StopMusic(0);
    PlayerController* player = PlayerController::Instance();
    if (player) player->MarkGameAsVisited(game);
    gameSettings = master ? master->GetSettingsManager().GetGameSettings(game) : nullptr;
    if (IsGame(game)) {
        if (PanelManager* panels = PanelManager::Instance())
            if (auto* meter = panels->GetPanel<BlindBoxPanel>()) meter->ShowBlindBagInGame("", false);
        if (coinPrefab) {
            // The coin is switched on and parked with its components off, so they do not act
            // before StartGame. Its position is saved before the move; a second InitGame with no
            // StartGame between would save the parked one.
            for (engine::Component* c : coinPrefab->GetAll<engine::Component>()) c->SetEnabled(false);
            coinPrefab->SetActive(true);
            initialCoinPos = coinPrefab->transform.Position();
            coinPrefab->transform.SetPosition(ROUND_PARKED_COIN);
        }
    }
    score = 0;
    // Without settings the round time is 0, so the first UpdateTimeLeft during play ends the
    // round.
    roundTime = gameSettings ? static_cast<float>(gameSettings->RoundTime) : 0;
    timeLeft = roundTime;
    SetScore(0);
    SetFill(1);
    coinsSpawned = 0;
    if (UI_InGameEffects* effects = UI_InGameEffects::Instance()) effects->ClearEffects();
    if (QuestController* quests = QuestController::Instance()) quests->ResetProgress(ObjectiveResetType::SingleRun);
}

void GameController::FinishedTutorial() {
    // The character change runs alongside the countdown, not before it.
    StartRoutine(ChangeCharacterIn(CHARACTER_AFTER_TUTORIAL));
    completedTutorialThisGame = true;
    if (hasCountdown)
        StartRoutine(Countdown());
    else
        StartGame();
}

// Play starts 3.1 scaled seconds after this begins: 0.1 of lead-in and 3 for the numbers.
engine::Routine GameController::Countdown() {
    co_await engine::wait::Seconds{COUNTDOWN_LEAD_IN};
    if (gameHUD) gameHUD->ShowCountdown();
    co_await engine::wait::Seconds{COUNTDOWN_SECONDS};
    StartGame();
}

void GameController::StartGame() {
    if (coinPrefab) {
        // Reverses the parking in InitGame. The coin is made inactive before its components are
        // enabled, so none of them runs on it.
        coinPrefab->SetActive(false);
        for (engine::Component* c : coinPrefab->GetAll<engine::Component>()) c->SetEnabled(true);
        coinPrefab->transform.SetPosition(initialCoinPos);
    }
    gameRunning = gameStarted = true;
    if (playMusic == MusicPlayTime::AfterCountdown) PlayBackgroundMusic(MUSIC_AFTER_COUNTDOWN_FADE);
    if (gameHUD) gameHUD->ShowScore(scoreUI);
    // Sent again after ShowScore, which has just chosen the widget that displays it.
    SetScore(score);
}

void GameController::UpdateTimeLeft() {
    // Games call this every frame, so it has to do nothing during the how-to, the countdown and
    // the wait after time is up.
    if (!gameRunning || timeLeft < 0) return;
    timeLeft -= engine::Time::Delta();
    // In a 60 second round, 15 seconds left gives a fill of 0.25; a round time of 0 gives 0
    // instead of dividing by zero.
    SetFill(roundTime > 0 ? timeLeft / roundTime : 0);
    SetIsPulsing(timeLeft < timeLeftWarning);
    // The pulse is set afresh on each call, but this flag holds the warning sound to a single
    // play.
    if (timeLeft < timeLeftWarning && !hasPlayedTimeRunningOut) {
        hasPlayedTimeRunningOut = true;
        QFAudioManager::Play(timeRunningOutSound);
    }
    if (timeLeft <= 0) OnTimeUp();
}

void GameController::OnTimeUp() {
    // Other sounds are stopped first, or the time-up sound would be cut off with them.
    QFAudioManager::StopSounds(0);
    QFAudioManager::Play(timeUpSound);
    // Cleared now, so UpdateTimeLeft cannot report time up again during the 1.5 second delay.
    gameRunning = false;
    Invoke(GAME_OVER_DELAY, [this] { OnGameOver(); });
    if (PanelManager* panels = PanelManager::Instance())
        if (panels->GetPanel<BlindBoxPanel>()) panels->HidePanel<BlindBoxPanel>();
}

void GameController::OnGameOver() {
    // Once per round, however a game reaches its end.
    if (roundCompleted_) return;
    // Covers a game that calls this itself while the delayed call from OnTimeUp is still pending:
    // the later call returns above.
    roundCompleted_ = true;
    gameRunning = false;
    SetIsPulsing(false);
    MasterController* master = MasterController::Instance();
    if (!master) return;
    // A pause would otherwise carry over into the end of the round.
    if (master->GamePaused()) master->ResumeGame(0);
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    // With no store settings the round is worth 1 coin, the same fallback as in
    // EndGamePanel::ShowWithScore.
    const int coinScore = stores ? stores->GetCoinsForScoreInGame(master->currentGame, score) : 1;
    master->CompleteGame(game, coinScore, endGameCharacter, score);
}

void GameController::PlayBackgroundMusic(float fadeTime) {
    QFAudioManager::PlayMusic(backgroundMusic, fadeTime, 1, true, QFAudioManager::FadeTypes::FadeOutFadeIn);
}

// Only updates the HUD. OnGameOver pays by the score field, which this leaves alone, so a game
// must keep both up to date.
void GameController::SetScore(int newScore) {
    if (gameHUD) gameHUD->SetScore(newScore);
}

void GameController::SetFill(float fill) {
    if (gameHUD) gameHUD->SetTimeLeft(fill);
}

void GameController::SetIsPulsing(bool pulse) {
    if (gameHUD) gameHUD->SetIsPulsing(pulse);
}

// Without a HUD this is false, whatever SetIsPulsing was last given.
bool GameController::IsPulsing() const {
    return gameHUD && gameHUD->IsPulsing();
}

engine::Routine GameController::ChangeCharacterIn(float time) {
    co_await engine::wait::Seconds{time};
    // The renderer is looked up after the wait, as it may have gone by then.
    if (KnicketRendererController* view = KnicketRendererController::Instance()) view->SetCharacter(inGameCharacter);
}

}  // namespace knickets
