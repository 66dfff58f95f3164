#pragma once
// What falls in the candy shop. Only the four sweets can be asked for.
namespace knickets::candy_shop {

enum class CandyGroup : int { Chocolate = 0, Heart = 1, Sweet = 2, Lollypop = 3, Fish = 4, Coin = 5 };

inline constexpr int REQUESTABLE_GROUPS = 4;
inline constexpr int GROUP_COUNT = 6;

}  // namespace knickets::candy_shop
