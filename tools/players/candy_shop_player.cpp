// Plays the candy shop by dragging the bag: the good player goes for the sweet it is asked for and steers
// around the fish; the clumsy one follows late and wide; the idle one never touches the screen.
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

/// Where the bag should go now, in world x: under the next sweet to come down, clear of a fish that
/// comes down first.
float Aim(const CandyShopController& shop, float bagX, float bagY) {
    const Candy* next = nullptr;
    const Candy* fish = nullptr;
    bool holding = false;  // a sweet is on its way down inside the bag: moving now would spill it
    auto consider = [&](const Candy* candy) {
        if (!candy || !candy->Host().ActiveInHierarchy()) return;
        const float y = candy->Host().transform.Position().y;
        if (candy->isInBag) {
            holding = holding || candy->group != CandyGroup::Fish;
            return;
        }
        if (y < bagY) return;
        const Candy*& slot = candy->group == CandyGroup::Fish ? fish : next;
        if (!slot || y < slot->Host().transform.Position().y) slot = candy;
    };
    for (const auto& candy : shop.candyPool) consider(candy.Get());
    for (const auto& coin : shop.coinPool) consider(coin.Get());
    if (holding) return bagX;
    float aim = next ? next->Host().transform.Position().x : bagX;
    if (fish) {
        const engine::Vec3 f = fish->Host().transform.Position();
        const bool fishFirst = !next || f.y < next->Host().transform.Position().y;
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
        for (float t = 0; t < CANDY_ROUND_SECONDS && RoundRunning(); t += CANDY_FRAME) {
            CandyShopController* shop = CandyShopController::Instance();
            if (style == PlayStyle::Idle || !shop || !shop->candyBag) {
                driver.Wait(CANDY_FRAME);
                continue;
            }
            const engine::Vec3 bag = shop->candyBag->Host().transform.Position();
            float aim = Aim(*shop, bag.x, bag.y);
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
