/*
 * Runs the sticker editor as a set of menus, of which one is shown at a time, and saves the
 * finished picture to the gallery. Each Show method hides the lists, turns on its own and records
 * a state, which OnBackPressed later reads to choose where to go. Saving runs from SaveImage
 * through a delayed capture to SaveToCameraRoll and ends in OnSaveImageComplete, whether it worked
 * or not. The takingPicture_ flag spans that whole path and blocks both a second capture and the
 * back button.
 */
#include "minigames/puzzle/sticker_editor/stationery_shop_controller.hpp"

#include <fmt/format.h>

#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device_facts.hpp"
#include "engine/device/gallery.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_image.hpp"

#include "engine/scene/scene_manager.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/capture/camera_flash.hpp"
#include "framework/capture/screen_capture_camera.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/panels/ui_close_on_android_back.hpp"
#include "framework/permissions/permission_manager.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "framework/round/in_game_hud_panel.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/puzzle/sticker_editor/editor_dialog.hpp"
#include "minigames/puzzle/sticker_editor/effect_list.hpp"
#include "minigames/puzzle/sticker_editor/generic_list_button.hpp"
#include "minigames/puzzle/sticker_editor/list_fill.hpp"
#include "minigames/puzzle/sticker_editor/list_text_warm.hpp"
#include "minigames/puzzle/sticker_editor/sticker_list_items.hpp"
#include "minigames/puzzle/sticker_editor/sticker_list_populators.hpp"
#include "minigames/puzzle/sticker_editor/sticker_picker.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets::stationery_shop {

using namespace engine;

namespace {
// An unset reference is passed over, so callers can name each part without checking it first.
void SetShown(const Ref<Object>& object, bool shown) {
    if (Object* o = object.Get()) o->SetActive(shown);
}

/// The local time as a file stamp, "yyyyMMddHHmmss": on the 24-hour clock, so the day's two 1 o'clocks differ.
std::string PictureStamp() {
    // The clock is read once so that all fields belong to the same moment. Zero padding keeps the
    // stamp at 14 digits: 9:05:07 in the morning ends it with 090507.
    const DateTime now = DateTime::Now();
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                       now.Second());
}
}  // namespace

// Gives null while the current game controller is of another type, so callers must check the
// result.
StationeryShopController* StationeryShopController::Instance() {
    return dynamic_cast<StationeryShopController*>(GameController::Instance());
}

bool StationeryShopController::CanSaveToCameraRoll() {
    return PermissionManager::HasPermission(PermissionManager::WRITE_EXTERNAL_STORAGE);
}

bool StationeryShopController::HasRequestedCameraRollAccess() {
    return PermissionManager::HasRequestedPermission(PermissionManager::WRITE_EXTERNAL_STORAGE);
}

// The callback runs only if the permission is already held when the request returns. An answer
// that comes later is not reported here; SaveImage passes no callback and relies on OnAppPause to
// try again.
void StationeryShopController::RequestPermission(const std::function<void()>& onSuccessCallBack) {
    PermissionManager::RequestPermission(PermissionManager::WRITE_EXTERNAL_STORAGE);
    if (onSuccessCallBack && CanSaveToCameraRoll()) onSuccessCallBack();
}

// Any platform other than Android gets the iOS wording.
std::string StationeryShopController::PermissionRequestTerm() {
    return DeviceFacts::Get().platform == "Android" ? "StationeryShop/Permissions/CameraRollRequestAndroid"
                                                    : "StationeryShop/Permissions/CameraRollRequestIOS";
}

// Static so that a list item's lock can call it without holding the editor; with no editor running
// it does nothing.
void StationeryShopController::SetActiveGems(bool active) {
    if (StationeryShopController* editor = Instance()) editor->SetGemsShown(active);
}

void StationeryShopController::SetGemsShown(bool active) {
    SetShown(gemObject, active);
}

// The picture menu is up at once, while the round itself starts only after InitialDelay.
void StationeryShopController::Initialize() {
    WarmListLetters();
    ShowScenePickingMenu();
    StartRoutine(StartGameWithDelay(InitialDelay));
}

// The steps are collected from the team, emote and figure lists first, because the count is read
// once when the fill starts. The step lambda shares ownership of warmUp, which keeps the steps
// alive after this method returns and the routine goes on over later frames.
void StationeryShopController::WarmListLetters() {
    auto warmUp = std::make_shared<LetterWarmUp>();
    if (Object* teams = teamButtons.Get())
        if (auto* populator = teams->Get<StationeryShopTeamPopulator>()) populator->WarmTexts(*warmUp);
    if (Object* packs = emoteButtons.Get())
        if (auto* populator = packs->Get<StationeryShopEmotePopulator>()) populator->WarmTexts(*warmUp);
    if (StationeryShopGenericStickerListManager* stickers = genericStickerList.Get())
        if (StationeryShopKnicketManager* figures = stickers->knicketPopulator.Get()) figures->WarmTexts(*warmUp);
    // While the child picks a picture: a little a frame, well inside what a frame has to spare.
    StartRoutine(FillOverFrames(
        warmUp->Steps(), [warmUp](size_t i) { warmUp->RunStep(i); }, {}, LETTER_WARM_UP_FRAME_SECONDS));
}

