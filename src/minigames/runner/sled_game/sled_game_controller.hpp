#pragma once
// The sled run: the sled rides over an endless chain of snow sections. A landed backflip is worth 1, a
// gift 2, a crash costs 1. At time-up a finishing stretch is laid ahead; the sled stops on it, the camera
// pulls back and the round ends.
#include <random>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/scene.hpp"
#include "framework/round/game_controller.hpp"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace knickets {
class FollowObject;
}

namespace knickets::sled_game {

class Sled;
class SledGameSection;

class SledGameController : public GameController {
public:
    static SledGameController* Instance();

    // Section templates: each builds one section, its `SledGameSection` on the root.
    engine::TemplateBuilder startSection;
    engine::TemplateBuilder endSection;
    std::vector<engine::TemplateBuilder> sections;
    engine::Ref<engine::Object> courseRoot;  // where sections are made
    engine::Ref<Sled> sled;
    engine::Ref<engine::Object> giftCoin;
    engine::TemplateBuilder onCollectGiftEffect, onCompleteFlipEffect, onSledCrashEffect;
    engine::ClipPtr collectGiftSFX, completeFlipSFX;
    engine::TemplateBuilder collectParticle;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<FollowObject> cameraFollow;
    // Close enough that the rider reads as a figure and a gift as a present (a sled is about 75 pixels
    // long at 720), wide enough to show the snow a jump comes down on.
    float sixteenNineZoom = 24, sixteenNineEndGameZoom = 32;
    float fourThreeZoom = 28, fourThreeEndGameZoom = 37;

    bool endGameTriggered = false;
    float startZoom = 0, targetZoom = 0;
    engine::Vec3 leftPoint{0};
    engine::Vec3 rightPoint{0};
    std::vector<engine::Ref<SledGameSection>> createdSections;
    bool createdEndPiece = false;
    bool hasCrashed = false;

    void InitGame() override;
    void StartGame() override;
    void OnTimeUp() override {}  // the round runs on to the finishing stretch
    void OnGameOver() override;
    void Update() override;

    void OnDoFlip();
    void OnSledCrash();
    void OnCollectPickup(engine::Vec3 pickupPoint);
    void OnGameComplete();
    void CreateEffectInUI(const engine::TemplateBuilder& effectPrefab, engine::Vec3 worldPos);

    float TimeLeft() const { return timeLeft; }

private:
    void UpdateCamera();
    void UpdateChunks();
    SledGameSection& PlaceSection(const engine::TemplateBuilder& build);
    engine::Routine OnGameCompleteRoutine();
    engine::Vec3 rightPointAtStart_{0};
    bool rightPointKept_ = false;
    std::mt19937 courseDraws_;
};

}  // namespace knickets::sled_game
