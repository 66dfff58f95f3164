/*
 * Runs a round in which knickets throw pies and coins at the screen and the player taps them in
 * time. InitGame hands out the places and empties the pie slots, StartGame sets the first throw,
 * and Update then handles the clock, touches, throws and tap circles in that order. UpdatePie
 * turns a pie's distance from the screen into a timing value in pieDistance, and OnPieTapped turns
 * that value into points. A pie that is tapped for points or hits the screen goes back through
 * DisablePie, which makes it ready to be thrown again.
 */
#include "minigames/arcade/cookaroo/cookaroo_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/arcade/cookaroo/cookaroo_knicket.hpp"
#include "minigames/arcade/cookaroo/tap_circle.hpp"
#include "minigames/arcade/cookaroo/thrown_pie.hpp"
#include "progression/quests/quest_controller.hpp"

namespace knickets::cookaroo {

using namespace engine;

namespace {
constexpr float END_PAUSE_SECONDS = 1.5f;  // real time between the last pie and the end of the round
// These index resetTimeModifiers. A scoring tap uses its points, 1 to 3, as the index, so a coin
// shares its entry with a three-point hit.
constexpr size_t SPLAT_MODIFIER = 0;
constexpr size_t COIN_MODIFIER = 3;

void Report(ObjectiveType type) {
    if (QuestController* quests = QuestController::Instance()) quests->AddProgressCurrentGame(type, 1);
}

float Uniform(Vec2 range) {
    return Random::Range(range.x, range.y);
}

template <class T>
T* Draw(const std::vector<T*>& from) {
    // Relies on the integer range leaving out its upper end; otherwise the index could run one
    // past the last element.
    return from.empty() ? nullptr : from[Random::Range(0, static_cast<int>(from.size()))];
}

bool Paused() {
    const MasterController* master = MasterController::Instance();
    return master && master->GamePaused();
}
}  // namespace

// A value of 0.5 is perfect timing: 0.5 gives 3 points, 0.3 or 0.7 gives 2, and 0.1 or 0.9 gives
// 1. Anything outside 0 to 1 gives none, which covers the -1 that marks a pie without a timing.
int PointsForTiming(float v) {
    if (v < 0 || v > 1) return 0;
    if (v >= 0.4f && v <= 0.6f) return 3;
    if ((v >= 0.25f && v < 0.4f) || (v > 0.6f && v <= 0.75f)) return 2;
    return 1;
}

CookarooController* CookarooController::Instance() {
    // Null when there is no game controller or when the current one belongs to another game.
    return dynamic_cast<CookarooController*>(GameController::Instance());
}

void CookarooController::InitGame() {
    GameController::InitGame();
    PlaceKnickets();
    // One slot per entry of thrownPies, null entries included, so that a pie's index, its timing
    // slot and its tap circle keep the same number.
    pieDistance.assign(thrownPies.size(), -1);
    for (size_t i = 0; i < thrownPies.size(); ++i) {
        if (!thrownPies[i]) continue;
        thrownPies[i]->Host().SetActive(false);
        thrownPies[i]->index = static_cast<int>(i);
    }
    if (thrownCoin) thrownCoin->Host().SetActive(false);
    pieSplatCount = 0;
}

// Fills the places in three passes, the pickiest first: stationary, then tall, then whatever is
// left. Each knicket index and each place is used at most once. If there are more knickets than
// places, the surplus stays out of the round.
void CookarooController::PlaceKnickets() {
    if (spawnPoints.empty() || !spawnPoints.front()) return;
    std::vector<int> freeIndices;
    for (int i = 0; i < spawnPoints.front()->KnicketCount(); ++i) freeIndices.push_back(i);
    std::vector<CookarooKnicket*> freePlaces;
    for (const Ref<CookarooKnicket>& place : spawnPoints)
        if (place) freePlaces.push_back(place.Get());

    auto place = [&](auto allowed, const std::vector<int>& indices) {
        std::vector<CookarooKnicket*> candidates;
        for (CookarooKnicket* p : freePlaces)
            if (allowed(*p)) candidates.push_back(p);
        for (int index : indices) {
            if (candidates.empty()) break;
            // An index in both lists is placed only once: if the stationary pass has used it, the
            // tall pass skips it here. If no stationary place was left for it, the tall pass may
            // still place it.
            auto free = std::find(freeIndices.begin(), freeIndices.end(), index);
            if (free == freeIndices.end()) continue;
            CookarooKnicket* chosen = Draw(candidates);
            std::erase(candidates, chosen);
            std::erase(freePlaces, chosen);
            freeIndices.erase(free);
            chosen->SetKnicket(index);
        }
    };
    place([](const CookarooKnicket& p) { return p.stationary; }, stationaryKnicketIndex);
    place([](const CookarooKnicket& p) { return p.tallAllowed; }, tallKnicketIndex);
    // A copy is needed because the lambda erases from freeIndices while it loops over the list it
    // was given.
    const std::vector<int> rest = freeIndices;
    place([](const CookarooKnicket&) { return true; }, rest);
}

void CookarooController::StartGame() {
    Log::Info("Start");
    GameController::StartGame();
    timeToNextThrow = Uniform(firstPieResetTime);
    onlyGreenOrYellow = onlyGreen = true;
    hasMissed = false;
    timeUpStarted_ = false;
}

void CookarooController::OnTimeUp() {
    // The clock can land on exactly 0 and ask twice; the round ends once.
    if (timeUpStarted_) return;
    timeUpStarted_ = true;
    StartRoutine(OnTimeUpRoutine());
}

Routine CookarooController::OnTimeUpRoutine() {
    while (AnyPieInFlight()) co_await wait::NextFrame{};
    gameRunning = false;
    for (const Ref<CookarooKnicket>& place : spawnPoints)
        if (place) place->StopWalking();
    co_await wait::RealSeconds{END_PAUSE_SECONDS};
    for (const Ref<CookarooKnicket>& place : spawnPoints)
        if (place) place->Host().SetActive(false);
    OnGameOver();
}

bool CookarooController::AnyPieInFlight() const {
    for (const Ref<ThrownPie>& pie : thrownPies)
        if (pie && pie->Host().ActiveInHierarchy()) return true;
    return thrownCoin && thrownCoin->Host().ActiveInHierarchy();
}

void CookarooController::OnGameOver() {
    GameController::OnGameOver();
    // The three goals are judged separately. A round that keeps onlyGreen also keeps
    // onlyGreenOrYellow, so it reports both, while a missed pie affects only the first goal.
    if (!hasMissed) Report(ObjectiveType::Cookaroo_NoMiss);
    if (onlyGreenOrYellow) Report(ObjectiveType::Cookaroo_AllOrangeOrGreenHits);
    if (onlyGreen) Report(ObjectiveType::Cookaroo_AllGreenHits);
}

void CookarooController::Update() {
    UpdateTimeLeft();
    CheckForHardwareBackPressed();
    if (!gameRunning) return;
    // Touches are handled before UpdatePies, so at this point pieDistance still holds the timings
    // from the previous update.
    CheckTouchInput();
    CheckThrowPie();
    UpdatePies();
}

void CookarooController::CheckTouchInput() {
    // Touches on the pause menu are not taps on pies.
    if (!gameCamera || Paused()) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        RaycastHit hit;
        if (!Physics::Raycast(gameCamera->ScreenPointToRay(touch.position), hit)) continue;
        if (ThrownPie* pie = hit.HitObject().GetInParent<ThrownPie>()) pie->OnTouch();
    }
}

