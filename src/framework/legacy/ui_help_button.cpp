/*
 * Filters purchases by product id and finds the VIP panel through the panel manager; without a
 * manager or panel nothing opens.
 */
#include "framework/legacy/ui_help_button.hpp"

#include "framework/panels/panel_manager.hpp"
#include "progression/account/enter_vip_panel.hpp"

namespace knickets {

void UI_Help_Button::OnItemPurchased(const std::string& itemId) {
    if (itemId != VIP_CODE_ITEM) return;
    PanelManager* panels = PanelManager::Instance();
    if (EnterVIPanel* vip = panels ? panels->GetPanel<EnterVIPanel>() : nullptr) vip->ShowPanel(true);
}

}  // namespace knickets
