#pragma once
// The sticker editor, the stationery shop's game. The child picks a background, then fills the picture
// with figure and emote stickers and brush strokes from the side list, and saves it to the gallery as
// often as they like. There is no timer and no score: every saved picture counts as a round, and so
// does leaving. This class runs the menus, the back key and the saving; the rest is its parts'.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "framework/purchases/purchase_listeners.hpp"
#include "framework/round/game_controller.hpp"

namespace engine {
class Object;
class ScrollRect;
class RawImage;
class UiImage;
}  // namespace engine

namespace knickets {
class CameraFlash;
class ScreenCaptureCamera;
}  // namespace knickets

namespace knickets::stationery_shop {

class EffectListManager;
class StationeryShopGenericStickerListManager;

enum class States : int {
    BackgroundPicking = 0,
    ScenePicking = 1,
    MainMenu = 2,
    TeamPicking = 3,
    RarityPicking = 4,
    SeasonPicking = 5,
    EmotePicking = 6,
    EffectPicking = 7,
    KnicketPickingTeam = 8,
    KnicketPickingRarity = 9,
    KnicketPickingSeason = 10,
    EmotePickingType = 11,
};

class StationeryShopController : public GameController, public IPurchaseListener {
public:
    static constexpr float InitialDelay = 0.5f;     // seconds before the round is begun
    static constexpr float CAPTURE_DELAY = 0.2f;    // seconds from the press to the picture
    static constexpr float SAVED_DIALOG_DELAY = 1;  // seconds: the flash fades first
    static constexpr const char* MAIN_TEAM_BUTTON = "Knickets by Team";
    static constexpr const char* GLOW = "Glow";
    static constexpr const char* SAVED_PREFIX = "Knickets-";

    /// The scene's controller when it is this game's, else null.
    static StationeryShopController* Instance();
    static bool CanSaveToCameraRoll();
    static bool HasRequestedCameraRollAccess();
    static void RequestPermission(const std::function<void()>& onSuccessCallBack);
    /// The words that ask for the gallery, as this device's system puts it.
    static std::string PermissionRequestTerm();
    /// Shows or hides the gem balance of the current editor, if there is one.
    static void SetActiveGems(bool active);

    engine::Ref<engine::Object> stickerParent;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::Object> mainMenuButtons;
    engine::Ref<engine::Object> teamButtons;
    engine::Ref<engine::Object> emoteButtons;
    engine::Ref<engine::Object> editingButtons;
    engine::Ref<StationeryShopGenericStickerListManager> genericStickerList;
    engine::Ref<EffectListManager> effectList;
    engine::Ref<engine::Object> backgroundList;
    engine::Ref<engine::Object> backgroundPicker;
    engine::Ref<engine::UiImage> background;
    std::vector<std::string> backgrounds;  // asset paths: a background is loaded when it is picked
    engine::Ref<engine::Object> comicSceneView;
    engine::Ref<ScreenCaptureCamera> screenCaptureCamera;
    engine::Ref<CameraFlash> cameraFlash;
    engine::ClipPtr cameraShutterSFX;
    engine::Ref<engine::Object> gemObject;
    engine::Ref<engine::Object> homeButton;
    engine::Ref<engine::Object> backButton;
    engine::Ref<engine::Object> listTitle;  // over the side list, shown with the sticker list

    States State() const { return state_; }
    bool TakingPicture() const { return takingPicture_; }

    void ShowScenePickingMenu();
    void ShowMainMenu();
    void ShowBackgroundPicker();
    void ShowKnicketTeamPicker();
    void ShowKnicketEmotePicker();
    void ShowKnicketsForTeam(const std::string& team);
    void ShowKnicksetsForRarity(const std::string& rarity);
    void ShowEmotesForType(const std::string& type);
    void ShowEffectsList();
    void PickBackground(engine::SpriteRef texture);
    void PickBackground(int index);
    void ShowBackButton();
    void ShowHomeButton();
    void SetGemsShown(bool active);
    /// A panel other than the round's HUD is on top: the picture takes no touches.
    bool TouchDisabled() const;

    void SaveImage();
    void CompleteSaveImage();
    /// Puts the picture into the gallery and answers `callback_function_name` with "true" or "false".
    void SaveToCameraRoll(const std::vector<uint8_t>& png, const std::string& callback_function_name);
    void OnSaveImageComplete(const std::string& success);
    void OnBackPressed() override;
    void RefreshUnlockStates();
    void OnPurchaseSuccess(const std::string& itemId) override;
    engine::Routine StartGameWithDelay(float delay);

    void OnAppPause(bool pause) override;
    void LateUpdate() override;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    /// The side lists' letters, drawn ahead over the first frames so that no list's first opening waits for them.
    void WarmListLetters();
    void SetScrollContent(engine::Object* content);
    void ShowDialog(const std::string& term, std::function<void()> onTick);
    void HideLists();

    States state_ = States::ScenePicking;
    bool takingPicture_ = false;
    bool waitingForPermission_ = false;
    bool holdsSavedDialogCount_ = false;  // the saved dialog keeps the stickers still
    bool otherPanelOnTop_ = false;        // as the last frame ended
    bool listening_ = false;
};

}  // namespace knickets::stationery_shop