void CookarooController::CheckThrowPie() {
    timeToNextThrow -= Time::Delta();
    // When no pie or thrower is available below, the timer stays at or under zero and the throw is
    // tried again on the next frame.
    if (timeToNextThrow > 0 || timeLeft <= stopThrowingTimeLeft) return;

    ThrownPie* thrown = nullptr;
    // The chance is a percentage compared with a draw from 0 to 99: a chance of 5 wins on 0 to 4,
    // and a chance of 0 never wins.
    if (coinSpawnChance > static_cast<float>(Random::Range(0, 100)) && CoinSpawnAllowed() && thrownCoin) {
        thrown = thrownCoin.Get();
        ++coinsSpawned;
        StartRoutine(AllowCoinSpawn());
    } else {
        std::vector<ThrownPie*> ready;
        for (const Ref<ThrownPie>& pie : thrownPies)
            if (pie && pie->canBeThrown) ready.push_back(pie.Get());
        thrown = Draw(ready);
        if (!thrown) return;
    }
    std::vector<CookarooKnicket*> throwers;
    for (const Ref<CookarooKnicket>& place : spawnPoints)
        if (place && place->Host().ActiveInHierarchy() && place->CanThrow()) throwers.push_back(place.Get());
    CookarooKnicket* thrower = Draw(throwers);
    if (!thrower) return;  // a coin drawn now stays counted
    thrower->ThrowPie(*thrown);
    thrown->canBeThrown = false;
    // Reached only after a real throw. Taps and splats add their extra delay on top through
    // AddResetTime.
    timeToNextThrow = Uniform(baseResetTime);
}

