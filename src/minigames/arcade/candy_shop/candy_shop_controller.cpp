/*
 * Runs the round: it picks the sweet to ask for, drops candies on a timer, scores what the bag
 * catches and reports quest progress. InitGame chooses the target, Countdown shows it and then
 * calls StartGame, and Update spawns while the game runs. An inactive object marks an idle candy:
 * SpawnCandy wakes one, and CollectCandy or DespawnCandy puts it back by deactivating it. Both
 * pools depend on that, as there is no other list of what is in the air.
 */
#include "minigames/arcade/candy_shop/candy_shop_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/round/in_game_hud_panel.hpp"
#include "minigames/arcade/candy_shop/candy.hpp"
#include "minigames/arcade/candy_shop/candy_bag.hpp"
#include "minigames/arcade/candy_shop/candy_constants.hpp"
#include "minigames/arcade/candy_shop/candy_shop_ui.hpp"
#include "minigames/common/round_look.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/tutorial/tutorial_hand.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets::candy_shop {

using namespace engine;

namespace {
constexpr float VIEW_WIDTH = 200;         // world units across an orthographic view
constexpr float SPAWN_CLEARANCE = 0.07f;  // radius kept clear of anything solid at a spawn point
constexpr Vec3 GRAVITY_FOR_DEAD_FISH{0, -1.8f, 0};
constexpr int POINTS_WANTED = 3;
constexpr int POINTS_OTHER = 1;
constexpr float COUNTDOWN_SECONDS = 3;
constexpr Vec3 HAND_FROM_BAG{0, 0.5f, 0};  // the hand's drag, from the bag's middle
constexpr Vec3 HAND_TO_BAG{1.1f, 0.5f, 0};

void Report(ObjectiveType type) {
    if (QuestController* quests = QuestController::Instance()) quests->AddProgressCurrentGame(type, 1);
}
}  // namespace

CandyShopController* CandyShopController::Instance() {
    return dynamic_cast<CandyShopController*>(GameController::Instance());
}

void CandyShopController::Initialize() {
    GameController::Initialize();
    if (inGameCharacters.empty()) return;
    inGameCharacter = inGameCharacters[Random::Range(0, static_cast<int>(inGameCharacters.size()))];
    PrepareCharacters({inGameCharacter});  // it steps in when the how-to ends, mid-round
}

void CandyShopController::InitGame() {
    // The upper bound is left out, so the values are 0 to 3 and neither the fish nor the coin can
    // be asked for.
    targetCandy = static_cast<CandyGroup>(Random::Range(0, REQUESTABLE_GROUPS));
    GameController::InitGame();
    if (Camera* camera = Camera::Main()) {
        const Vec2 screen = Display::Size();
        // The size is half the view's height, chosen to keep the width at 200: a 1600 by 900
        // screen gives 200 / 1600 * 900 * 0.5 = 56.25. The test on the width avoids dividing by
        // zero.
        if (screen.x > 0) camera->orthographicSize = VIEW_WIDTH / screen.x * screen.y * 0.5f;
    }
    if (CandyShopUI* ui = CandyShopUI::Instance()) {
        ui->ChangeCandyRequest(targetCandy);
        ui->SetEnabled(true);
    }
    // The pull is gentle enough to keep a thrown fish up: starting at 3.5 upwards, after 3 seconds
    // it is still 3.5 * 3 - 0.9 * 9 = 2.4 units above the bag's mouth, unless something stops it.
    Physics::SetGravity(GRAVITY_FOR_DEAD_FISH);
}

Routine CandyShopController::Countdown() {
    // The big picture of the wanted sweet shows at once, under the HUD's numbers; at "go" it moves to the bubble.
    if (CandyShopUI* ui = CandyShopUI::Instance()) ui->ShowRequestedCandy();
    if (gameHUD) gameHUD->ShowCountdown();
    co_await wait::Seconds{COUNTDOWN_SECONDS};
    // Looked up again instead of being held across the wait. The round starts even when there is
    // no UI.
    if (CandyShopUI* ui = CandyShopUI::Instance()) {
        ui->ShowTrayAndSpeechBubble();
        ui->HideRequestedCandy();
    }
    StartGame();
}

void CandyShopController::StartGame() {
    GameController::StartGame();
    targetCandiesSpawned = targetCandiesCollected = 0;
}

void CandyShopController::OnTimeUp() {
    GameController::OnTimeUp();
    if (candyBag) candyBag->ReturnToCentre();
    // A wanted sweet still in the air counts as missed, which is why TickSpawnTimer stops dropping
    // candies some seconds before the end.
    if (targetCandiesCollected == targetCandiesSpawned) Report(ObjectiveType::CandyStore_NoMissRequestedCandy);
}

