/*
 * Drives the round as a loop of turns and turns door taps into score, quest progress, effects and
 * coins. Update runs two countdowns in TurnClock, one for open doors and one for the pause, and
 * the grid does the opening and shutting. A tapped door calls back into TargetClicked, which
 * settles the points and may start the gift coin. The free-character tables live here, but the
 * doors draw from them while the grid sets up a turn.
 */
#include "minigames/puzzle/trick_or_treat/trick_or_treat_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/round/ui_in_game_effects.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_coin.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_grid.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_score_popup.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/trophies/trophy_controller.hpp"

namespace knickets::trick_or_treat {

using namespace engine;

namespace {
constexpr float COIN_COOL_DOWN = 2;  // seconds of game time before another gift coin may come

void Report(ObjectiveType type, int amount) {
    if (QuestController* quests = QuestController::Instance()) quests->AddProgress(type, Scenes::TrickOrTreat, amount);
}
}  // namespace

// The cast also gives null when there is no controller at all, so callers need only one check.
TrickOrTreatController* TrickOrTreatController::Instance() {
    return dynamic_cast<TrickOrTreatController*>(GameController::Instance());
}

void TrickOrTreatController::Wake() {
    goodKnicketsIndex.fill(true);
    badKnicketsIndex.fill(true);
}

void TrickOrTreatController::InitGame() {
    Register();
    GameController::InitGame();
    // The clock stays idle after set-up, because TurnClock does nothing until StartGame sets
    // playing.
    playing = waitForNextTurn = false;
    turnTimer = turnTime;
    nextTurnTimer = timeUntilNextTurn;
    Score = 0;
}

void TrickOrTreatController::StartGame() {
    GameController::StartGame();
    hasMissed = false;
    playing = true;
    NextTurn();
}

void TrickOrTreatController::OnTimeUp() {
    // Stops the turn clock first, so that no new turn can open doors after the final EndTurn.
    playing = false;
    // Only a tapped prankster sets hasMissed; a friend left untapped does not spoil the objective.
    if (!hasMissed) Report(ObjectiveType::TrickOrTreat_NoMiss, 1);
    EndTurn();
    GameController::OnTimeUp();
}

void TrickOrTreatController::Update() {
    GameController::Update();
    TurnClock();
    UpdateTimeLeft();
}

// With the default times the doors stay open for about 2.5 seconds and the pause lasts about 1.
// Once turnTimer is below zero, EndTurn runs again on each frame of the pause; this changes
// nothing, because the grid skips doors that are no longer open.
void TrickOrTreatController::TurnClock() {
    if (!playing) return;
    const float dt = Time::Delta();
    if (turnTimer >= 0)
        turnTimer -= dt;
    else
        EndTurn();
    if (!waitForNextTurn) return;
    if (nextTurnTimer >= 0)
        nextTurnTimer -= dt;
    else
        NextTurn();
}

// The tables must be refilled before the grid's NextTurn, since the doors draw their characters
// during that call and would otherwise find last turn's still marked as taken.
void TrickOrTreatController::NextTurn() {
    goodKnicketsIndex.fill(true);
    badKnicketsIndex.fill(true);
    waitForNextTurn = false;
    turnTimer = turnTime;
    nextTurnTimer = timeUntilNextTurn;
    if (TrickOrTreatGrid* doors = grid.Get()) doors->NextTurn();
}

void TrickOrTreatController::EndTurn() {
    waitForNextTurn = true;
    if (TrickOrTreatGrid* doors = grid.Get()) doors->EndTurn();
}

// Called by the door while it is still clickable; the door itself blocks further taps once this
// returns.
void TrickOrTreatController::TargetClicked(TrickOrTreatGridCell& cell) {
    cell.isTapped = true;
    if (cell.cellType == GridCellType::Bad) {
        if (QuestController* quests = QuestController::Instance())
            quests->ResetProgress(ObjectiveType::TrickOrTreat_ScoreWithoutMissing);
        if (TrophyController* trophies = TrophyController::Instance())
            trophies->ResetProgress(ObjectiveType::TrickOrTreat_ScoreWithoutMissing);
        hasMissed = true;
        Effect(particleIncorrect, cell);
        QFAudioManager::Play(wrongDoorSound, false, 1);
        animateFail(cell);
        // scoreDown is negative, so it is added. From 10 points, three wrong taps give 5, 0 and 0
        // again, while the pop-up shows -5 each time.
        Score += scoreDown;
        PopUp(cell, std::to_string(scoreDown), false);
        Score = std::max(Score, 0);
    } else if (cell.cellType == GridCellType::Good) {
        Report(ObjectiveType::TrickOrTreat_ScoreWithoutMissing, scoreUp);
        Report(ObjectiveType::TrickOrTreat_TapCostumedKnickets, 1);
        Effect(particleCorrect, cell);
        QFAudioManager::Play(correctDoorSound, false, 1);
        animateSuccess(cell);
        Score += scoreUp;
        PopUp(cell, "+" + std::to_string(scoreUp), true);
        MaybeGiftCoin();
    }
    // Copied after the clamp, so a penalty's dip below zero does not reach the score display.
    score = Score;
    SetScore(score);
}

void TrickOrTreatController::MaybeGiftCoin() {
    // The draw runs from 0 to 99, so a chance of 25 passes on 0 to 24, a quarter of the time.
    if (!CoinSpawnAllowed() || !(static_cast<float>(Random::Range(0, 100)) < coinSpawnChance)) return;
    TrickOrTreatCoin* coin = giftCoin.Get();
    if (!coin || !coin->Host().Parent()) return;
    currentCoin = coin->Host();
    coin->Host().Parent()->SetActive(true);
    coin->StartRoutine(coin->CoinAction());
    // Stays false until AllowCoinSpawn sets it again, which keeps two runs of CoinAction from
    // overlapping on the single coin object.
    canSpawnCoins = false;
    StartRoutine(AllowCoinSpawn());
    ++coinsSpawned;
}

// The coin is up for 2.5 seconds against a cool-down of 2, so it is normally the coin's hiding
// that ends the wait, about half a second later.
Routine TrickOrTreatController::AllowCoinSpawn() {
    co_await wait::Seconds{COIN_COOL_DOWN};
    // The coin shows longer than the cool-down; a new one started meanwhile would be hidden by this one's
    // routine before it paid. Wait until it has gone.
    while (giftCoin && giftCoin->Showing()) co_await wait::NextFrame{};
    canSpawnCoins = true;
}

void TrickOrTreatController::animateSuccess(TrickOrTreatGridCell& cell) {
    TrickOrTreatGridCell::FireCostumeGroup(cell.goodKnickets, cell.goodCharAnimator, cell.goodRand, "Success");
}

void TrickOrTreatController::animateFail(TrickOrTreatGridCell& cell) {
    TrickOrTreatGridCell::FireCostumeGroup(cell.badKnickets, cell.badCharAnimator, cell.badRand, "Fail");
}

void TrickOrTreatController::Effect(const TemplateBuilder& effect, TrickOrTreatGridCell& cell) {
    if (effect && cell.particleSpawn) Instantiate(effect, cell.particleSpawn.Get(), "DoorEffect");
}

void TrickOrTreatController::PopUp(TrickOrTreatGridCell& cell, const std::string& text, bool good) {
    if (!scorePopup || !cell.particleSpawn) return;
    // The pop-up is drawn on the round's effects layer, over the door's place on the screen.
    UI_InGameEffects* effects = UI_InGameEffects::Instance();
    const Camera* camera = Camera::Main();
    // Without an effects layer or a camera, the pop-up hangs on the door's own spawn point
    // instead.
    Object& pop =
        Instantiate(scorePopup, effects && camera ? &effects->Host() : cell.particleSpawn.Get(), "ScorePopup");
    if (effects && camera)
        effects->AddChild(pop, Vec2(camera->WorldToScreen(cell.particleSpawn->transform.Position())));
    if (auto* popup = pop.Get<TrickOrTreatScorePopup>()) popup->UpdateScore(text, good);
}

}  // namespace knickets::trick_or_treat
