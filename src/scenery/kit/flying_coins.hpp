#pragma once
// Coins that spring out of a point and arc, one after another, to a counter: each lands with a clink
// and a jump of the counter's icon, and the counter counts up by its share. The counter's value is the
// new total at once; when the last coin lands the number shown is exactly that total.
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class Object;
}

namespace knickets::kit {

class CoinCounter;

struct CoinFlight {
    int coins = 8;  // pictures flying; the amount is shared out among them
    std::string picture = "Interface/coin.png";
    float size = 56;        // interface units
    float seconds = 0.7f;   // each coin's arc
    float between = 0.08f;  // seconds between one coin setting off and the next
    float spread = 70;      // how far coins spring out of the point before they fly
    float arcHeight = 140;  // how far the arc bows up, interface units
};

/// Sends `amount` to `counter` from `from`, a point in `layer`'s own space (interface units from its
/// pivot). Returns the flight, which removes itself when the last coin lands.
engine::Object& FlyingCoins(engine::Object& layer, engine::Vec2 from, CoinCounter& counter, int amount,
                            const CoinFlight& look = {});

}  // namespace knickets::kit