void CandyShopController::Update() {
    CheckForHardwareBackPressed();
    if (!gameRunning) return;
    UpdateTimeLeft();
    TickSpawnTimer();
}

void CandyShopController::TickSpawnTimer() {
    if (!gameRunning || timeLeft <= 0 || timeLeft < Spawn::StopSpawingTimeBeforeEnd) return;
    candySpawnTimeLeft -= Time::Delta();
    if (candySpawnTimeLeft > 0) return;
    // The timer restarts from the full interval and drops the overshoot, so a long frame yields
    // one candy and not several at once.
    candySpawnTimeLeft = candyRespawnTime;
    SpawnCandy();
}

// Rolls for a coin first, then draws from the idle sweets and fish. A won roll with no idle coin
// falls through to the ordinary draw.
Candy* CandyShopController::PickCandy() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    const bool townTutorial = tutorial && tutorial->IsTutorialActive();
    // The chance is a percentage: the roll is a whole number from 0 to 99, so a chance of 5 wins
    // on 0 to 4, and 0 can't win.
    if (!townTutorial && CoinSpawnAllowed() && coinSpawnChance > static_cast<float>(Random::Range(0, 100))) {
        for (const Ref<Candy>& coin : coinPool) {
            if (coin && !coin->Host().ActiveSelf()) {
                ++coinsSpawned;
                return coin.Get();
            }
        }
    }
    std::vector<Candy*> idle;
    for (const Ref<Candy>& candy : candyPool)
        if (candy && !candy->Host().ActiveSelf()) idle.push_back(candy.Get());
    if (idle.empty()) return nullptr;  // everything is in the air: skip this beat
    // Every idle copy is equally likely, so the number of copies sets the odds. With the scene's
    // 16 sweets and 2 fish all idle, a fish comes up 2 times in 18 and the wanted sweet 4 in 18.
    return idle[Random::Range(0, static_cast<int>(idle.size()))];
}

void CandyShopController::SpawnCandy() {
    Candy* candy = PickCandy();
    if (!candy) return;
    Vec3 at{Random::Range(candySpawnRangeX.x, candySpawnRangeX.y), candySpawnHeight, 0};
    while (!Physics::OverlapSphere(at, SPAWN_CLEARANCE).empty()) at.y += Spawn::PreventOverlapHeight;
    const bool wanted = candy->group == targetCandy;
    // The spin may come out near zero here; Candy::FixedUpdate lifts it to its minimum. The last
    // argument is drag, despite the name of the range.
    candy->Initialize(wanted, at, Random::Range(0.f, 1.f) * candyMaxSpin,
                      Random::Range(candySpawnSpeedRange.x, candySpawnSpeedRange.y));
    if (wanted) ++targetCandiesSpawned;
}

void CandyShopController::CollectCandy(Candy& candy) {
    // Touching the collector isn't enough: EnterBag must have marked the candy first, so one that
    // brushes the basket from outside goes on falling.
    if (!candy.isInBag) return;
    int points = POINTS_OTHER;
    if (candy.group == CandyGroup::Fish) {
        candy.Host().SetActive(false);
        if (candyBag) candyBag->LockBag();
        // Returns before the scoring, so a fish is worth no points and just costs time.
        return;
    }
    if (candy.group == targetCandy) {
        Report(ObjectiveType::CandyStore_RequestedCandy);
        ++targetCandiesCollected;
        QFAudioManager::Play(collectCandySfx);
        if (candyBag) candyBag->PlayParticles();
        points = POINTS_WANTED;
    } else if (candy.group == CandyGroup::Coin) {
        // A coin pays twice, one coin here and one ordinary point below.
        IncreaseCoins(1, "");
    }
    score += points;
    SetScore(score);
    // Deactivating leaves group and isInBag as they were, and BagFeedback reads both when it
    // answers the same hit.
    candy.Host().SetActive(false);
}

void CandyShopController::DespawnCandy(Candy& candy) {
    candy.Host().SetActive(false);
}

void CandyShopController::SetTutorialMode(bool enabled) {
    if (!tutorialHand || !candyBag) return;
    if (!enabled) {
        tutorialHand->Reset();
        return;
    }
    // The path is worked out from where the bag stands now, so the hand won't follow a bag that
    // moves later.
    const Vec3 bag = candyBag->Host().transform.Position();
    tutorialHand->DragHandBetweenPoints(bag + HAND_FROM_BAG, bag + HAND_TO_BAG, TutorialProperties::AnimationTime);
}

}  // namespace knickets::candy_shop
