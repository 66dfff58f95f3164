#pragma once
// The picture of each falling kind, by CandyGroup value.
#include <array>

#include "minigames/arcade/candy_shop/candy_group.hpp"

namespace knickets::candy_shop {

inline constexpr std::array<const char*, GROUP_COUNT> CANDY_PICTURES{
    "Goods/choc-bar.png",  "Goods/candy-heart.png", "Goods/wrapped-sweet.png",
    "Goods/swirl-pop.png", "Goods/candy-fish.png",  "Goods/bonus-coin.png",
};

}  // namespace knickets::candy_shop
