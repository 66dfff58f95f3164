/*
 * Sets the coin counter to the gems owned when it is enabled, then makes it count to any new
 * amount.
 */
#include "minigames/puzzle/sticker_editor/gem_balance.hpp"

#include "economy/profile/player_currency.hpp"
#include "engine/scene/object.hpp"
#include "scenery/kit/coin_counter.hpp"

namespace knickets::stationery_shop {

namespace {
int GemsOwned() {
    const PlayerCurrency* wallet = PlayerCurrency::Instance();
    return wallet ? wallet->Gems.Value() : 0;
}
}  // namespace

void GemBalance::OnEnable() {
    if (auto* counter = Host().GetInChildren<kit::CoinCounter>(true)) counter->Set(GemsOwned());
}

void GemBalance::Update() {
    auto* counter = Host().GetInChildren<kit::CoinCounter>(true);
    // Compared first, so an unchanged balance does not ask for a new count every frame.
    if (counter && counter->Value() != GemsOwned()) counter->CountTo(GemsOwned());
}

}  // namespace knickets::stationery_shop
