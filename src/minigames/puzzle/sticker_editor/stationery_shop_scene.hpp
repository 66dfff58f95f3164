/*
 * Declares the stationery shop's scene name and the function that builds into a given scene.
 */
#pragma once
namespace engine {
class Scene;
}

namespace knickets::stationery_shop {

inline constexpr const char* STATIONERY_SHOP_SCENE = "Knickets_StationeryShop";

void BuildStationeryShopScene(engine::Scene& scene);

}  // namespace knickets::stationery_shop
