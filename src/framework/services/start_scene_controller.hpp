#pragma once
// The first scene: the splash while the master scene loads beside it, the terms on the very first
// launch, then the town.
#include <functional>

#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"
#include "framework/panels/app_information_panel.hpp"
#include "framework/panels/redirect_message_panel.hpp"
#include "framework/services/start_up_parts.hpp"

namespace knickets {

class StartSceneController : public engine::Component {
public:
    /// The preference that says the terms have been shown.
    static constexpr const char* TERMS_SHOWN_KEY = "TOS";
    static constexpr const char* STORAGE_PERMISSION = "WRITE_EXTERNAL_STORAGE";

    std::function<void()> onComplete;
    engine::Ref<SplashLoadingPanel> splashScreenPanel;
    engine::Ref<AppInformationPanel> infoPanel;
    engine::Ref<Panel> parentGate;
    engine::Ref<RedirectMessagePanel> redirectMessagePanel;
    engine::Ref<engine::Object> loadingText;  // hidden while the terms wait: nothing loads then

    void Start() override;
    void LoadMasterScene();
    /// To the town, with every panel in its resting state.
    void PostInit();

    void RunPermissionsCheck(std::function<void()> complete);
    void TryRequestPermission();
    void ShowPermissionRequestAgain();
    std::string GetWriteExternalTitleTerm() const { return ""; }
    std::string GetWriteExternalDescriptionTerm() const;

private:
    /// Real seconds the system's prompt takes before the app hears the answer.
    static constexpr float PERMISSION_PROMPT_SECONDS = 0.25f;
    engine::Routine LoadMasterSceneRoutine();
    engine::Routine AwaitPermissionAnswer();
    void ShowPermissionDialog();
};

/// The second way in: makes the master object when there is none, then goes to the town.
class UpdateScene : public engine::Component {
public:
    std::function<void(engine::Object& root)> masterControllerPrefab;
    bool startedLoad = false;

    void Wake() override;
};

}  // namespace knickets
