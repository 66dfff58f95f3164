/*
 * Plays one of two wiggles on a tap and, if a coin is hidden, brings it out afterwards. Interact
 * takes the coin number out of the prop and gives it to RevealCoin, which waits for the animation,
 * reports quest progress and then builds the coin from the hub's template.
 */
#include "hub/streets/hub_interactable_prop.hpp"

#include <utility>

#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "hub/streets/hub_coin.hpp"
#include "hub/streets/hub_controller.hpp"
#include "progression/quests/quest_controller.hpp"

namespace knickets {

namespace prop_detail {
constexpr engine::Vec3 COIN_FACING{0, 180, 0};  // towards the street's camera
}

void HubInteractableProp::Interact() {
    // Chosen before the base class fires the trigger, so the animator has the number when it
    // reacts.
    if (engine::Animator* anim = animator.Get()) anim->SetInt(ANIM_INT, engine::Random::Range(0, 2));
    HubInteractableObject::Interact();
    if (coin != NO_COIN) StartRoutine(RevealCoin(std::exchange(coin, NO_COIN)));  // one tap, one coin
}

engine::Routine HubInteractableProp::RevealCoin(int hidden) {
    if (engine::Animator* anim = animator.Get()) {
        co_await engine::wait::NextFrame{};  // the wiggle begins
        co_await engine::wait::Seconds{anim->CurrentClipLength()};
    }
    // Counted before the hub is looked up, so the quest advances even when no coin object can be
    // made.
    if (QuestController* quests = QuestController::Instance()) quests->AddProgress(ObjectiveType::Common_HiddenCoin, 1);
    const std::string key = HubController::HiddenCoinKey(hidden);
    HubController* hub = HubController::Instance();
    if (!hub || !hub->coin) co_return;
    const engine::Object& from = coinSpawnTransform ? *coinSpawnTransform.Get() : Host();
    engine::Object& made = engine::Instantiate(hub->coin, nullptr, from.transform.Position(),
                                               engine::FromEuler(prop_detail::COIN_FACING), "HubCoin");
    HubCoin* hubCoin = made.GetInChildren<HubCoin>();
    if (!hubCoin) co_return;  // a coin template without its coin drops it
    bool left = engine::Random::Range(0, 2) == 0;
    // With one side allowed, coinLeft alone decides; with both, the random draw stands; with
    // neither, the coin goes right.
    if (coinLeft != coinRight) left = coinLeft;
    if (!coinLeft && !coinRight) left = false;
    hubCoin->coinName = key;
    if (engine::Animator* anim = made.GetInChildren<engine::Animator>())
        anim->SetTrigger(std::string(hubObjectHeight == HubObjectHeight::Tall ? "Tall" : "Short") + (left ? "L" : "R"));
}

}  // namespace knickets
