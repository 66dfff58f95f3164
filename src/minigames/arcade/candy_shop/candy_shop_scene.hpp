#pragma once
// The candy shop's scene: the sweet counter, the falling field and the bag, and the overlay.
namespace engine {
class Scene;
}

namespace knickets::candy_shop {

inline constexpr const char* CANDY_SHOP_SCENE = "Knickets_CandyShop";

void BuildCandyShopScene(engine::Scene& scene);

}  // namespace knickets::candy_shop
