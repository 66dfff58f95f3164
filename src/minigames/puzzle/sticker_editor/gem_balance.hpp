#pragma once
// The player's gems beside an unlock question, kept up to date while it shows.
#include "engine/scene/component.hpp"

namespace knickets::kit {
class CoinCounter;
}

namespace knickets::stationery_shop {

class GemBalance : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;
};

}  // namespace knickets::stationery_shop
