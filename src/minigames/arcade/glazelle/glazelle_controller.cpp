/*
 * Runs a round of the doughnut runner, from the runner's entrance to its walk off. StartGame leads
 * to StartRolling, which after a delay raises gameRunning, and from then on Update drives the
 * clock, the taps and the sets. Rolling goes round in two halves: Update sees spawnDonut, clears
 * it and starts SpawnDonut, which rolls a set, pauses and raises spawnDonut again. Doughnuts and
 * coin report back through the delegates set on them, feeding score, streak and hitDonut. At
 * time-up gameRunning drops, and the round is handed on once nothing rolls any more.
 */
#include "minigames/arcade/glazelle/glazelle_controller.hpp"

#include <cstdio>

#include "economy/profile/player_controller.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/arcade/glazelle/glazelle_character.hpp"
#include "minigames/arcade/glazelle/rolling_donut.hpp"
#include "progression/quests/quest_controller.hpp"

namespace knickets::glazelle {

using namespace engine;

namespace {
// At the scene's take-off speed of 8, a single jump peaks at 8 * 8 / (2 * 25) = 1.28 world units
// and lands after 2 * 8 / 25 = 0.64 s.
constexpr Vec3 RUN_GRAVITY{0, -25, 0};  // snappier than the street's: short, bouncy jumps
constexpr float JUMP_IN_SECONDS = 0.35f;
constexpr float TURN_OUT_SECONDS = 0.5f;
constexpr Vec3 TURN_OUT{0, 390, 0};
constexpr float WALK_OUT_SECONDS = 3;
// JumpOut subtracts this, so the runner leaves to the left: from x = -4 to x = -11.
constexpr Vec3 WALK_OUT{7, 0, 0};
constexpr float SETTLE_SECONDS = 2;        // real time after time-up before looking for doughnuts
constexpr float WALK_OFF_AFTER = 2;        // real time after the round was handed on
constexpr float MORE_TIME_SECONDS = 1000;  // the tuning panel's "keep going"

bool Paused() {
    const MasterController* master = MasterController::Instance();
    return master && master->GamePaused();
}

// A gap of 0.55 s comes out between 0.50 and 0.60 s.
float Spread(float seconds) {
    return seconds + Random::Range(-GlazelleController::SPREAD, GlazelleController::SPREAD);
}
}  // namespace

// Null when there is no round or the current one is another game, since a failed pointer
// dynamic_cast gives null.
GlazelleController* GlazelleController::Instance() {
    return dynamic_cast<GlazelleController*>(GameController::Instance());
}

// ToggleChanged picks from this table by position with seven flags, so the order and the number of
// sets must match the tuning panel's.
std::vector<std::vector<int>> GlazelleController::AllSets() {
    // 0 is a doughnut, 1 a gap.
    return {{0}, {0, 1, 0}, {0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0}, {0, 0, 1, 0, 0, 1, 0, 0}, {0, 0, 0, 0}};
}

void GlazelleController::InitGame() {
    GameController::InitGame();
    // Saved on the first call alone: a second InitGame would otherwise store RUN_GRAVITY as the
    // place's own, and OnDestroy would leave it behind.
    if (!gravitySet_) placeGravity_ = Physics::Gravity();
    gravitySet_ = true;
    Physics::SetGravity(RUN_GRAVITY);
    spawnSequences = AllSets();
    lastRandomSet = NO_SET;
    timeSinceLastCoin = 0;
    streak = 0;
    hitDonut = false;
    lockTimer = false;
    spawnDonut = false;
    if (!characterPrefabs.empty() && characterSpawn) {
        const CharacterPrefab& make = characterPrefabs[Random::Range(0, static_cast<int>(characterPrefabs.size()))];
        character = make(characterSpawn->transform.Position());
        character->gameController = *this;
        StartRoutine(JumpIn());
    }
}

// gravitySet_ matters when InitGame never ran: placeGravity_ is then still the zero vector, and
// putting it back would switch gravity off.
void GlazelleController::OnDestroy() {
    GameController::OnDestroy();
    // The bouncy gravity is this shop's alone: the next place finds the one it had.
    if (gravitySet_) Physics::SetGravity(placeGravity_);
}

// Slides the runner from its spawn point to its mark, paused and with the position lock off, then
// undoes both. Needs `character` to be set, as InitGame does just before starting this.
Routine GlazelleController::JumpIn() {
    Ref<GlazelleCharacter> runner = character;
    runner->DisablePositionLockX();
    runner->PauseForTutorial(true);
    if (characterStartPos)
        Tween::Move(runner->Self(), characterStartPos->transform.Position(), JUMP_IN_SECONDS, Ease::Linear);
    co_await wait::Seconds{JUMP_IN_SECONDS};
    // The runner may have been destroyed during the wait, so the reference is tested again.
    if (!runner) co_return;
    runner->EnablePositionLockX();
    runner->UnPauseForTutorial();
}

void GlazelleController::StartGame() {
    Log::Info("Start game");
    // A bump before this point does not cost the child the no-hit quest.
    hitDonut = false;
    GameController::StartGame();
    StartRoutine(StartRolling(startDelay + initialDelay, true));
}

// With the default delays this waits 0.5 + 0.5 = 1 s, and until then Update takes no taps and the
// clock stands still.
Routine GlazelleController::StartRolling(float delay, bool spawn) {
    co_await wait::Seconds{delay};
    gameRunning = true;
    spawnDonut = spawn;
}

void GlazelleController::Update() {
    CheckForHardwareBackPressed();
    if (!gameRunning) return;
    timeSinceLastCoin += Time::Delta();
    if (spawnDonut) {
        // Cleared before the routine starts, so one request rolls one set; left up, it would start
        // another on the next frame.
        spawnDonut = false;
        StartRoutine(SpawnDonut(false, std::vector<int>{}));
    }
    CheckForTouch();
    if (!lockTimer) UpdateTimeLeft();
}

void GlazelleController::CheckForTouch() {
    // A touch on the pause menu, or on the pause button that opens it, is not a jump.
    if (Paused() || !character) return;
    const std::vector<Touch>& touches = Input::Touches();
    // Counts the first touch only as it begins: holding the finger down does not repeat the jump,
    // and a second finger beside it is ignored.
    if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
    if (EventSystem::IsPointerOverUi(touches.front().fingerId)) return;
    character->Jump();
}

// The set is taken by value because the routine lives on across its waits, after the caller's
// vector may be gone.
Routine GlazelleController::SpawnDonut(bool tutorial, std::vector<int> set) {
    const PlayerController* player = PlayerController::Instance();
    bool coinMayCome = !inTutorial && timeSinceLastCoin > COIN_GAP_SECONDS && CoinSpawnAllowed() && player &&
                       player->HasGameBeenPlayed(game);
    if (set.empty()) {
        // An empty list of sets (every set switched off on the tuning panel) rolls nothing.
        if (spawnSequences.empty()) co_return;
        const int count = static_cast<int>(spawnSequences.size());
        // Drawn again until it differs from the last set. The count test is needed: with a single
        // set that loop would never end.
        int index = Random::Range(0, count);
        while (count > 1 && index == lastRandomSet) index = Random::Range(0, count);
        lastRandomSet = index;
        set = spawnSequences[index];
    }
    // The slot is drawn over gaps too. In {0, 1, 0}, slot 1 is the gap: no coin comes,
    // timeSinceLastCoin keeps growing and the next set tries again.
    const size_t coinSlot = static_cast<size_t>(Random::Range(0, static_cast<int>(set.size())));
    for (size_t i = 0; i < set.size(); ++i) {
        // Outside the lesson, leaving here still reaches the pause below and asks for another set,
        // so sets begun in the last stopSpawnTime seconds simply roll nothing.
        if (!gameRunning || timeLeft < stopSpawnTime) break;
        Object* at = donutSpawnPoints.empty() ? nullptr : donutSpawnPoints[currentSpawnPoint].Get();
        if (set[i] != 0) {
            co_await wait::Seconds{Spread(timeBetwenGaps)};
            continue;
        }
        if (at && coinMayCome && i == coinSlot && rollingCoinPrefab) {
            coinMayCome = false;
            SpawnCoin(*at);
        } else if (at) {
            SpawnOneDonut(*at);
        }
        // The last doughnut waits as well: after {0, 0} the next set starts about 0.2 + 0.2 + 0.7
        // = 1.1 s after the first doughnut.
        co_await wait::Seconds{timeBetwenDonuts};
    }
    if (tutorial) co_return;
    co_await wait::Seconds{Spread(timeBetwenSets)};
    spawnDonut = true;
}

// The scene holds one coin that is used again and again, so the flags from its last pass are reset
// before it rolls.
void GlazelleController::SpawnCoin(Object& at) {
    timeSinceLastCoin = 0;
    ++coinsSpawned;
    RollingDonut& coin = *rollingCoinPrefab;
    coin.collectedCoin = false;
    coin.canScorePoint = true;
    coin.Host().SetActive(true);
    coin.Xform().SetPosition(at.transform.Position());
    coin.Xform().SetRotation(at.transform.Rotation());
    coin.Host().tag = COIN_TAG;
    coin.SetPointDelegate([this] { CollectedCoin(); });
    coin.SetHitDelegate([this] { DonutHit(); });
}

void GlazelleController::SpawnOneDonut(Object& at) {
    if (rollingDonutPrefabs.empty()) return;
    const DonutPrefab& make = rollingDonutPrefabs[Random::Range(0, static_cast<int>(rollingDonutPrefabs.size()))];
    RollingDonut& donut = make(at.transform.Position(), at.transform.Rotation());
    donut.SetPointDelegate([this] { ScoredPoint(); });
    donut.SetHitDelegate([this] { DonutHit(); });
    donut.Host().tag = ROLLING_DONUT_TAG;
}

// The order matters: while lockTimer is on, a pass still counts for the quest and the streak, but
// not for the score.
void GlazelleController::ScoredPoint() {
    if (!character || !character->canScorePoint) return;
    if (QuestController* quests = QuestController::Instance())
        quests->AddProgress(ObjectiveType::Glazelle_JumpDonut, Scenes::Glazelle, 1);
    ++streak;
    if (lockTimer) return;
    SpawnPlusOne();
    ++score;
    QFAudioManager::Play(_pointSfx);
    SetScore(score);
}

void GlazelleController::CollectedCoin() {
    ++score;
    IncreaseCoins(1, "");
    SetScore(score);
}

void GlazelleController::SpawnPlusOne() {
    if (plusOnePrefab && plusOneSpawn)
        plusOnePrefab(plusOneSpawn->transform.Position(), plusOneSpawn->transform.LocalRotation());
}

// Stops what is rolling at this moment; a doughnut made afterwards is not paused by it.
void GlazelleController::PauseForTutorialStage() {
    pausedForTutorial = true;
    if (character) character->PauseForTutorial(true);
    for (RollingDonut* donut : FindObjectsOfType<RollingDonut>()) donut->PauseForTutorial();
}

void GlazelleController::UnPauseForTutorialStage() {
    pausedForTutorial = false;
    if (character) character->UnPauseForTutorial();
    for (RollingDonut* donut : FindObjectsOfType<RollingDonut>()) donut->UnPauseForTutorial();
}

void GlazelleController::SetNextSpawnPoint() {
    if (donutSpawnPoints.empty()) return;
    currentSpawnPoint = (currentSpawnPoint + 1) % static_cast<int>(donutSpawnPoints.size());
}

// The no-hit quest is settled here, so a bump from a doughnut still rolling after time-up does not
// take it back.
void GlazelleController::OnTimeUp() {
    if (!gameRunning) return;  // the round ends once
    if (!hitDonut)
        if (QuestController* quests = QuestController::Instance())
            quests->AddProgress(ObjectiveType::Glazelle_NoHitDonut, Scenes::Glazelle, 1);
    StartRoutine(CompleteGameAfterDelay());
}

Routine GlazelleController::CompleteGameAfterDelay() {
    gameRunning = false;  // no more taps, clock or sets; what rolls keeps rolling and may still score
    co_await wait::RealSeconds{SETTLE_SECONDS};
    while (AnyDonutActive()) co_await wait::NextFrame{};
    // Waits for the last doughnut to go, so that late points are in the score.
    OnGameOver();
    co_await wait::RealSeconds{WALK_OFF_AFTER};
    StartRoutine(JumpOut());
}

bool GlazelleController::AnyDonutActive() const {
    return !FindObjectsOfType<RollingDonut>().empty();
}

Routine GlazelleController::JumpOut() {
    Ref<GlazelleCharacter> runner = character;
    if (!runner) co_return;
    Tween::Rotate(runner->Self(), TURN_OUT, TURN_OUT_SECONDS);
    co_await wait::Seconds{TURN_OUT_SECONDS};
    if (!runner) co_return;
    runner->DisablePositionLockComplete();
    runner->PauseForTutorial(true);
    runner->StartWalkAnim();
    Tween::Move(runner->Self(), runner->Xform().Position() - WALK_OUT, WALK_OUT_SECONDS, Ease::Linear);
}

// SpawnDonut reads these fields at each wait, so new values count from the next pause, even in the
// middle of a set.
void GlazelleController::SliderChanged(float betweenSets, float betweenDonuts, float betweenGaps) {
    Log::Info("SLIDERS CHANGED");
    timeBetwenSets = betweenSets;
    timeBetwenDonuts = betweenDonuts;
    timeBetwenGaps = betweenGaps;
    char line[64];
    std::snprintf(line, sizeof line, "Time between sets = %.2f", timeBetwenSets);
    Log::Info(line);
    std::snprintf(line, sizeof line, "Time between donuts = %.2f", timeBetwenDonuts);
    Log::Info(line);
    std::snprintf(line, sizeof line, "Time between gaps = %.2f", timeBetwenGaps);
    Log::Info(line);
}

void GlazelleController::ToggleChanged(const std::array<bool, 7>& sets, bool moreTime) {
    Log::Info("TOGGLES CHANGED");
    // Picks from the full table rather than the present list, so a set switched off earlier can
    // come back.
    const std::vector<std::vector<int>> all = AllSets();
    spawnSequences.clear();
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i]) spawnSequences.push_back(all[i]);
    if (moreTime) timeLeft += MORE_TIME_SECONDS;
}

}  // namespace knickets::glazelle
