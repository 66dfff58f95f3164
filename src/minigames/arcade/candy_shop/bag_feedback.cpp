#include "minigames/arcade/candy_shop/bag_feedback.hpp"

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/candy_shop/candy.hpp"
#include "minigames/arcade/candy_shop/candy_shop_controller.hpp"
#include "scenery/kit/effects.hpp"

namespace knickets::candy_shop {

using namespace engine;

namespace {
constexpr float PUNCH_SECONDS = 0.25f;
constexpr Vec3 PUNCH{0.18f, -0.14f, 0};
}  // namespace

void BagFeedback::OnCatch(Candy& candy) {
    if (!candy.isInBag) return;
    const CandyShopController* shop = CandyShopController::Instance();
    if (candy.group == CandyGroup::Fish)
        kit::PlayEffect("fish-bonk");
    else if (candy.group == CandyGroup::Coin)
        kit::PlayEffect("coin");
    else if (!shop || candy.group != shop->targetCandy)
        kit::PlayEffect("candy-plop");
    if (art && candy.group != CandyGroup::Fish) {
        Tweens::Kill(*art, true);
        Tween::PunchScale(art, PUNCH, PUNCH_SECONDS, 6);
    }
}

}  // namespace knickets::candy_shop
