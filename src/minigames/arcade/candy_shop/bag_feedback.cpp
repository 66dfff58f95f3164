/*
 * Answers a catch with a sound, a squash of the basket art and a number that floats up. OnCatch
 * picks the reaction from the candy's group and the controller's current target, and FloatPoints
 * turns the basket's world position into a place on the effects overlay. Nothing here changes the
 * score, so the numbers shown must be kept in step with the points the controller adds.
 */
#include "minigames/arcade/candy_shop/bag_feedback.hpp"

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/round/ui_in_game_effects.hpp"
#include "minigames/arcade/candy_shop/candy.hpp"
#include "minigames/arcade/candy_shop/candy_shop_controller.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::candy_shop {

using namespace engine;

namespace {
constexpr float PUNCH_SECONDS = 0.25f;
constexpr Vec3 PUNCH{0.18f, -0.14f, 0};
constexpr Vec3 POINTS_FROM_BAG{0, 0.9f, 0};  // world units: just above the basket
constexpr float POINTS_RISE = 90;            // interface units
constexpr float POINTS_SECONDS = 0.9f;
constexpr float POINTS_SIZE = 48;
constexpr float BIG_POINTS_SIZE = 68;
}  // namespace

void BagFeedback::OnCatch(Candy& candy) {
    // CollectCandy makes the same test, so a candy that earns nothing for want of passing the
    // mouth gets no reaction either.
    if (!candy.isInBag) return;
    const CandyShopController* shop = CandyShopController::Instance();
    // The wanted sweet matches no branch, because CollectCandy already plays its sound.
    if (candy.group == CandyGroup::Fish)
        kit::PlayEffect("fish-bonk");
    else if (candy.group == CandyGroup::Coin)
        kit::PlayEffect("coin");
    else if (!shop || candy.group != shop->targetCandy)
        kit::PlayEffect("candy-plop");
    if (candy.group == CandyGroup::Fish) return;
    if (art) {
        // Tweens still on the art are killed first, so quick catches don't pile one punch on
        // another.
        Tweens::Kill(*art, true);
        Tween::PunchScale(art, PUNCH, PUNCH_SECONDS, 6);
    }
    const bool wanted = shop && candy.group == shop->targetCandy;
    FloatPoints(wanted ? "+3" : "+1", wanted);
}

void BagFeedback::FloatPoints(const std::string& words, bool big) {
    UI_InGameEffects* effects = UI_InGameEffects::Instance();
    const Camera* camera = Camera::Main();
    if (!effects || !camera) return;
    const Vec3 screen = camera->WorldToScreen(Xform().Position() + POINTS_FROM_BAG);
    RectTransform& rect = kit::Element(effects->Host(), "Points", {160, 80});
    effects->AddChild(rect.Host(), {screen.x, screen.y});
    const kit::Tone tone = big ? kit::Tone::Pink : kit::Tone::Sky;
    kit::Words(rect.Host(), "Words", words, big ? BIG_POINTS_SIZE : POINTS_SIZE, kit::Paper(), 5).outlineColor =
        kit::Colours(tone).shade;
    Tween::AnchorPos(rect, rect.anchoredPosition + Vec2{0, POINTS_RISE}, POINTS_SECONDS, Ease::OutExpo);
    // The lifetime equals the rise time, so the number goes as its movement ends.
    Destroy(rect.Host(), POINTS_SECONDS);
}

}  // namespace knickets::candy_shop
