/*
 * Switches one panel between two flows by the flag VipIAPPurchased. With the flag off, the player
 * picks a doll line, types a code, and ValidateCode passes it to MasterController; with it on, the
 * step after the pick opens the figures directly. ShowPanel sets the flag before Show because
 * OnShow reads it to choose the title and buttons, and OnHide resets it. The picked line sits in a
 * static string that hiding does not clear.
 */
#include "progression/account/enter_vip_panel.hpp"

#include <algorithm>
#include <cctype>

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/account/account_dialogs.hpp"
#include "progression/account/code_controller.hpp"
#include "progression/account/vip_info_panel.hpp"

namespace knickets {

namespace {
void ShowVip(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// OTHER_OPTION comes last and is the only entry while there is no MasterController. That is why
// OnShow takes a list of one entry or fewer as not loaded yet.
std::vector<std::string> DollLines() {
    std::vector<std::string> lines;
    if (MasterController* master = MasterController::Instance()) lines = master->GetKnicketManager().GlimmieNames();
    lines.push_back(EnterVIPanel::OTHER_OPTION);
    return lines;
}
}  // namespace

const std::string& EnterVIPanel::SelectedGlimmie() {
    return currentGlimmie_;
}

void EnterVIPanel::Wake() {
    Panel::Wake();
    // A bought box can only be left by opening it.
    PanelManager::SetBackKeyGuard("VipPurchase", [](const Panel& last) {
        // The cast gives null for every other kind of panel, so the guard holds only for this
        // screen and only while the flag is set.
        const auto* vip = dynamic_cast<const EnterVIPanel*>(&last);
        return vip && vip->VipIAPPurchased;
    });
    if (glimmieDropdown) {
        glimmieDropdown->SetOptions(DollLines());
        glimmieDropdown->OnValueChanged.Add(*this, &EnterVIPanel::SelectGlimmie);
    }
}

void EnterVIPanel::ShowPanel(bool vipIAP) {
    VipIAPPurchased = vipIAP;
    Show();
}

void EnterVIPanel::OnShow() {
    ShowVip(titleVIPCodeLabel, !VipIAPPurchased);
    ShowVip(titleVIPIAPLabel, VipIAPPurchased);
    ShowVip(closeButton, !VipIAPPurchased);
    ShowVip(infoButton, !VipIAPPurchased);
    ShowVip(glimmieSelectPanel, true);
    ShowVip(vipSelectPanel, false);
    if (glimmieDropdown) {
        // The catalogue may have loaded its lines since the panel was made.
        if (glimmieDropdown->options.size() <= 1) glimmieDropdown->SetOptions(DollLines());
        // Read from the picker itself, so that a choice exists even when the player goes on
        // without touching the list.
        currentGlimmie_ = glimmieDropdown->CurrentText();
    }
}

void EnterVIPanel::OnHide() {
    CancelInput();
    VipIAPPurchased = false;
}

void EnterVIPanel::SelectGlimmie(int value) {
    if (glimmieDropdown) currentGlimmie_ = glimmieDropdown->TextOf(value);
}

void EnterVIPanel::ShowVipSelect() {
    if (VipIAPPurchased) {
        Close();
        QFPlayerPrefs::SetBool(UNCLAIMED_VIP_KEY, false);
        QFPlayerPrefs::Save();
        CodeController::OpenVipCodeFigures();
        return;
    }
    ShowVip(glimmieSelectPanel, false);
    ShowVip(vipSelectPanel, true);
    if (vipInputField) vipInputField->ActivateInputField();
}

void EnterVIPanel::ValidateCode() {
    std::string code = vipInputField ? vipInputField->Text() : "";
    if (code.empty()) {
        account::ShowMessage("Parse/VIP/Error/InvalidCode");
        return;
    }
    // Only bytes below 0x80 are raised, so the bytes of multi-byte characters stay whole: "ab1"
    // becomes "AB1".
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return c < 0x80 ? char(std::toupper(c)) : char(c); });
    if (MasterController* master = MasterController::Instance()) master->ValidateCode(code);
    CancelInput();
}

void EnterVIPanel::CancelInput() {
    if (vipInputField) vipInputField->SetText("");
}

void EnterVIPanel::SetMessageText() {
    if (PanelManager* panels = PanelManager::Instance()) panels->ShowPanel<VIPInfoPanel>();
}

}  // namespace knickets