void StationeryShopController::Deinitialize() {
    // The editor can be left before StartGameWithDelay has registered it, so listening_ tells
    // whether there is a registration to undo.
    if (listening_) QFIAPManager::UnregisterListener(static_cast<IPurchaseListener*>(this));
    listening_ = false;
    if (MasterController* master = MasterController::Instance()) master->CompleteGameWithoutScore(game);
}

Routine StationeryShopController::StartGameWithDelay(float delay) {
    co_await wait::Seconds{delay};
    QFIAPManager::RegisterListener(static_cast<IPurchaseListener*>(this));
    listening_ = true;
    if (MasterController* master = MasterController::Instance()) master->StartGame(game);
}

// Puts a new list into the one shared scroll view. Position 1 is the top, and stopping the
// movement keeps a fling in the last list from carrying on in this one.
void StationeryShopController::SetScrollContent(Object* content) {
    ScrollRect* scroll = scrollView.Get();
    if (!scroll || !content) return;
    if (auto* rect = content->Get<RectTransform>()) scroll->SetContent(*rect);
    scroll->SetVerticalNormalizedPosition(1);
    scroll->StopMovement();
}

// Clears the side panel, main menu buttons and list title included. A Show method must therefore
// call this before it turns on its own part, or that part would be hidden again.
void StationeryShopController::HideLists() {
    SetShown(teamButtons, false);
    SetShown(emoteButtons, false);
    SetShown(mainMenuButtons, false);
    SetShown(backgroundList, false);
    if (effectList) effectList->Host().SetActive(false);
    if (genericStickerList) genericStickerList->Host().SetActive(false);
    SetShown(listTitle, false);
}

void StationeryShopController::ShowBackButton() {
    SetShown(backButton, true);
    SetShown(homeButton, false);
}

void StationeryShopController::ShowHomeButton() {
    SetShown(homeButton, true);
    SetShown(backButton, false);
}

// The scroll view's parent is switched off as well, which takes the whole side panel away until
// ShowMainMenu turns it on again.
void StationeryShopController::ShowScenePickingMenu() {
    state_ = States::ScenePicking;
    ShowBackButton();
    SetShown(backgroundPicker, true);
    SetShown(stickerParent, false);
    SetShown(comicSceneView, false);
    SetShown(editingButtons, false);
    HideLists();
    if (scrollView) scrollView->Host().Parent()->SetActive(false);
}

void StationeryShopController::ShowMainMenu() {
    state_ = States::MainMenu;
    ShowHomeButton();
    // Every button is enabled again on each visit, and the glow on the team button is put out.
    if (mainMenuButtons)
        for (DelegateListButton* button : mainMenuButtons->GetAllInChildren<DelegateListButton>()) {
            button->SetEnabled(true);
            if (button->Host().name == MAIN_TEAM_BUTTON)
                if (Object* glow = button->Host().Find(GLOW)) glow->SetActive(false);
        }
    HideLists();
    SetShown(stickerParent, true);
    // This has to follow HideLists, which has just switched the same buttons off.
    SetShown(mainMenuButtons, true);
    SetShown(comicSceneView, true);
    SetShown(editingButtons, true);
    if (scrollView) scrollView->Host().Parent()->SetActive(true);
    SetShown(backgroundPicker, false);
    SetScrollContent(mainMenuButtons.Get());
}

void StationeryShopController::ShowBackgroundPicker() {
    HideLists();
    SetShown(backgroundList, true);
    SetScrollContent(backgroundList.Get());
    // Back from this state falls to the default case in OnBackPressed and returns to the main
    // menu.
    state_ = States::BackgroundPicking;
    ShowBackButton();
}

void StationeryShopController::ShowKnicketTeamPicker() {
    HideLists();
    SetShown(teamButtons, true);
    SetScrollContent(teamButtons.Get());
    state_ = States::TeamPicking;
    ShowBackButton();
}

void StationeryShopController::ShowKnicketEmotePicker() {
    HideLists();
    SetShown(emoteButtons, true);
    SetScrollContent(emoteButtons.Get());
    state_ = States::EmotePicking;
    ShowBackButton();
}

