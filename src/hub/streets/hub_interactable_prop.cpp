#include "hub/streets/hub_interactable_prop.hpp"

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
    if (engine::Animator* anim = animator.Get()) anim->SetInt(ANIM_INT, engine::Random::Range(0, 2));
    HubInteractableObject::Interact();
    if (coin != NO_COIN) RevealCoin();
}

void HubInteractableProp::RevealCoin() {
    if (QuestController* quests = QuestController::Instance()) quests->AddProgress(ObjectiveType::Common_HiddenCoin, 1);
    const std::string key = HubController::HiddenCoinKey(coin);
    coin = NO_COIN;
    HubController* hub = HubController::Instance();
    if (!hub || !hub->coin) return;
    const engine::Object& from = coinSpawnTransform ? *coinSpawnTransform.Get() : Host();
    engine::Object& made = engine::Instantiate(hub->coin, nullptr, from.transform.Position(),
                                               engine::FromEuler(prop_detail::COIN_FACING), "HubCoin");
    HubCoin* hubCoin = made.GetInChildren<HubCoin>();
    if (!hubCoin) return;  // a coin template without its coin drops it
    bool left = engine::Random::Range(0, 2) == 0;
    if (coinLeft != coinRight) left = coinLeft;
    if (!coinLeft && !coinRight) left = false;
    hubCoin->coinName = key;
    if (engine::Animator* anim = made.GetInChildren<engine::Animator>())
        anim->SetTrigger(std::string(hubObjectHeight == HubObjectHeight::Tall ? "Tall" : "Short") + (left ? "L" : "R"));
}

}  // namespace knickets
