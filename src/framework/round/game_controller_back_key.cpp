// The back key and the app pause in a round. The panel manager answers the key first (its HUD opens
// the pause menu, its menu resumes); the round only acts on what the panel manager left.
#include <string>

#include "engine/input/input.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/controls/simulated_click.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/panels/ui_close_on_android_back.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

void GameController::Update() {
    CheckForHardwareBackPressed();
}

void GameController::LateUpdate() {
    PanelManager* panels = PanelManager::Instance();
    panelsHeardBack_ = panels && panels->GetActivePanel();
}

void GameController::OnAppPause(bool pause) {
    if (pause) SimulatePauseButtonPress();
}

void GameController::CheckForHardwareBackPressed() {
    if (!engine::Input::KeyPressed(engine::Key::Back)) return;
    if (inTutorial && !completedTutorialThisGame && game != Scenes::StationeryShop) return;
    QFLog::Log("Back pressed on " + EnumText(game));
    if (game == Scenes::None) return;
    if (engine::FindObjectOfType<UI_Close_On_Android_Back>()) {
        QFLog::Log("Dialog is open, don't press back");
        return;
    }
    const MasterController* master = MasterController::Instance();
    if (master && master->GamePaused())
        SimulateResumeButtonPressed();
    else
        SimulatePauseButtonPress();
}

void GameController::SimulatePauseButtonPress() {
    if (game == Scenes::StationeryShop) OnBackPressed();
    // Elsewhere the key reaches the pause menu through the panel manager and the HUD's Close; an app
    // pause opens no menu.
}

void GameController::SimulateResumeButtonPressed() {
    // A listed panel heard the key already (the pause menu resumes on it); pressing play as well would
    // close what lies under it in the same frame.
    if (panelsHeardBack_) return;
    engine::Object* play = engine::FindObject(PAUSE_PLAY_BUTTON);
    if (!play || !play->ActiveInHierarchy()) return;
    for (int i = 0; i < play->ComponentCount(); ++i)
        if (auto* button = dynamic_cast<SimulatedClick*>(&play->ComponentAt(i))) {
            button->OnPointerClick(true);
            return;
        }
    if (auto* button = play->Get<BetterButton>()) button->OnClick();
}

}  // namespace knickets
