#include "progression/tutorial/master_calls.hpp"

#include "economy/blind_box/blind_box_panel.hpp"
#include "engine/scene/object.hpp"
#include "framework/controls/ui_lock.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets::master_calls {

void LockUI(const std::vector<engine::Object*>& exceptions) {
    if (MasterController* master = MasterController::Instance()) master->LockUI(exceptions);
}

void UnlockUI() {
    if (MasterController* master = MasterController::Instance())
        master->UnlockUI();
    else
        UiLock::Unlock();
}

void LoadPlace(Scenes scene) {
    MasterController* master = MasterController::Instance();
    if (!master) return;
    if (scene == Scenes::Pipwick)
        master->ReturnToHub();
    else if (scene == Scenes::Cafe)
        master->LoadCafe(scene);
    else if (IsStreet(scene))
        master->LoadStreet(scene);
    else if (IsGame(scene))
        master->LoadGame(scene);
}

void PauseGame() {
    if (MasterController* master = MasterController::Instance()) master->PauseGame(0);
}

void ResumeGame() {
    if (MasterController* master = MasterController::Instance()) master->ResumeGame(0);
}

bool GiveCoins(int coins, std::function<void()> onComplete) {
    const PanelManager* panels = PanelManager::Instance();
    BlindBoxPanel* meter = panels ? panels->GetPanel<BlindBoxPanel>() : nullptr;
    if (!meter) return false;
    meter->DoTutorialCoinReward(coins, {}, std::move(onComplete));
    return true;
}

}  // namespace knickets::master_calls
