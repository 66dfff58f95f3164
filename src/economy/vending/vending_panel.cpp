/*
 * Sells packs for collector coins and keeps the labels current. A button press reaches Buy, which
 * checks everything, takes the coins and only then asks the controller for a pack. Start writes
 * the season labels once, while Update refreshes the coin counts.
 */
#include "economy/vending/vending_panel.hpp"

#include <fmt/format.h>

#include "economy/profile/player_currency.hpp"
#include "economy/vending/vending_controller.hpp"
#include "engine/text/text.hpp"
#include "framework/localization/localization.hpp"

namespace knickets {

namespace {

// Null means no currency object or a season outside 1 to 3; WriteCount then shows 0 and Buy stops.
ObservablePrefInt* TierFor(int season) {
    PlayerCurrency* currency = PlayerCurrency::Instance();
    if (!currency) return nullptr;
    switch (season) {
        case 1:
            return &currency->CollectorsCoinsBronze;
        case 2:
            return &currency->CollectorsCoinsSilver;
        case 3:
            return &currency->CollectorsCoinsGold;
        default:
            return nullptr;
    }
}

void WriteCount(const engine::Ref<engine::Text>& text, int season) {
    if (!text) return;
    const ObservablePrefInt* tier = TierFor(season);
    const std::string count = std::to_string(tier ? tier->Value() : 0);
    // Update calls this repeatedly, so the text is set only when the number has changed.
    if (text->text != count) text->SetText(count);
}

}  // namespace

void VendingPanel::Buy(int season) {
    VendingMachine::VendingController* controller = VendingMachine::VendingController::Instance();
    ObservablePrefInt* tier = TierFor(season);
    // With 3 coins a purchase goes through and leaves 0; with 2 nothing happens.
    if (!controller || !tier || controller->IsDispensing() || tier->Value() < PACK_PRICE) return;
    // A season with nothing to sell would take the coins and drop nothing.
    if (!controller->CanDispense(season)) return;
    *tier = tier->Value() - PACK_PRICE;
    controller->GetMiniPack(season);
}

void VendingPanel::Start() {
    // Without a translation the label is the bare season number.
    const std::string format = Localization::Get("StationeryStop/Season").value_or("{0}");
    const engine::Ref<engine::Text>* prices[] = {&bronze, &silver, &gold};
    for (int i = 0; i < 3; ++i)
        if (*prices[i]) (*prices[i])->SetText(fmt::format(fmt::runtime(format), std::to_string(i + 1)));
}

void VendingPanel::Update() {
    WriteCount(bronzeAvailable, 1);
    WriteCount(silverAvailable, 2);
    WriteCount(goldAvailable, 3);
}

}  // namespace knickets
