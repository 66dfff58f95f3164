/*
 * Lays snow sections end to end under the sled, aims the camera, keeps the score and ends the
 * round. InitGame places the start section, and each later one begins at rightPoint, which
 * PlaceSection then moves to the new exit. Once started and out of time, UpdateChunks lays the end
 * section instead of a random one. OnGameComplete sets endGameTriggered, which switches the camera
 * from looking ahead to zooming, and a timed routine does the rest.
 */
#include "minigames/runner/sled_game/sled_game_controller.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/round/ui_in_game_effects.hpp"
#include "minigames/common/follow_object.hpp"
#include "minigames/runner/sled_game/sled.hpp"
#include "minigames/runner/sled_game/sled_game_pieces.hpp"
#include "progression/quests/quest_controller.hpp"

namespace knickets::sled_game {

using namespace engine;

namespace {
constexpr float FOUR_THREE = 1.33f, WIDE_SPAN = 0.44f;  // 16:9 is 1.33 + 0.44 wide
constexpr float BEHIND = 25;                            // world units behind the sled where sections switch off
constexpr float BUILD_AHEAD = 100;                      // world units ahead kept laid
constexpr Vec2 LOOK_FROM{75, 100};                      // the camera's probe, from the sled
constexpr float LOOK_LENGTH = 500;
// Level ground 75 units ahead is hit at distance 100 and gives offset 0; ground 30 lower is hit at
// 130 and gives (130 - 100) / -3 = -10, so the view drops with the slope.
constexpr float LOOK_SETTLE = 100, LOOK_DAMP = -3;
constexpr float ZOOM_RATE = 6;
constexpr float OVER_AFTER = 3, HIDE_SLED_AFTER = 0.33f;  // real seconds
constexpr float FLIP_VOLUME = 0.8f, GIFT_VOLUME = 0.9f;
constexpr float FALLEN_OUT_DEPTH = 150;  // world units below the course's lowest exit
constexpr int FLIP_POINTS = 1, GIFT_POINTS = 2, CRASH_POINTS = 1;

void Progress(ObjectiveType type, int amount) {
    if (QuestController* quests = QuestController::Instance()) quests->AddProgress(type, Scenes::SledGame, amount);
}

// Eases with zero slope at both ends: t = 0.5 gives halfway, t = 0.1 only 0.028 of the way. The
// clamp keeps the result between the two ends.
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3 - 2 * t);
    return from + (to - from) * t;
}
}  // namespace

// Null when there is no current controller or it belongs to another game, so callers must check.
SledGameController* SledGameController::Instance() {
    return dynamic_cast<SledGameController*>(GameController::Instance());
}

void SledGameController::InitGame() {
    const Vec2 screen = Display::Size();
    // 4:3 gives about 0 and 16:9 clamps to 1; screens outside that span take the nearer end. A
    // zero height counts as wide and avoids the division.
    const float t = screen.y > 0 ? Clamp01((screen.x / screen.y - FOUR_THREE) / WIDE_SPAN) : 1;
    startZoom = Lerp(fourThreeZoom, sixteenNineZoom, t);
    targetZoom = Lerp(fourThreeEndGameZoom, sixteenNineEndGameZoom, t);
    if (gameCamera) gameCamera->orthographicSize = startZoom;
    GameController::InitGame();

    // A second round on the same scene lays a fresh course.
    if (!rightPointKept_) {
        // PlaceSection moves rightPoint, so the scene's own value is saved on the first call only
        // and put back for each new round.
        rightPointAtStart_ = rightPoint;
        rightPointKept_ = true;
    }
    for (const Ref<SledGameSection>& section : createdSections)
        if (section) Destroy(section->Host());
    createdSections.clear();
    createdEndPiece = endGameTriggered = hasCrashed = false;
    rightPoint = rightPointAtStart_;
    // The course is drawn from a generator of its own, so that how the round is played (a cheer, a coin)
    // never changes the hills ahead.
    courseDraws_.seed(Random::Engine()());
    leftPoint = PlaceSection(startSection).Xform().Position();
}

// The template must set rightSidePoint while it builds, because the next section's origin is
// worked out from it here.
SledGameSection& SledGameController::PlaceSection(const TemplateBuilder& build) {
    Object& made = Instantiate(build, courseRoot.Get(), rightPoint, Quat{1, 0, 0, 0}, "Section");
    SledGameSection* section = made.Get<SledGameSection>();
    if (!section) section = &made.Add<SledGameSection>();
    rightPoint += section->rightSidePoint;
    createdSections.push_back(*section);
    return *section;
}

void SledGameController::StartGame() {
    GameController::StartGame();
    if (cameraFollow) cameraFollow->snapY = false;
    if (sled) sled->StartMoving();
    hasCrashed = false;
}

void SledGameController::OnGameOver() {
    GameController::OnGameOver();
    if (hasCrashed) return;
    Progress(ObjectiveType::SledGame_NoCrash, 1);
    Progress(ObjectiveType::SledGame_ScoreNoCrash, score);
}

