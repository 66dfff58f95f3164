/*
 * Fills the sticker editor's lists of backgrounds and turns a tap into the editor's new
 * background. BeginFill sets up the list and picks what may be shown, and AddBackground then makes
 * the items, in one go or over frames. A tapped item starts a load that ApplyWhenLoaded looks at
 * until the picture can go to Apply. Gallery pictures come in through the picker's onImageLoaded
 * instead. Both routes share one choice number, so a later choice overrides one still on its way.
 */
#include "minigames/puzzle/sticker_editor/background_lists.hpp"

#include <memory>

#include "economy/profile/player_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/permissions/camera_roll_picker.hpp"
#include "minigames/puzzle/sticker_editor/editor_dialog.hpp"
#include "minigames/puzzle/sticker_editor/list_fill.hpp"
#include "minigames/puzzle/sticker_editor/stationery_shop_controller.hpp"

namespace knickets::stationery_shop {

using namespace engine;

namespace {
/// Shows the picture on the item's image and chooses it when tapped.
void WireBackgroundItem(Object& item, const SpriteRef& picture, std::function<void()> choose) {
    // Without a picture the item keeps the image it was made with, but its button is still wired.
    if (auto* image = item.GetInChildren<UiImage>(true); image && picture) {
        // The item's first image is its frame; the picture sits on the one below it.
        std::vector<UiImage*> images = item.GetAllInChildren<UiImage>(true);
        UiImage* shown = images.size() > 1 ? images[1] : image;
        shown->SetSprite(picture);
    }
    if (auto* button = item.GetInChildren<BetterButton>(true)) button->OnClickHandler().Add(std::move(choose));
}
}  // namespace

Object& BackgroundListBase::ListParent() const {
    return backgroundList ? *backgroundList : Host();
}

std::vector<BackgroundDef> BackgroundListBase::BeginFill() {
    Object& list = ListParent();
    // Counts down so that the indexes still to visit stay right even if a destroyed child leaves
    // the list at once.
    if (ClearsBeforeFilling())
        for (int i = list.ChildCount() - 1; i >= 0; --i) Destroy(list.Child(i));
    // Forgotten here so that the next gallery picture makes a fresh item instead of reusing one
    // from before this fill.
    cameraRollPickerListItemInstance_ = nullptr;
    if (cameraRollPickerListItem) {
        Object& gallery = Instantiate(cameraRollPickerListItem, &list, "CameraRoll");
        gallery.name = "CameraRoll";
        gallery.SetAsFirstSibling();
        if (auto* button = gallery.GetInChildren<BetterButton>(true))
            button->OnClickHandler().Add([self = Ref<BackgroundListBase>(this)] {
                if (self) self->OpenCameraRoll();
            });
    }
    const PlayerController* player = PlayerController::Instance();
    std::vector<BackgroundDef> shown;
    for (const BackgroundDef& def : backgroundDefinitions.backgrounds) {
        if (def.imageName.empty()) continue;
        // An empty unlockID means free for everyone. With no player at hand, backgrounds that need
        // unlocking stay hidden.
        if (!def.unlockID.empty() && (!player || !player->HasUnlockedBackground(def.unlockID))) continue;
        shown.push_back(def);
    }
    return shown;
}

void BackgroundListBase::AddBackground(const BackgroundDef& def) {
    Object& item = Instantiate(backgroundListItem, &ListParent(), def.id);
    item.name = def.id;
    SpriteRef thumbnail = Sprites::Find(def.ThumbnailPath());
    if (!thumbnail) Log::Error("No background " + def.ThumbnailPath());
    WireBackgroundItem(item, thumbnail, [self = Ref<BackgroundListBase>(this), path = def.Path()] {
        if (self) self->ChooseBackground(path);
    });
    if (auto* manager = dynamic_cast<StationeryShopBackgroundsManager*>(this)) manager->backGrounds.emplace_back(&item);
}

// Makes every earlier choice stale: if choice 3 is still waiting and a tap makes it 4, the call
// carrying 3 fails its IsLatestChoice check and ends without applying anything.
int BackgroundListBase::NewChoice() {
    loader_.Drop();
    return ++choice_;
}

void BackgroundListBase::ChooseBackground(const std::string& path) {
    const int choice = NewChoice();
    loader_.Load(path);
    // The delay counts from the tap, not from the end of the load. With a delay of 0.5 s, a
    // picture ready after 0.2 s waits until 0.5 s, and one ready after 0.8 s is applied then.
    ApplyWhenLoaded(choice, Time::NowPrecise() + ChoiceDelay());
}

// Checked every frame from the tap: each look sends the next rows of the picture.
void BackgroundListBase::ApplyWhenLoaded(int choice, double dueAt) {
    if (!IsLatestChoice(choice)) return;
    if (SpriteRef picture = loader_.Ready()) {
        // The small margin keeps rounding in the clock from costing one more look when the time is
        // just due.
        if (Time::NowPrecise() + 1e-6 >= dueAt) {
            loader_.Drop();
            Apply(std::move(picture));
            return;
        }
    } else if (!loader_.Pending()) {
        return;  // no such picture (logged): the old one stays
    }
    // A delayed call rather than a routine: it goes on while the list is hidden, as the choice does.
    Invoke(0, [self = Ref<BackgroundListBase>(this), choice, dueAt] {
        if (self) self->ApplyWhenLoaded(choice, dueAt);
    });
}

void BackgroundListBase::FillList() {
    for (const BackgroundDef& def : BeginFill()) AddBackground(def);
}

engine::RoutineHandle BackgroundListBase::FillListOverFrames(std::function<void()> done) {
    // BeginFill runs at once, before the first frame of the fill. The definitions are shared with
    // the callback because they must outlive this call.
    auto shown = std::make_shared<std::vector<BackgroundDef>>(BeginFill());
    const Ref<BackgroundListBase> self = this;
    return StartRoutine(FillOverFrames(
        shown->size(),
        [self, shown](size_t i) {
            if (self) self->AddBackground((*shown)[i]);
        },
        std::move(done)));
}

void BackgroundListBase::ListenToPicker() {
    if (cameraRollPicker) cameraRollPicker->onImageLoaded.Add(*this, &BackgroundListBase::ShowCameraRollBackground);
}

void BackgroundListBase::ShowCameraRollBackground() {
    if (!cameraRollPicker || !cameraRollPicker->loadedImage) return;
    const SpriteRef picture = Sprites::FromTexture(cameraRollPicker->loadedImage);
    Object& list = ListParent();
    Object* item = cameraRollPickerListItemInstance_.Get();
    if (!item) {
        item = &Instantiate(backgroundListItem, &list, "CameraRollBackground");
        item->name = "CameraRollBackground";
        cameraRollPickerListItemInstance_ = item;
    }
    // Right behind the camera roll entry, which BeginFill puts first when there is one.
    item->SetSiblingIndex(1);
    WireBackgroundItem(*item, picture, [self = Ref<BackgroundListBase>(this), picture] {
        if (self) self->Choose(picture);
    });
    OnGalleryPicture(picture);
}

// With access the picker opens. If access was asked for before and is still missing, only an
// explanation is shown. Otherwise a dialog comes first, and its callback makes the request.
void BackgroundListBase::OpenCameraRoll() {
    if (StationeryShopController::CanSaveToCameraRoll()) {
        if (cameraRollPicker) cameraRollPicker->ShowCameraRollPicker();
        return;
    }
    if (StationeryShopController::HasRequestedCameraRollAccess()) {
        ShowEditorDialog(*this, "StationeryShop/Permissions/BackgroundInformation", {});
        return;
    }
    ShowEditorDialog(*this, StationeryShopController::PermissionRequestTerm(), [self = Ref<BackgroundListBase>(this)] {
        if (!self) return;
        // Set before the request, so that OnAppPause knows the next return to the app may carry
        // the answer.
        self->waitingForPermission_ = true;
        StationeryShopController::RequestPermission(nullptr);
    });
}

void BackgroundListBase::OnAppPause(bool paused) {
    if (paused || !waitingForPermission_) return;
    BeforeAsking();
    // Cleared before trying again, so that one request leads to one retry and later returns to the
    // app do nothing here.
    waitingForPermission_ = false;
    OpenCameraRoll();
}

void StationeryShopBackgroundsManager::Start() {
    FillList();
    // Asked after the fill, because BeginFill would forget an item already made for the remembered
    // photo.
    if (cameraRollPicker) cameraRollPicker->CheckForPreviousImage();
    // Still false during the call above, so a photo delivered within it is only listed. One that
    // arrives later is held back by LastWasPicked.
    loadCameraRollBackgroundImmediately_ = true;
}

void StationeryShopBackgroundsManager::SetBackground(SpriteRef texture) {
    if (StationeryShopController* editor = StationeryShopController::Instance()) {
        editor->PickBackground(std::move(texture));
        editor->ShowMainMenu();
    }
}

void StationeryShopBackgroundsManager::OnGalleryPicture(SpriteRef picture) {
    // The photo remembered from an earlier visit arrives a little after the start: it is only listed.
    if (loadCameraRollBackgroundImmediately_ && cameraRollPicker && cameraRollPicker->LastWasPicked()) {
        // Cancels a listed background that is still loading, which would otherwise replace the
        // photo once it was ready.
        NewChoice();
        SetBackground(std::move(picture));
    }
}

void StationeryShopBackgroundsManager::BeforeAsking() {
    Log::Info("Returing from permission screen");
}

void StationeryShopBackgroundsPopulator::Wake() {
    if (!cameraRollPicker) {
        cameraRollPicker = &Host().Add<CameraRollPicker>();
        // Must follow the creation of the picker, since ListenToPicker does nothing without one.
        ListenToPicker();
    }
}

void StationeryShopBackgroundsPopulator::OnEnable() {
    if (filled_) return;
    // Each background is a large picture to load: they arrive over a few frames. A fill cut off by hiding
    // the list starts again the next time it shows.
    fill_.Stop();
    fill_ = FillListOverFrames([self = Ref<StationeryShopBackgroundsPopulator>(this)] {
        // Set only when the last item is in, so a fill that was cut short does not count as done.
        if (self) self->filled_ = true;
    });
    if (cameraRollPicker) cameraRollPicker->CheckForPreviousImage();
}

void StationeryShopBackgroundsPopulator::OnBackgroundClick(SpriteRef background) {
    // A background of ours tapped before, and still on its way, gives way to this one.
    const int choice = NewChoice();
    // The number is taken at the tap and checked after delayTime, so of several quick taps only
    // the last one is applied.
    Invoke(delayTime, [self = Ref<StationeryShopBackgroundsPopulator>(this), background, choice] {
        if (self && self->IsLatestChoice(choice)) self->Apply(background);
    });
}

// Unlike SetBackground, this leaves the editor's menu as it is.
void StationeryShopBackgroundsPopulator::Apply(SpriteRef picture) {
    if (StationeryShopController* editor = StationeryShopController::Instance())
        editor->PickBackground(std::move(picture));
}

}  // namespace knickets::stationery_shop
