/*
 * Carries the app from its first scene to the town. Start loads the master scene beside this one,
 * then either goes straight to PostInit or shows the terms, whose InteractedAction calls it;
 * PostInit sends the master controller to the town. The storage permission is a separate path that
 * ends in onComplete: at once if it was granted or asked for before, otherwise by way of a dialog
 * and the system's request. UpdateScene passes over the splash and the terms and shares only the
 * permission test.
 */
#include "framework/services/start_scene_controller.hpp"

#include "engine/device/permissions.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/load_wait.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {
// An earlier request counts as much as a grant, so a player who refused once is not asked again
// through this path.
bool StorageAllowedOrAsked() {
    engine::Permissions& permissions = engine::Permissions::Service();
    return permissions.Check(StartSceneController::STORAGE_PERMISSION) ||
           permissions.HasRequested(StartSceneController::STORAGE_PERMISSION);
}

}  // namespace

void StartSceneController::Start() {
    if (splashScreenPanel) splashScreenPanel->UpdateSplashScreen();
    LoadMasterScene();
}

void StartSceneController::LoadMasterScene() {
    StartRoutine(LoadMasterSceneRoutine());
}

engine::Routine StartSceneController::LoadMasterSceneRoutine() {
    // Additive keeps this scene, with its splash and this controller, while the master scene
    // arrives. The wait matters: PostInit looks for the managers afterwards.
    const auto load = engine::SceneManager::LoadAsync(MASTER_SCENE, engine::LoadMode::Additive);
    co_await UntilDone(load);
    if (QFPlayerPrefs::GetBool(TERMS_SHOWN_KEY, false) || !infoPanel) {
        PostInit();
        co_return;
    }
    // The terms show on the first launch only, even when the app is closed before they are dismissed.
    infoPanel->panel = parentGate;
    if (loadingText) loadingText->SetActive(false);
    infoPanel->Host().SetActive(true);
    infoPanel->InteractedAction.Add(*this, &StartSceneController::PostInit);
    infoPanel->Show();
    QFPlayerPrefs::SetBool(TERMS_SHOWN_KEY, true);
}

void StartSceneController::PostInit() {
    if (loadingText) loadingText->SetActive(true);
    // ReturnToHub only starts a routine that waits 0.3 scaled seconds first, so the panels are
    // reset before the town begins to load.
    if (MasterController* master = MasterController::Instance()) master->ReturnToHub();
    if (PanelManager* panels = PanelManager::Instance()) panels->ReloadAllPanels();
}

void StartSceneController::RunPermissionsCheck(std::function<void()> complete) {
    // Kept in a member because the answer may come much later, from a dialog or a routine. An
    // empty function is allowed; every call tests it first.
    onComplete = std::move(complete);
    if (StorageAllowedOrAsked()) {
        if (onComplete) onComplete();
        return;
    }
    ShowPermissionDialog();
}

void StartSceneController::ShowPermissionDialog() {
    PanelManager* panels = PanelManager::Instance();
    DialogPanel* dialog = panels ? panels->GetPanel<DialogPanel>() : nullptr;
    if (!dialog) return;
    // The dialog outlives this scene: its answers reach the controller only while it is there.
    const std::weak_ptr<engine::Tracked::Life> life = LifeToken();
    auto allow = [life, this] {
        if (auto alive = life.lock(); alive && alive->alive) TryRequestPermission();
    };
    auto again = [life, this] {
        if (auto alive = life.lock(); alive && alive->alive) ShowPermissionRequestAgain();
    };
    dialog->ShowDialog(GetWriteExternalTitleTerm(), GetWriteExternalDescriptionTerm(), allow, again,
                       PanelShowType::Modal, engine::TextAlign::Center, true, true, false);
}

void StartSceneController::TryRequestPermission() {
    engine::Permissions::Service().Request(STORAGE_PERMISSION);
    // The answer is known when the system's prompt has gone and the app resumes.
    StartRoutine(AwaitPermissionAnswer());
}

engine::Routine StartSceneController::AwaitPermissionAnswer() {
    co_await engine::wait::RealSeconds{PERMISSION_PROMPT_SECONDS};
    // Looks once, after the 0.25 seconds. A permission not granted by then counts as refused and
    // leads to the second dialog.
    if (engine::Permissions::Service().Check(STORAGE_PERMISSION)) {
        if (onComplete) onComplete();
    } else {
        ShowPermissionRequestAgain();
    }
}

void StartSceneController::ShowPermissionRequestAgain() {
    PanelManager* panels = PanelManager::Instance();
    DialogPanel* dialog = panels ? panels->GetPanel<DialogPanel>() : nullptr;
    if (!dialog) return;
    // Both buttons get the same answer, so the caller's work goes on with or without the
    // permission and the dialogs do not loop.
    auto done = [life = std::weak_ptr<engine::Tracked::Life>(LifeToken()), this] {
        if (auto alive = life.lock(); alive && alive->alive && onComplete) onComplete();
    };
    dialog->ShowDialog(GetWriteExternalTitleTerm(), GetWriteExternalDescriptionTerm(), done, done, PanelShowType::Modal,
                       engine::TextAlign::Center, true, true, false);
}

std::string StartSceneController::GetWriteExternalDescriptionTerm() const {
    return "To save your Knickets pictures or add backgrounds using your device photos, allow Stationery Shop "
           "Storage permissions on your device";
}

void UpdateScene::Wake() {
    if (!MasterController::Instance() && masterControllerPrefab)
        engine::Instantiate(masterControllerPrefab, nullptr, "MasterController");
    // The instance is looked up afresh because the lines above may just have made it.
    if (StorageAllowedOrAsked())
        if (MasterController* master = MasterController::Instance()) master->ReturnToHub();
}

}  // namespace knickets
