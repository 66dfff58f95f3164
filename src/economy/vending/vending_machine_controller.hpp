#pragma once
// The machine's first form, which gave one figure of a season through the blind-box opening. Its buttons
// do nothing now; the packs of the vending controller took over.
#include "engine/scene/component.hpp"

namespace knickets::VendingMachine {

class VendingMachineController : public engine::Component {
public:
    static constexpr int BronzeSeason = 3;
    static constexpr int SilverSeason = 2;
    static constexpr int GoldSeason = 1;

    void BronzePressed() {}
    void SilverPressed() {}
    void GoldPressed() {}
    /// One figure of any team and rarity of this season, opened like a blind box.
    void DispenseKnicket(int season);
};

}  // namespace knickets::VendingMachine