void SledGameController::Update() {
    GameController::Update();
    UpdateCamera();
    UpdateChunks();
    // endGameTriggered keeps this from starting the ending again on every frame of the fall.
    UpdateTimeLeft();
    // A sled that somehow leaves the snow (through a seam, off the far end) would ride on for ever.
    if (gameRunning && !endGameTriggered && sled && sled->Host().ActiveInHierarchy() &&
        sled->Xform().Position().y < rightPoint.y - FALLEN_OUT_DEPTH)
        OnGameComplete();
}

void SledGameController::UpdateCamera() {
    if (!gameCamera) return;
    if (endGameTriggered) {
        // Starts from the current size each frame: at 60 frames a second t is 0.1, which closes
        // 2.8% of the remaining gap.
        gameCamera->orthographicSize = SmoothStep(gameCamera->orthographicSize, targetZoom, Time::Delta() * ZOOM_RATE);
        return;
    }
    if (!sled || !cameraFollow) return;
    RaycastHit2D hit;
    const Vec2 from = Vec2(sled->Xform().Position()) + LOOK_FROM;
    if (Physics2D::Raycast(from, {0, -1}, hit, LOOK_LENGTH, BACKGROUND_MASK))
        cameraFollow->offset.y = (hit.distance - LOOK_SETTLE) / LOOK_DAMP;
}

void SledGameController::UpdateChunks() {
    if (!sled) return;
    const float x = sled->Xform().Position().x;
    // Passed sections are only switched off; they stay in the list until InitGame destroys them.
    // One from x = 0 to 87 goes once the sled is beyond 112.
    for (const Ref<SledGameSection>& section : createdSections)
        if (section && section->Xform().Position().x + section->rightSidePoint.x < x - BEHIND)
            section->Host().SetActive(false);
    if (timeLeft > 0) {
        // With the exit at 87 and the sled at 0, 0 > -13 holds and a section is added. Every
        // template must move the exit right or this loop cannot end. The empty check also keeps
        // the distribution's upper bound from being -1.
        while (!sections.empty() && x > rightPoint.x - BUILD_AHEAD)
            PlaceSection(
                sections[std::uniform_int_distribution<int>(0, static_cast<int>(sections.size()) - 1)(courseDraws_)]);
    } else if (!createdEndPiece && gameStarted) {
        createdEndPiece = true;
        PlaceSection(endSection);
    }
}

void SledGameController::OnDoFlip() {
    if (sled) CreateEffectInUI(onCompleteFlipEffect, sled->Xform().Position());
    Progress(ObjectiveType::SledGame_Backflip, 1);
    score += FLIP_POINTS;
    SetScore(score);
    QFAudioManager::Play(completeFlipSFX, false, FLIP_VOLUME);
}

void SledGameController::OnSledCrash() {
    if (sled) CreateEffectInUI(onSledCrashEffect, sled->Xform().Position());
    hasCrashed = true;
    // The score stops at 0, but hasCrashed is set even then, and that alone costs the no-crash
    // quest progress in OnGameOver.
    score = std::max(0, score - CRASH_POINTS);
    SetScore(score);
}

void SledGameController::OnCollectPickup(Vec3 pickupPoint) {
    CreateEffectInUI(onCollectGiftEffect, pickupPoint);
    Progress(ObjectiveType::SledGame_Candy, 1);
    score += GIFT_POINTS;
    SetScore(score);
    QFAudioManager::Play(collectGiftSFX, false, GIFT_VOLUME);
    if (collectParticle) Instantiate(collectParticle, courseRoot.Get(), pickupPoint, Quat{1, 0, 0, 0}, "GiftSparkle");
    if (!CoinSpawnAllowed()) return;
    const int r = Random::Range(0, 100);
    // There is one coin object, so none is placed while the last is still showing, and
    // coinsSpawned counts only those placed.
    if (coinSpawnChance > static_cast<float>(r) && giftCoin && !giftCoin->ActiveSelf() && sled) {
        giftCoin->transform.SetPosition(sled->Xform().Position());
        giftCoin->SetActive(true);
        ++coinsSpawned;
    }
}

void SledGameController::OnGameComplete() {
    endGameTriggered = true;
    if (cameraFollow) {
        cameraFollow->snapX = false;
        // UpdateCamera no longer writes the offset once endGameTriggered is set, so this zero
        // stays.
        cameraFollow->offset = Vec3{0};
    }
    StartRoutine(OnGameCompleteRoutine());
}

Routine SledGameController::OnGameCompleteRoutine() {
    co_await wait::RealSeconds{OVER_AFTER};
    OnGameOver();
    co_await wait::RealSeconds{HIDE_SLED_AFTER};
    if (sled) sled->Host().SetActive(false);
    // The sled is hidden 3.33 real seconds after the finish; UpdateCamera then eases back from the
    // end zoom to the starting one, 32 to 24 on a 16:9 screen with the default values.
    targetZoom = startZoom;
}

void SledGameController::CreateEffectInUI(const TemplateBuilder& effectPrefab, Vec3 worldPos) {
    UI_InGameEffects* effects = UI_InGameEffects::Instance();
    if (!effects || !gameCamera || !effectPrefab) return;
    Object& effect = Instantiate(effectPrefab, &effects->Host(), "Effect");
    effects->AddChild(effect, Vec2(gameCamera->WorldToScreen(worldPos)));
    if (!effect.Get<SledPopUp>()) effect.Add<SledPopUp>();
}

}  // namespace knickets::sled_game
