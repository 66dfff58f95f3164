#include "app/minigames.hpp"

#include "engine/scene/scene_manager.hpp"
#include "minigames/arcade/candy_shop/candy_shop_scene.hpp"
#include "minigames/arcade/cookaroo/cookaroo_scene.hpp"

namespace knickets {

void RegisterMinigames() {
    engine::SceneManager::Register(candy_shop::CANDY_SHOP_SCENE, candy_shop::BuildCandyShopScene);
    engine::SceneManager::Register(cookaroo::COOKAROO_SCENE, cookaroo::BuildCookarooScene);
}

}  // namespace knickets
