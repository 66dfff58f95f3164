/*
 * Hands the scene manager one name and one builder function per minigame. The builders are passed
 * without being called here, so a game's scene is not built by this step. RegisterPlaces calls it,
 * and Game::Boot does that before it loads the first place.
 */
#include "app/minigames.hpp"

#include "engine/scene/scene_manager.hpp"
#include "minigames/arcade/bone_toss/bone_toss_scene.hpp"
#include "minigames/arcade/candy_shop/candy_shop_scene.hpp"
#include "minigames/arcade/cookaroo/cookaroo_scene.hpp"
#include "minigames/arcade/dance_party/dance_party_scene.hpp"
#include "minigames/arcade/glazelle/glazelle_scene.hpp"
#include "minigames/puzzle/match_three/match_three_scene.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_scene.hpp"
#include "minigames/runner/sled_game/sled_game_scene.hpp"

namespace knickets {

// A new game needs its scene header included above and its own pair here. Both halves of a pair
// come from the same game's namespace, so a mismatched pair would open another game under that
// name.
void RegisterMinigames() {
    engine::SceneManager::Register(candy_shop::CANDY_SHOP_SCENE, candy_shop::BuildCandyShopScene);
    engine::SceneManager::Register(cookaroo::COOKAROO_SCENE, cookaroo::BuildCookarooScene);
    engine::SceneManager::Register(glazelle::GLAZELLE_SCENE, glazelle::BuildGlazelleScene);
    engine::SceneManager::Register(bone_toss::BONE_TOSS_SCENE, bone_toss::BuildBoneTossScene);
    engine::SceneManager::Register(dance_party::DANCE_PARTY_SCENE, dance_party::BuildDancePartyScene);
    engine::SceneManager::Register(match_three::MATCH_THREE_SCENE, match_three::BuildMatchThreeScene);
    engine::SceneManager::Register(sled_game::SLED_GAME_SCENE, sled_game::BuildSledGameScene);
    engine::SceneManager::Register(trick_or_treat::TRICK_OR_TREAT_SCENE, trick_or_treat::BuildTrickOrTreatScene);
}

}  // namespace knickets
