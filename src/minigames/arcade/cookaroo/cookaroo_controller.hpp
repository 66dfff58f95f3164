#pragma once
// The pie throw: cooks on a stage throw pies at the screen, and the child taps each pie while its ring
// is green (3 points), orange (2) or red (1). A missed pie splats on the screen. Now and then a cook
// throws a coin instead, which pays whether it is tapped or not.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "framework/round/game_controller.hpp"

namespace engine {
class BoxCollider;
class Camera;
class RectTransform;
}  // namespace engine

namespace knickets::cookaroo {

class CookarooKnicket;
class CookarooScore;
class TapCircle;
class ThrownPie;

/// Points for a tap at timing value `v`: 0 when it cannot be tapped, else 1 (red), 2 (orange) or 3 (green).
int PointsForTiming(float v);

/// Makes a floating score text on the overlay at a screen point (pixels from the bottom left).
using ScorePrefab = void (*)(engine::Vec2 screenPoint);

class CookarooController : public GameController {
public:
    static CookarooController* Instance();

    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::BoxCollider> screenCollider;
    std::vector<engine::Ref<ThrownPie>> thrownPies;
    std::vector<engine::Ref<TapCircle>> tapCircles;
    std::vector<engine::Ref<CookarooKnicket>> spawnPoints;
    std::vector<int> stationaryKnicketIndex;
    std::vector<int> tallKnicketIndex;
    std::vector<ScorePrefab> scorePrefabs;  // "+1", "+2", "+3"
    float stopThrowingTimeLeft = 1.5f;      // seconds
    float startTargetPieDistance = 6;
    float targetPieDistance = 2.5f;
    float startCircleSize = 420;
    float targetCircleSize = 170;
    engine::Vec2 firstPieResetTime{0.3f, 0.6f};  // seconds, min and max
    engine::Vec2 baseResetTime{0.9f, 1.4f};
    std::vector<engine::Vec2> resetTimeModifiers;  // after a splat, then after a tap worth 1, 2, 3
    std::vector<float> pieDistance;
    float timeToNextThrow = 0;
    engine::Ref<ThrownPie> thrownCoin;
    float minTimeBetweenCoinSpawns = 6;  // seconds
    std::vector<engine::ClipPtr> onSplatSounds;
    engine::ClipPtr onBonusSound;
    engine::Color tapCircleGreen{0.31f, 0.84f, 0.69f, 1};
    engine::Color tapCircleOrange{1, 0.61f, 0.42f, 1};
    engine::Color tapCircleRed{1, 0.44f, 0.68f, 1};
    int pieSplatCount = 0;
    bool onlyGreenOrYellow = true;
    bool onlyGreen = true;
    bool hasMissed = false;

    void OnPieTapped(ThrownPie& pie);
    void OnPieHitScreen(ThrownPie& pie);
    void DisablePie(ThrownPie& pie);
    engine::Vec3 GetRandomScreenPos() const;
    void PlaySplatSound();
    void PlayBonusSound();
    engine::Routine AllowCoinSpawn();
    bool AnyPieInFlight() const;

    void InitGame() override;
    void StartGame() override;
    void OnTimeUp() override;
    void OnGameOver() override;
    void Update() override;

    float TimeLeft() const { return timeLeft; }

private:
    void PlaceKnickets();
    void CheckTouchInput();
    void CheckThrowPie();
    void UpdatePies();
    void UpdatePie(size_t i);
    void AddResetTime(size_t modifier);
    engine::Routine OnTimeUpRoutine();

    bool timeUpStarted_ = false;
};

}  // namespace knickets::cookaroo
