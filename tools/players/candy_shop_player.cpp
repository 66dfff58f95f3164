// Plays the candy shop by dragging the bag: the good player goes for the sweet it is asked for when it
// can get there, takes the others on the way, and steers around the fish; the clumsy one follows late
// and wide; the idle one never touches the screen.
#include <algorithm>
#include <cmath>
#include <memory>

#include "driver.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/candy_shop/candy.hpp"
#include "minigames/arcade/candy_shop/candy_bag.hpp"
#include "minigames/arcade/candy_shop/candy_shop_controller.hpp"
#include "minigames/arcade/candy_shop/candy_shop_scene.hpp"
#include "round_steps.hpp"

namespace drive {

namespace {

using namespace knickets::candy_shop;

constexpr float CANDY_FRAME = 1.f / 60;
constexpr float FISH_DODGE = 1.3f;           // world units to keep from a falling fish
constexpr float CLUMSY_LOOK_SECONDS = 0.9f;  // how often the clumsy player looks up
constexpr float CLUMSY_WOBBLE = 0.9f;        // world units it misjudges by
constexpr float CANDY_ROUND_SECONDS = 60;

constexpr float BAG_SPEED = 14;       // world units per second the bag follows a finger at
constexpr float FALL_GUESS = 4;       // world units per second a sweet is judged to fall at
constexpr float REACH_SPARE = 0.15f;  // seconds in hand when racing the bag under a sweet
// Seconds the bag is kept still for a sweet on its way into it; one that lodges on the rim is given up.
constexpr float HOLD_STILL_AT_MOST = 0.6f;

/// Seconds until the candy comes down to the bag's mouth, judged by eye.
float Arrival(const Candy& candy, float bagY) {
    return (candy.Host().transform.Position().y - bagY) / FALL_GUESS;
}

/// Where the bag should go now, in world x: under the asked-for sweet when the bag can still get there,
/// otherwise under the next sweet to come down; clear of a fish that comes down first.
float Aim(const CandyShopController& shop, float bagX, float bagY, float& heldStill) {
    const Candy* next = nullptr;
    const Candy* wanted = nullptr;
    const Candy* fish = nullptr;
    bool holding = false;  // a sweet is on its way down inside the bag: moving now would spill it
    auto lower = [](const Candy* a, const Candy* b) {
        return !b || a->Host().transform.Position().y < b->Host().transform.Position().y;
    };
    auto consider = [&](const Candy* candy) {
        if (!candy || !candy->Host().ActiveInHierarchy()) return;
        const engine::Vec3 at = candy->Host().transform.Position();
        if (candy->isInBag) {
            holding = holding || candy->group != CandyGroup::Fish;
            return;
        }
        if (at.y < bagY) return;
        if (candy->group == CandyGroup::Fish) {
            if (lower(candy, fish)) fish = candy;
            return;
        }
        if (lower(candy, next)) next = candy;
        const bool reachable = std::abs(at.x - bagX) / BAG_SPEED + REACH_SPARE < Arrival(*candy, bagY);
        if ((candy->group == shop.targetCandy || candy->group == CandyGroup::Coin) && reachable && lower(candy, wanted))
            wanted = candy;
    };
    for (const auto& candy : shop.candyPool) consider(candy.Get());
    for (const auto& coin : shop.coinPool) consider(coin.Get());
    if (holding && heldStill < HOLD_STILL_AT_MOST) {
        heldStill += CANDY_FRAME;
        return bagX;
    }
    if (!holding) heldStill = 0;
    // The next sweet first, when the asked-for one can still be reached after catching it.
    if (wanted && next && next != wanted) {
        const float nextX = next->Host().transform.Position().x, wantedX = wanted->Host().transform.Position().x;
        const float first = std::max(std::abs(nextX - bagX) / BAG_SPEED, Arrival(*next, bagY));
        if (first + std::abs(wantedX - nextX) / BAG_SPEED + REACH_SPARE < Arrival(*wanted, bagY)) wanted = next;
    }
    const Candy* goal = wanted ? wanted : next;
    float aim = goal ? goal->Host().transform.Position().x : bagX;
    if (fish) {
        const engine::Vec3 f = fish->Host().transform.Position();
        const bool fishFirst = !goal || f.y < goal->Host().transform.Position().y;
        if (fishFirst && std::abs(f.x - aim) < FISH_DODGE) aim = f.x > 0 ? f.x - FISH_DODGE : f.x + FISH_DODGE;
    }
    return aim;
}

class CandyShopPlayer : public GamePlayer {
public:
    RoundResult PlayRound(Driver& driver, PlayStyle style) override {
        if (!ThroughHowTo(driver)) return UntilRoundEnds(driver);
        bool down = false;
        float clumsyAim = 0;
        float sinceLook = CLUMSY_LOOK_SECONDS;
        float heldStill = 0;
        for (float t = 0; t < CANDY_ROUND_SECONDS && RoundRunning(); t += CANDY_FRAME) {
            CandyShopController* shop = CandyShopController::Instance();
            if (style == PlayStyle::Idle || !shop || !shop->candyBag) {
                driver.Wait(CANDY_FRAME);
                continue;
            }
            const engine::Vec3 bag = shop->candyBag->Host().transform.Position();
            float aim = Aim(*shop, bag.x, bag.y, heldStill);
            if (style == PlayStyle::Clumsy) {
                sinceLook += CANDY_FRAME;
                if (sinceLook >= CLUMSY_LOOK_SECONDS) {
                    sinceLook = 0;
                    clumsyAim = aim + engine::Random::Range(-CLUMSY_WOBBLE, CLUMSY_WOBBLE);
                }
                aim = clumsyAim;
            }
            int x = 0, y = 0;
            if (!down) {
                // The finger goes down on the bag, so the finger's x and the bag's x move together.
                if (OnScreen(bag, x, y)) driver.Down(0, x, y);
                down = true;
            } else if (OnScreen({aim, bag.y, bag.z}, x, y)) {
                driver.Move(0, x, y);
            }
            driver.Wait(CANDY_FRAME);
        }
        if (down) {
            int x = 0, y = 0;
            if (const auto* shop = CandyShopController::Instance(); shop && shop->candyBag)
                OnScreen(shop->candyBag->Host().transform.Position(), x, y);
            driver.Up(0, x, y);
        }
        return UntilRoundEnds(driver);
    }
};

const bool candyShopRegistered = [] {
    GamePlayers::Register(CANDY_SHOP_SCENE, [] { return std::make_unique<CandyShopPlayer>(); });
    return true;
}();

}  // namespace

}  // namespace drive
