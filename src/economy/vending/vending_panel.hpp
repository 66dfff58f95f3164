#pragma once
// The vending machine's buttons: three coins of a tier buy a pack of its season.
#include "engine/core/ref.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class Text;
}

namespace knickets {

class ObservablePrefInt;

class VendingPanel : public Panel {
public:
    /// Collector coins of one tier per pack.
    static constexpr int PACK_PRICE = 3;

    engine::Ref<engine::Text> bronze, silver, gold;
    engine::Ref<engine::Text> bronzeAvailable, silverAvailable, goldAvailable;

    void BronzePressed() { Buy(1); }
    void SilverPressed() { Buy(2); }
    void GoldPressed() { Buy(3); }

    void Start() override;
    void Update() override;

private:
    /// Season 1 is paid in bronze, 2 in silver, 3 in gold.
    void Buy(int season);
};

}  // namespace knickets
