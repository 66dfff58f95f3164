/*
 * Compares the running version with the lowest one configured and, when it is below, keeps
 * bringing up an update dialog. The check runs from Start or from the net-ready event and sets
 * required_, which nothing here clears. From then on a scene load or a trip to the store leads
 * back to ShowUpdateRequest, whose routine waits a moment before it shows the dialog. The dialog's
 * button goes through the gate to the store page.
 */
#include "progression/account/force_update_controller.hpp"

#include "backend/qf_config.hpp"
#include "backend/user_id.hpp"
#include "engine/device/device_facts.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/gate/link_settings.hpp"
#include "framework/gate/outbound_links.hpp"
#include "framework/panels/black_background_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/version.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/account/account_dialogs.hpp"
#include "progression/tutorial/tutorial_hand_hub.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

void ForceUpdateController::Start() {
    engine::SceneManager::OnLoaded().Add(*this, &ForceUpdateController::CheckUpdate);
    if (MasterController* master = MasterController::Instance())
        master->OnQFNetReadyEvent.Add(*this, &ForceUpdateController::QFNetForceUpdateCheck);
    // The identity may have come before this started: check now, or the check never runs this launch.
    if (Quillfen::Networking::UserIdentification::QFUserID::Initialized()) QFNetForceUpdateCheck();
}

void ForceUpdateController::OnDestroy() {
    engine::SceneManager::OnLoaded().RemoveAll(this);
    if (MasterController* master = MasterController::Instance()) master->OnQFNetReadyEvent.RemoveAll(this);
}

void ForceUpdateController::QFNetForceUpdateCheck() {
    const std::string lowest =
        Quillfen::Networking::QFConfig::Config().TryGetValue<std::string>(MINIMUM_VERSION_KEY, "");
    // No lowest version configured means that no version is refused.
    if (lowest.empty()) return;
    const auto minimum = Version::Parse(lowest);
    const auto running = Version::Parse(engine::DeviceFacts::Get().appVersion);
    // A value that does not read as a version stops nobody from playing.
    if (!minimum || !running) {
        QFLog::LogError("The lowest version to play is not a version: " + lowest);
        return;
    }
    // An equal version passes: with a minimum of 1.2.0, 1.2.0 plays on and 1.1.9 is stopped.
    // Testing required_ keeps a second run of the check from starting a second request.
    if (!(*running < *minimum) || required_) return;
    required_ = true;
    ShowUpdateRequest(true);
}

void ForceUpdateController::CheckUpdate(engine::Scene&) {
    if (required_) ShowUpdateRequest(false);
}

void ForceUpdateController::ShowUpdateRequest(bool reloadAll) {
    StartRoutine(RequestRoutine(reloadAll));
}

engine::Routine ForceUpdateController::RequestRoutine(bool reloadAll) {
    co_await engine::wait::Seconds{DELAY_SECONDS};
    if (TutorialHandHub* hand = engine::FindObjectOfType<TutorialHandHub>()) hand->Host().SetActive(false);
    PanelManager* panels = PanelManager::Instance();
    // Only the check itself passes true. The repeats after a load or a store visit leave the
    // panels and the tutorial as they are.
    if (reloadAll) {
        if (panels) panels->ReloadAllPanels();
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->StopAllRoutines();
    }
    if (panels) panels->ShowPanel<BlackBackgroundPanel>();
    account::ShowBindingMessage(HEADER_TERM, BODY_TERM, [this] { OnPressed(); });
}

void ForceUpdateController::OnPressed() {
    // Leaving the game for the store is a grown-up's step on every platform.
    AskGateThen([life = std::weak_ptr(LifeToken()), this] {
        // The gate may answer after this component is gone, so the member is called only once the
        // token shows it still lives.
        if (auto alive = life.lock(); alive && alive->alive) OnIOSSuccess();
    });
}

void ForceUpdateController::OnIOSSuccess() {
    AppLinkButton::OpenLink(LinkSettings::Get().storePageAndroid);
    // Asked for again right after the link, so a player who comes back without updating meets the
    // dialog once more.
    ShowUpdateRequest(false);
}

void ForceUpdateController::OnDisable() {
    // Drops a request that is still in its wait; required_ stays set.
    StopAllRoutines();
}

}  // namespace knickets
