/*
 * Opens one figure of the given season through the blind-box panel, charging nothing itself;
 * without a panel manager or that panel the call does nothing.
 */
#include "economy/vending/vending_machine_controller.hpp"

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets::VendingMachine {

void VendingMachineController::DispenseKnicket(int season) {
    PanelManager* panels = PanelManager::Instance();
    if (auto* opening = panels ? panels->GetPanel<BlindBoxOpenPanel>() : nullptr)
        opening->UnlockKnickets(KnicketUnlockSources::Vending, nullptr, 1, "", season, "");
}

}  // namespace knickets::VendingMachine
