#pragma once
// The doughnut runner: doughnuts roll at the runner in short sets, and the child taps to jump them (a
// second tap in the air jumps again). Every doughnut that rolls past untouched is a point; now and then
// the bonus coin rolls in among them. The first round teaches itself in three little stages.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "framework/round/game_controller.hpp"

namespace engine {
class Object;
}

namespace knickets {
class GlazelleCharacter;
class RollingDonut;
}  // namespace knickets

namespace knickets::glazelle {

/// Makes a runner in the loaded scene at a point.
using CharacterPrefab = std::function<GlazelleCharacter&(engine::Vec3 at)>;
/// Makes a doughnut in the loaded scene at a point, turned so.
using DonutPrefab = std::function<RollingDonut&(engine::Vec3 at, engine::Quat rotation)>;
/// Shows a floating "+1" at a world point.
using PlusOnePrefab = std::function<void(engine::Vec3 at, engine::Quat rotation)>;

class GlazelleController : public GameController {
public:
    static constexpr float COIN_GAP_SECONDS = 6;  // running time between two coins
    static constexpr float SPREAD = 0.05f;        // seconds either way on gaps and pauses between sets
    static constexpr int NO_SET = 99;

    static GlazelleController* Instance();

    std::vector<CharacterPrefab> characterPrefabs;
    PlusOnePrefab plusOnePrefab;
    engine::Ref<engine::Object> plusOneSpawn;
    engine::Ref<GlazelleCharacter> character;
    engine::Ref<engine::Object> characterSpawn;
    engine::Ref<engine::Object> characterStartPos;
    float stopSpawnTime = 2;  // seconds left
    std::vector<engine::Ref<engine::Object>> donutSpawnPoints;
    int currentSpawnPoint = 0;
    float startDelay = 0.5f;
    float initialDelay = 0.5f;
    float timeSinceLastCoin = 0;
    std::vector<DonutPrefab> rollingDonutPrefabs;
    engine::Ref<RollingDonut> rollingCoinPrefab;
    float timeBetwenSets = 0.7f;
    float timeBetwenDonuts = 0.2f;
    float timeBetwenGaps = 0.55f;
    bool spawnDonut = false;
    int streak = 0;
    int streakAttempts = 0;
    int lastRandomSet = NO_SET;
    bool pausedForTutorial = false;
    bool lockTimer = false;
    engine::ClipPtr _pointSfx;
    std::vector<std::vector<int>> spawnSequences;
    bool hitDonut = false;

    engine::Routine StartRolling(float delay, bool spawnDonut);
    /// Rolls one set: `predeterminedSet` when given, else a random one.
    engine::Routine SpawnDonut(bool tutorial, std::vector<int> predeterminedSet);
    void CheckForTouch();
    void ScoredPoint();
    void CollectedCoin();
    void DonutHit() { hitDonut = true; }
    void StreakEnded() { streak = 0; }
    void SpawnPlusOne();
    void PauseForTutorialStage();
    void UnPauseForTutorialStage();
    void SetNextSpawnPoint();
    engine::Routine JumpIn();
    engine::Routine JumpOut();
    engine::Routine CompleteGameAfterDelay();
    /// Whether any doughnut or the coin is still rolling.
    bool AnyDonutActive() const;
    float TimeLeft() const { return timeLeft; }

    // The tuning panel's two hooks: the three pauses, and which sets roll (in table order).
    void SliderChanged(float betweenSets, float betweenDonuts, float betweenGaps);
    void ToggleChanged(const std::array<bool, 7>& sets, bool moreTime);

    void InitGame() override;
    void FinishedTutorial() override;
    void StartGame() override;
    void OnTimeUp() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::vector<std::vector<int>> AllSets();
    void SpawnCoin(engine::Object& at);
    void SpawnOneDonut(engine::Object& at);

    // The first round's stages, in order (glazelle_tutorial.cpp).
    void StartTutorialGame();
    engine::Routine TutorialStageOne(bool firstTime);
    void TutorialStageOneComplete();
    engine::Routine TutorialStageOneTestingPhase();
    engine::Routine TutorialStageOneCongratulations();
    engine::Routine TutorialStageTwo();
    void TutorialStageTwoComplete();
    engine::Routine TutorialStageThree();
    void TutorialStageThreeComplete();
    engine::Routine TutorialStageThreeTestingPhase();
    engine::Routine TutorialStageThreeCongratulations();
    engine::Routine FirstSpawnAfterTutorial();
    /// Runs one tutorial test of two passes; false when a bump ended it.
    engine::Routine TutorialTest(std::vector<int> set, int passedAt, float leadIn, bool& passed);
    void TutorialHandTap();
    void Say(const std::string& term, std::function<void()> then);

    engine::Vec3 placeGravity_{0};
    bool gravitySet_ = false;
};

}  // namespace knickets::glazelle