// The list object is shared with the emotes; the fill call decides what it holds. The state is set
// even when the list is missing, so back still leads to the team picker.
void StationeryShopController::ShowKnicketsForTeam(const std::string& team) {
    HideLists();
    if (genericStickerList) {
        genericStickerList->Host().SetActive(true);
        SetShown(listTitle, true);
        SetScrollContent(&genericStickerList->Host());
        genericStickerList->FillListForTeam(team);
    }
    state_ = States::KnicketPickingTeam;
    ShowBackButton();
}

void StationeryShopController::ShowKnicksetsForRarity(const std::string&) {
    HideLists();
    state_ = States::KnicketPickingRarity;
    ShowBackButton();
}

// Uses the same list object as the figures, filled by emote type; its own state makes back return
// to the emote picker rather than the team picker.
void StationeryShopController::ShowEmotesForType(const std::string& type) {
    HideLists();
    if (genericStickerList) {
        genericStickerList->Host().SetActive(true);
        SetShown(listTitle, true);
        SetScrollContent(&genericStickerList->Host());
        genericStickerList->FillListForEmotes(type);
    }
    state_ = States::EmotePickingType;
    ShowBackButton();
}

void StationeryShopController::ShowEffectsList() {
    HideLists();
    if (effectList) {
        effectList->Host().SetActive(true);
        SetScrollContent(&effectList->Host());
    }
    state_ = States::EffectPicking;
    ShowBackButton();
}

void StationeryShopController::PickBackground(SpriteRef texture) {
    if (UiImage* shown = background.Get()) shown->SetSprite(std::move(texture));
}

void StationeryShopController::PickBackground(int index) {
    // With 5 backgrounds only 0 to 4 pass; any other index leaves both the picture and the current
    // menu as they are.
    if (index < 0 || index >= static_cast<int>(backgrounds.size())) return;
    SpriteRef picture = Sprites::Find(backgrounds[index]);
    if (!picture) Log::Error("No background " + backgrounds[index]);
    PickBackground(std::move(picture));
    ShowMainMenu();
}

// The game's own HUD on top does not count, nor does having no active panel. Any other panel on
// top does.
bool StationeryShopController::TouchDisabled() const {
    PanelManager* panels = PanelManager::Instance();
    const Panel* top = panels ? panels->GetActivePanel() : nullptr;
    return top && top != static_cast<const Panel*>(gameHUD.Get());
}

void StationeryShopController::LateUpdate() {
    GameController::LateUpdate();
    // Keeps what was on top at the end of this frame's updates. A panel that closes on a back
    // press thus still counts as on top when OnBackPressed reads the flag before the next
    // LateUpdate.
    otherPanelOnTop_ = TouchDisabled();
}

void StationeryShopController::ShowDialog(const std::string& term, std::function<void()> onTick) {
    ShowEditorDialog(*this, term, std::move(onTick));
}

void StationeryShopController::SaveImage() {
    if (QuestController* quests = QuestController::Instance())
        quests->AddProgress(ObjectiveType::StationeryShop_SavePicture, Scenes::StationeryShop, 1);
    if (takingPicture_) return;
    // There are three ways on: with access the capture is scheduled, after an earlier request that
    // left no access only an information dialog appears, and otherwise the player is asked.
    if (CanSaveToCameraRoll()) {
        takingPicture_ = true;
        // The callback holds a Ref because the editor may be gone before the delay is over.
        Invoke(CAPTURE_DELAY, [self = Ref<StationeryShopController>(this)] {
            if (self) self->CompleteSaveImage();
        });
        return;
    }
    if (HasRequestedCameraRollAccess()) {
        ShowDialog("StationeryShop/Permissions/CameraRollInformation", {});
        return;
    }
    ShowDialog(PermissionRequestTerm(), [self = Ref<StationeryShopController>(this)] {
        if (!self) return;
        // Set before the request, so that an app pause and return caused by the system's question
        // already finds it.
        self->waitingForPermission_ = true;
        RequestPermission(nullptr);
    });
}

void StationeryShopController::CompleteSaveImage() {
    // The selection is cleared before the capture, so no sticker is still selected when the
    // picture is taken.
    if (StickerPicker* picker = StickerPicker::Instance()) picker->ClearSelectedSticker();
    std::vector<uint8_t> png;
    // Without a capture camera png stays empty, and the save then ends as a failed one.
    if (ScreenCaptureCamera* capture = screenCaptureCamera.Get()) png = capture->CaptureContent().EncodePng(false);
    SaveToCameraRoll(png, "OnSaveImageComplete");
}

