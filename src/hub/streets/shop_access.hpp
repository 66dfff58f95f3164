#pragma once
// What the streets ask of the shop records: whether a shop is open, the offer to unlock one, and the
// refresh of every lock sign after a purchase.
#include <functional>

#include "framework/core/scenes.hpp"

namespace knickets::shop_access {

bool IsUnlocked(Scenes game);
/// Shows the offer to unlock the shop; `onUnlocked` runs once it has been bought.
void OfferUnlock(Scenes game, std::function<void()> onUnlocked);
void RefreshLockDisplays();
/// Unlocks a shop bought with money whose record is still locked.
void ValidatePurchasedShops();

}  // namespace knickets::shop_access
