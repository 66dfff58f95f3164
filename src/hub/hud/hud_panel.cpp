#include "hub/hud/hud_panel.hpp"

#include "economy/store/iap_panel.hpp"
#include "economy/store/iap_specials_sub_panel.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/hud/panel_by_kind.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace hud_detail {
void SetAll(const std::vector<engine::Ref<engine::Object>>& set, bool on) {
    for (const auto& ref : set)
        if (engine::Object* o = ref.Get()) o->SetActive(on);
}

void SendTutorial(TutorialStateTriggers trigger) {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->IsTutorialActive()) tutorial->TriggerTutorialStateUpdate(trigger);
}

Scenes CurrentPlace() {
    MasterController* master = MasterController::Instance();
    return master ? master->currentGame : Scenes::None;
}
}  // namespace hud_detail
using namespace hud_detail;

void HUDPanel::CafeButtonPressed() {
    if (MasterController* master = MasterController::Instance()) master->LoadCafe(Scenes::Cafe);
}
void HUDPanel::LevelButtonPressed() {
    ShowPanelOfKind("LevelUpInfoPanel");
}
// Each currency button opens the store on the page that sells it.
void HUDPanel::KeyButtonPressed() {
    IAPPanel::Open<IAPKeySubPanel>();
}
void HUDPanel::GemButtonPressed() {
    IAPPanel::Open<IAPGemSubPanel>();
}
void HUDPanel::StarterPackButtonPressed() {
    IAPPanel::Open<IAPSpecialsSubPanel>();
}
void HUDPanel::SettingsButtonPressed() {
    ShowPanelOfKind("SettingsPanel");
}
void HUDPanel::MoreGamesButtonPressed() {
    ShowPanelOfKind("MoreGamesPanel");
}
void HUDPanel::MyKnicketsButtonPressed() {
    if (MasterController* master = MasterController::Instance()) master->LoadMyCollection(Scenes::MyCollection);
}
void HUDPanel::QuestsButtonPressed() {
    ShowPanelOfKind("QuestPanel");
}
void HUDPanel::PipwickButtonPressed() {
    if (MasterController* master = MasterController::Instance()) master->ReturnToHub();
}
void HUDPanel::CustomiseButtonPressed() {
    ShowPanelOfKind("CafeCustomisationPanel");
    SendTutorial(TutorialStateTriggers::OnCustomisePanelOpened);
    Hide(true);
}
void HUDPanel::GetItemsButtonPressed() {
    ShowPanelOfKind("CafeItemStorePanel");
    SendTutorial(TutorialStateTriggers::OnGetItemsPanelOpened);
}

void HUDPanel::ActivateEventButton() {
    if (engine::Object* button = eventButton.Get()) button->SetActive(true);
}

void HUDPanel::Close() {
    SettingsButtonPressed();
}

void HUDPanel::ArrangeFor(Scenes place) {
    SetAll(cafeButtons, place == Scenes::Cafe);
    SetAll(regularButtons, place != Scenes::Cafe && place != Scenes::Pipwick);
    SetAll(mapButtons, place == Scenes::Pipwick);
    if (place == Scenes::MyCollection) {
        Host().SetActive(false);
        HidePanelOfKind("BlindBoxPanel");
        HidePanelOfKind("PlayerLevelPanel");
        return;
    }
    Host().SetActive(true);
    // Sets can share objects: the one that applies wins.
    if (place == Scenes::Cafe)
        SetAll(cafeButtons, true);
    else if (place == Scenes::Pipwick)
        SetAll(mapButtons, true);
    else
        SetAll(regularButtons, true);
}

void HUDPanel::ShowButtons() {
    ArrangeFor(CurrentPlace());
}

void HUDPanel::OnShow() {
    ArrangeFor(CurrentPlace());
    if (CurrentPlace() != Scenes::MyCollection) {
        if (Panel* meter = FindPanelOfKind("BlindBoxPanel")) meter->Show();
        if (Panel* level = FindPanelOfKind("PlayerLevelPanel")) level->Show();
    }
    SendTutorial(TutorialStateTriggers::OnHUDPanelOpened);
}

void HUDPanel::OnHide() {
    HidePanelOfKind("BlindBoxPanel");
    HidePanelOfKind("PlayerLevelPanel");
}

void HUDPanel::OnPurchaseSuccess(const std::string& itemName) {
    if (itemName == "starter_pack")
        if (engine::Object* button = starterPackButton.Get()) button->SetActive(false);
}

}  // namespace knickets