// Success and failure both end in OnSaveImageComplete, called directly; callback_function_name is
// only written to the log.
void StationeryShopController::SaveToCameraRoll(const std::vector<uint8_t>& png,
                                                const std::string& callback_function_name) {
    // Encoding, writing and the gallery's answer are one step: any failure there is reported as one.
    bool saved = false;
    // This text stands when png is empty, because then nothing below replaces it.
    std::string error = "the picture could not be made";
    try {
        const std::string stamp = PictureStamp();
        Log::Info("Saving with date " + stamp);
        // The gallery numbers a second picture of the same second rather than replacing the first.
        if (!png.empty()) {
            if (const auto path = Gallery::SavePng(png, SAVED_PREFIX + stamp, &error)) {
                Log::Info("Saving " + *path);
                saved = true;
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (saved) {
        Log::Info("Saving complete calling " + callback_function_name);
        OnSaveImageComplete("true");
        return;
    }
    OnSaveImageComplete("false");
    Log::Error("Error while saving " + error);
}

// Only the exact text "true" means success. Both paths reset takingPicture_; if it stayed set,
// later saves and back presses would be ignored.
void StationeryShopController::OnSaveImageComplete(const std::string& success) {
    if (success != "true") {
        takingPicture_ = false;
        // The picture stays as it is, so the child can try again.
        ShowDialog("StationeryShop/PictureNotSaved", {});
        return;
    }
    if (CameraFlash* flash = cameraFlash.Get()) flash->PlayFlash();
    if (cameraShutterSFX) QFAudioManager::Play(cameraShutterSFX);
    if (StickerPicker* picker = StickerPicker::Instance()) {
        picker->ClearSelectedSticker();
        // One count for the saved dialog however many saves it answers: its one tick gives it back.
        if (!holdsSavedDialogCount_) {
            // DisableTouches here is paired with EnableTouches in the dialog's tick. If two saves
            // finish before the first tick, the second finds the flag set and adds nothing; the
            // first tick then gives the count back, and a second tick finds the flag cleared and
            // does nothing.
            picker->DisableTouches();
            holdsSavedDialogCount_ = true;
        }
    }
    Invoke(SAVED_DIALOG_DELAY, [self = Ref<StationeryShopController>(this)] {
        if (!self) return;
        self->ShowDialog("StationeryShop/PictureSaved", [self] {
            if (!self || !self->holdsSavedDialogCount_) return;
            self->holdsSavedDialogCount_ = false;
            if (StickerPicker* picker = StickerPicker::Instance()) picker->EnableTouches();
        });
    });
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnGameComplete);
    // Closes the round for this picture and opens a new one at once, so the child can go on
    // editing and save again.
    if (MasterController* master = MasterController::Instance()) {
        master->CompleteGameWithoutScore(Scenes::StationeryShop);
        master->StartGame(Scenes::StationeryShop);
    }
    takingPicture_ = false;
}

void StationeryShopController::OnBackPressed() {
    // A dialog or the store on top heard this press already: it closes, and the picture stays.
    if (otherPanelOnTop_ || takingPicture_) return;
    if (FindObjectOfType<UI_Close_On_Android_Back>()) return;
    // Back goes up one level: a team's figures to the teams, an emote type to the emote types,
    // other lists to the main menu. The main menu and the first picture choice leave for the
    // street.
    switch (state_) {
        case States::ScenePicking:
        case States::MainMenu:
            if (MasterController* master = MasterController::Instance()) master->ReturnToStreet(master->currentGame);
            break;
        case States::KnicketPickingTeam:
            ShowKnicketTeamPicker();
            break;
        case States::EmotePickingType:
            ShowKnicketEmotePicker();
            break;
        default:
            ShowMainMenu();
            break;
    }
}

void StationeryShopController::OnAppPause(bool pause) {
    // Going away changes nothing here; coming back from the system's question tries the save again.
    if (pause || !waitingForPermission_) return;
    Log::Info("Returing from permission screen");
    // Cleared before the retry, so one request leads to one retry. If access was granted,
    // SaveImage captures the picture; if not, it shows a dialog, and a later return to the app
    // does not start another save by itself.
    waitingForPermission_ = false;
    SaveImage();
}

// Covers the entries of both the shared sticker list and the effect list; a list that is not set
// becomes an empty reference and is skipped.
void StationeryShopController::RefreshUnlockStates() {
    for (const Ref<Object>& list : {genericStickerList ? genericStickerList->Self() : Ref<Object>(),
                                    effectList ? effectList->Self() : Ref<Object>()})
        if (Object* root = list.Get())
            for (KnicketListItem* item : root->GetAllInChildren<KnicketListItem>(true)) item->RefreshUnlockState();
}

// The bought product's name is not used. Entries are refreshed only in the three states that show
// the effect list or the shared sticker list.
void StationeryShopController::OnPurchaseSuccess(const std::string&) {
    if (state_ == States::EffectPicking || state_ == States::KnicketPickingTeam || state_ == States::EmotePickingType)
        RefreshUnlockStates();
}

}  // namespace knickets::stationery_shop
