/*
 * Forwards progression's requests to the master controller and the blind-box panel, looking each
 * up at the time of the call. Where the target is absent, most requests quietly do nothing;
 * UnlockUI() and GiveCoins() answer that case differently.
 */
#include "progression/tutorial/master_calls.hpp"

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/collection/knicket_details_panel.hpp"
#include "engine/scene/object.hpp"
#include "framework/controls/ui_lock.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets::master_calls {

void LockUI(const std::vector<engine::Object*>& exceptions) {
    if (MasterController* master = MasterController::Instance()) master->LockUI(exceptions);
}

void UnlockUI() {
    // With no master controller the lock is released directly, so unlocking does not depend on one
    // being there.
    if (MasterController* master = MasterController::Instance())
        master->UnlockUI();
    else
        UiLock::Unlock();
}

std::vector<engine::Object*> OpeningLockExceptions() {
    std::vector<engine::Object*> exceptions;
    if (const PanelManager* panels = PanelManager::Instance()) {
        if (const BlindBoxOpenPanel* open = panels->GetPanel<BlindBoxOpenPanel>())
            for (engine::Object* object : open->UILockExclusions()) exceptions.push_back(object);
        if (const KnicketDetailsPanel* details = panels->GetPanel<KnicketDetailsPanel>())
            for (engine::Object* object : details->UILockExclusions()) exceptions.push_back(object);
    }
    // The panels' lists may hold null entries; callers get only real objects.
    std::erase(exceptions, nullptr);
    return exceptions;
}

void LoadPlace(Scenes scene) {
    MasterController* master = MasterController::Instance();
    if (!master) return;
    // The town and the cafe are matched by value before the wider street and game tests. A scene
    // that fits none of the four loads nothing.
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
    // On false no coins were given and onComplete will not run, so the caller has to carry on by
    // itself.
    if (!meter) return false;
    meter->DoTutorialCoinReward(coins, {}, std::move(onComplete));
    return true;
}

}  // namespace knickets::master_calls
