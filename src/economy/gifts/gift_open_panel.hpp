#pragma once
// A wrapped gift that the child taps open; its contents are paid when it is taken.
#include <functional>

#include "framework/core/enum_names.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

enum class GiftType : int {
    Coins = 0,
    CollectorsBronze = 8,
    CollectorsSilver = 9,
    CollectorsGold = 10,
};

class GiftOpenPanel : public Panel {
public:
    /// Opens the gift; `onComplete` runs when it is taken.
    void ShowGift(std::function<void()> onComplete, GiftType type, int itemAmount1, int itemAmount2, int itemAmount3,
                  bool isSpecialPurchase);
};

}  // namespace knickets