Routine CookarooController::AllowCoinSpawn() {
    canSpawnCoins = false;
    co_await wait::Seconds{minTimeBetweenCoinSpawns};
    canSpawnCoins = true;
}

void CookarooController::UpdatePies() {
    // A pie without a matching circle is never timed, so its slot stays at -1 and tapping it
    // scores nothing.
    for (size_t i = 0; i < thrownPies.size() && i < tapCircles.size(); ++i) UpdatePie(i);
}

// The timing value runs from 0 to 1 as the pie comes in. With a start distance of 10 and a target
// distance of 2, a pie 10 away gives 0, 6 away gives 0.25, 2 away gives 0.5, 1 away gives 0.75 and
// 0 away gives 1. The ring goes from its start size to its target size in the first half and
// shrinks to nothing in the second.
void CookarooController::UpdatePie(size_t i) {
    const Ref<ThrownPie>& pie = thrownPies[i];
    TapCircle* circle = tapCircles[i].Get();
    if (!circle) return;
    auto show = [circle](bool shown) {
        if (circle->Host().ActiveSelf() != shown) circle->Host().SetActive(shown);
    };
    if (!pie || !pie->Host().ActiveInHierarchy() || !gameRunning || !screenCollider) return show(false);
    const Vec3 at = pie->Xform().Position();
    const Vec3 screenCentre = screenCollider->Host().transform.TransformPoint(screenCollider->Center());
    const float c = std::abs(at.z - screenCentre.z);
    // A newly thrown pie keeps its -1 until it comes within the start distance, so tapping it
    // earlier has no effect.
    if (c > startTargetPieDistance) return show(false);
    show(true);

    if (gameCamera && canvasRect && circle->outerCircle) {
        const Vec3 viewport = gameCamera->WorldToViewport(at);
        const Vec2 size = canvasRect->Size();
        if (auto* rect = circle->outerCircle->Host().Get<RectTransform>())
            rect->anchoredPosition = {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
    }
    float ring = 0;
    if (c > targetPieDistance) {
        const float t = (c - startTargetPieDistance) / (targetPieDistance - startTargetPieDistance);
        ring = glm::mix(startCircleSize, targetCircleSize, std::clamp(t, 0.f, 1.f));
        pieDistance[i] = t / 2;
    } else {
        const float t = c / targetPieDistance;
        ring = glm::mix(0.f, targetCircleSize, std::clamp(t, 0.f, 1.f));
        pieDistance[i] = 1 - t / 2;
    }
    if (circle->outerCircle)
        if (auto* rect = circle->outerCircle->Host().Get<RectTransform>()) rect->sizeDelta = {ring, ring};
    if (circle->innerCircle) {
        const int points = PointsForTiming(pieDistance[i]);
        circle->innerCircle->color = points == 3   ? tapCircleGreen
                                     : points == 2 ? tapCircleOrange
                                     : points == 1 ? tapCircleRed
                                                   : Color{1, 1, 1, 0};
    }
}

void CookarooController::OnPieTapped(ThrownPie& pie) {
    if (pie.isCoin()) {
        IncreaseCoins(1, "");
        pie.PlayNormalExplode();
        DisablePie(pie);
        AddResetTime(COIN_MODIFIER);
        return;
    }
    const auto i = static_cast<size_t>(pie.index);
    const float v = i < pieDistance.size() ? pieDistance[i] : -1;
    const int points = PointsForTiming(v);
    // A tap without a valid timing costs nothing: the pie flies on, can be tapped again, and the
    // goals for the round stay untouched.
    if (points == 0) return;
    if (points == 1) onlyGreenOrYellow = onlyGreen = false;
    if (points == 2) onlyGreen = false;
    if (points == 3) Report(ObjectiveType::Cookaroo_GreenHit);
    Report(ObjectiveType::Cookaroo_IceCream);
    score += points;
    SetScore(score);
    // The prefabs are ordered by points, with the one-point prefab first. A missing entry only
    // drops the score effect.
    if (static_cast<size_t>(points - 1) < scorePrefabs.size() && scorePrefabs[points - 1] && gameCamera)
        scorePrefabs[points - 1](Vec2(gameCamera->WorldToScreen(pie.Xform().Position())));
    if (points == 3) {
        pie.PlayBonusExplode();
        PlayBonusSound();
    } else {
        pie.PlayNormalExplode();
        PlaySplatSound();
    }
    DisablePie(pie);
    AddResetTime(static_cast<size_t>(points));
}

void CookarooController::OnPieHitScreen(ThrownPie& pie) {
    if (pie.isCoin()) {
        IncreaseCoins(1, "");  // a coin that reaches the screen is caught as well
    } else {
        PlaySplatSound();
        // Only pies count as misses. A coin takes the other branch and leaves the no-miss goal
        // intact.
        hasMissed = true;
        ++pieSplatCount;
    }
    DisablePie(pie);
    AddResetTime(SPLAT_MODIFIER);
}

void CookarooController::AddResetTime(size_t modifier) {
    // Adds to the running timer instead of replacing it, so the next throw is pushed back by a
    // random extra. A missing entry adds nothing.
    if (modifier < resetTimeModifiers.size()) timeToNextThrow += Uniform(resetTimeModifiers[modifier]);
}

// Clearing the slot keeps the old timing from counting for the next throw of the same pie. The
// index check guards the slot access, since InitGame gives no index to the coin.
void CookarooController::DisablePie(ThrownPie& pie) {
    if (pie.index >= 0 && static_cast<size_t>(pie.index) < pieDistance.size()) pieDistance[pie.index] = -1;
    pie.Host().SetActive(false);
    pie.canBeThrown = true;
}

// Picks a point within the collider's width and height, or this object's own position when there
// is no collider. x and y are counted from this object, while z comes from the collider's
// transform, so moving one of the two shifts only its own part.
Vec3 CookarooController::GetRandomScreenPos() const {
    if (!screenCollider) return Xform().Position();
    const Vec3 centre = screenCollider->Center();
    const Vec3 size = screenCollider->Size();
    const Vec3 own = Xform().Position();
    const float x = own.x + centre.x + Random::Range(-size.x / 2, size.x / 2);
    const float y = own.y + centre.y + Random::Range(-size.y / 2, size.y / 2);
    const float z = screenCollider->Host().transform.TransformPoint(centre).z;
    return {x, y, z};
}

void CookarooController::PlaySplatSound() {
    // Without sounds there is no valid index to draw, so the splat stays silent.
    if (onSplatSounds.empty()) return;
    QFAudioManager::Play(onSplatSounds[Random::Range(0, static_cast<int>(onSplatSounds.size()))]);
}

void CookarooController::PlayBonusSound() {
    QFAudioManager::Play(onBonusSound);
}

}  // namespace knickets::cookaroo
