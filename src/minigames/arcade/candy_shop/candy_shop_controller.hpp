#pragma once
// The candy shop: sweets fall, the child slides the bag to catch them. The sweet asked for is worth 3,
// any other 1; a fish locks the bag for a moment, and now and then a coin falls.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "framework/round/game_controller.hpp"
#include "minigames/arcade/candy_shop/candy_group.hpp"

namespace knickets {
class TutorialHand;
}

namespace knickets::candy_shop {

class Candy;
class CandyBag;

class CandyShopController : public GameController {
public:
    /// The scene's round controller when it is this game's, else null.
    static CandyShopController* Instance();

    std::vector<RendererCharacter> inGameCharacters;
    engine::Ref<CandyBag> candyBag;
    engine::Ref<TutorialHand> tutorialHand;
    std::vector<engine::Ref<Candy>> candyPool;  // the four sweets and the fish, idle when inactive
    std::vector<engine::Ref<Candy>> coinPool;
    engine::Vec2 candySpawnRangeX{-2.4f, 2.4f};
    float candySpawnHeight = 3.4f;
    engine::Vec2 candySpawnSpeedRange{2.6f, 4};  // linear drag: higher falls slower
    float candyRespawnTime = 0.8f;               // seconds
    float candyMaxSpin = 70;                     // degrees per second
    engine::ClipPtr collectCandySfx;

    CandyGroup targetCandy = CandyGroup::Chocolate;
    int targetCandiesSpawned = 0;
    int targetCandiesCollected = 0;
    float candySpawnTimeLeft = 0;  // the first candy falls on the first frame of play

    void SpawnCandy();
    /// A candy reached the bottom of the bag.
    void CollectCandy(Candy& candy);
    /// A candy fell past the bag.
    void DespawnCandy(Candy& candy);
    /// Shows or stops the hand that drags the bag.
    void SetTutorialMode(bool enabled);

    void InitGame() override;
    engine::Routine Countdown() override;
    void StartGame() override;
    void OnTimeUp() override;
    void Update() override;

    float TimeLeft() const { return timeLeft; }

protected:
    void Initialize() override;

private:
    void TickSpawnTimer();
    Candy* PickCandy();
};

}  // namespace knickets::candy_shop
