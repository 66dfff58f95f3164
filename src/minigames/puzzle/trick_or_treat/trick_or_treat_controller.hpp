#pragma once
// Trick or treat: doors of a house swing open a few at a time for two and a half seconds. Behind each
// stands a friend in costume (a tap scores 10) or a prankster (a tap costs 5, never below 0). Which doors
// open, and how many hide friends, follows one of three nine-turn scripts. A good tap may bring a gift
// coin. A plain timed round.
#include <array>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/scene.hpp"
#include "framework/round/game_controller.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_grid_cell.hpp"

namespace knickets::trick_or_treat {

class TrickOrTreatCoin;
class TrickOrTreatGrid;

class TrickOrTreatController : public GameController {
public:
    /// The scene's round controller when it is this game's, else null.
    static TrickOrTreatController* Instance();

    engine::Ref<TrickOrTreatGrid> grid;
    bool playing = false;
    float turnTime = 2.5f;  // seconds the doors of a turn stay open
    float turnTimer = 0;
    bool waitForNextTurn = false;
    float timeUntilNextTurn = 1;  // seconds of shut doors between turns
    float nextTurnTimer = 0;
    int Score = 0;
    int scoreUp = 10;
    int scoreDown = -5;
    /// Which friends and pranksters are still free this turn, so that none shows twice.
    std::array<bool, DOOR_CHARACTERS> goodKnicketsIndex{}, badKnicketsIndex{};
    engine::Ref<engine::Object> currentCoin;
    engine::TemplateBuilder particleIncorrect, particleCorrect;
    engine::TemplateBuilder scorePopup;  // carries a TrickOrTreatScorePopup
    engine::ClipPtr correctDoorSound, wrongDoorSound;
    engine::Ref<TrickOrTreatCoin> giftCoin;
    bool hasMissed = false;

    void NextTurn();
    void EndTurn();
    void TargetClicked(TrickOrTreatGridCell& cell);
    void animateSuccess(TrickOrTreatGridCell& cell);
    void animateFail(TrickOrTreatGridCell& cell);
    engine::Routine AllowCoinSpawn();

    void InitGame() override;
    void StartGame() override;
    void OnTimeUp() override;
    void Update() override;
    /// Readies the turn tables; registering waits for the round's set-up.
    void Wake() override;

private:
    void TurnClock();
    void PopUp(TrickOrTreatGridCell& cell, const std::string& text, bool good);
    void Effect(const engine::TemplateBuilder& effect, TrickOrTreatGridCell& cell);
    void MaybeGiftCoin();
};

}  // namespace knickets::trick_or_treat
