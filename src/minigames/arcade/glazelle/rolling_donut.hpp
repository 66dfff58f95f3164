#pragma once
// A doughnut rolling towards the runner along decreasing x. One that passes the runner's line untouched
// scores; one that bumps the runner turns and rolls off towards the front. The scene's one bonus coin is a
// rolling doughnut too, paid when it passes, with no jump needed.
#include <functional>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
}

namespace knickets {

inline constexpr const char* ROLLING_DONUT_TAG = "RollingDonut";
inline constexpr const char* COIN_TAG = "Coin";

class RollingDonut : public engine::Component {
public:
    using PointDelegate = std::function<void()>;
    using HitDelegate = std::function<void()>;

    float minRollSpeed = 10;  // world units per second
    float maxRollSpeed = 15;
    float rotationSpeed = 200;    // degrees per second
    float minX = -12, minZ = -6;  // beyond these a doughnut is gone
    float pointX = 0;             // the runner's line
    engine::Ref<engine::Object> collectParticle;
    float randomRollSpeed = 0;
    bool hasScoredPoint = false;
    bool canScorePoint = true;
    bool paused = false;
    bool isCoin = false;
    engine::Ref<engine::Object> shadowProjector;
    bool collectedCoin = false;
    engine::Vec3 originalScale{1};

    void SetPointDelegate(PointDelegate fn) { pointDelegate_ = std::move(fn); }
    void SetHitDelegate(HitDelegate fn) { hitDelegate_ = std::move(fn); }

    void HitCharacter();
    void CoinHitCharacter();
    void PauseForTutorial() { paused = true; }
    void UnPauseForTutorial() { paused = false; }

    void Wake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine HideCollectedCoin();

    PointDelegate pointDelegate_;
    HitDelegate hitDelegate_;
};

}  // namespace knickets
