/*
 * Fills the side list's figure and emote items and decides what a drag or a spawn request does.
 * Both kinds ask their lock first: a locked item opens a way to buy and stops there, an open one
 * goes on to the base class's drag or to the StickerPicker, which puts the sticker on the page. A
 * figure's lock follows the player's collection, an emote's the key and flag it is given. Without
 * a lock, a figure counts as locked and an emote as open.
 */
#include "minigames/puzzle/sticker_editor/sticker_list_items.hpp"

#include <fmt/format.h>

#include "economy/collection/knicket_manager.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/store/iap_panel.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/aspect_ratio_fitter.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/puzzle/sticker_editor/list_item_lock.hpp"
#include "minigames/puzzle/sticker_editor/sticker_image_manager.hpp"
#include "minigames/puzzle/sticker_editor/sticker_picker.hpp"

namespace knickets::stationery_shop {

using namespace engine;

namespace {
// Filled with the pack's id, then the sticker's: "animals" and "cat" give
// "StationeryShop_Bought_animals_cat".
constexpr const char* BOUGHT_KEY = "StationeryShop_Bought_{0}_{1}";

/// Where a sticker goes when it is not dropped at a point: the item's own place.
Vec3 SpawnPoint(const Object& item, const Vec3* at) {
    return at ? *at : item.transform.Position();
}

/// The icon that follows the finger: the item's picture, and nothing that stops the drop below it.
Object& IconFor(const TemplateBuilder& prefab, SpriteRef picture, bool nativeSize) {
    Object& icon = Instantiate(prefab, nullptr, "DraggedIcon");
    if (auto* image = icon.GetInChildren<UiImage>(true)) {
        image->SetSprite(picture);
        image->raycastTarget = false;
        // Emotes ask for the picture's own size; figures keep the template's box. Without a
        // picture there is no size to read, so the box stays then too.
        if (nativeSize && picture) image->Rect().sizeDelta = image->NativeSize();
    }
    return icon;
}
}  // namespace

bool KnicketListItem::IsUnlocked() const {
    return lockState && lockState->IsUnlocked();
}

void KnicketListItem::SetKnicketItem(const Knicket& knicket) {
    knicket_ = knicket;
    Host().name = knicket.Name;
    if (Text* name = knicketNameText.Get()) {
        name->SetText(knicket.Name);
        name->color = knicket.GetRarityColor();
    }
    if (StickerImageManager* pictures = StickerImageManager::Instance())
        pictures->ApplyKnicketListImage(knicket.DiscoveredImagePath(Knicket::ImageSize::Small), *this);
    // Reads knicket_, so it must follow the assignment above, and it must come before the
    // IsUnlocked test below. That test turns touch off for a locked figure while HasGameBeenPlayed
    // is false for the shop, so such an item does not lead to the store.
    RefreshUnlockState();
    const PlayerController* player = PlayerController::Instance();
    if (!IsUnlocked() && player && !player->HasGameBeenPlayed(Scenes::StationeryShop)) allowTouch = false;
}

void KnicketListItem::RefreshUnlockState() {
    MasterController* master = MasterController::Instance();
    const bool owned = master && master->GetKnicketManager().GetUnlockCountForKnicket(knicket_) > 0;
    // No key is passed, unlike for emotes: owning at least one decides. Without a master
    // controller the figure counts as not owned.
    if (lockState) lockState->SetState(std::nullopt, owned);
}

void KnicketListItem::ShowIAPPanel() {
    IAPPanel::Open<IAPBlindBoxSubPanel>();
}

void KnicketListItem::BeginDrag(PointerEvent& e) {
    if (!IsUnlocked()) {
        ShowIAPPanel();
        // Clearing the dragged object calls the drag off; the drop target ignores an event without
        // one.
        e.pointerDrag = nullptr;
        return;
    }
    GenericListItem::BeginDrag(e);
}

void KnicketListItem::SpawnSticker(bool atDefaultLocation, const Vec3* atSpecificLocation) {
    if (!IsUnlocked()) {
        ShowIAPPanel();
        return;
    }
    StickerPicker* picker = StickerPicker::Instance();
    if (!picker) return;
    // The page gets the large picture, while the list shows the small one. At the default location
    // the picker chooses the place; otherwise it is the drop point or, with none given, the item's
    // own position.
    const std::string path = knicket_.DiscoveredImagePath(Knicket::ImageSize::Large);
    if (atDefaultLocation)
        picker->SpawnKnicketSticker(path, &knicket_);
    else
        picker->SpawnKnicketSticker(path, SpawnPoint(Host(), atSpecificLocation), &knicket_);
}

Object& KnicketListItem::SpawnIcon() {
    return IconFor(draggedImagePrefab, Texture(), false);
}

void EmoteListItem::SetEmoteItem(const StickerCollection& collection, const StickerDef& sticker, bool isUnlocked,
                                 bool setNativeSize) {
    Host().name = sticker.id;
    if (StickerImageManager* pictures = StickerImageManager::Instance())
        pictures->ApplyEmoteListImage(sticker.GetPath(collection), *this);
    if (UiImage* picture = image.Get(); picture && picture->sprite) {
        // Native size wins over the fitter. A 300 by 100 sprite gives the fitter a ratio of 3, and
        // a height of zero falls back to 1 to avoid dividing by it.
        if (setNativeSize) {
            picture->SetNativeSize();
        } else if (auto* fitter = picture->Host().Get<AspectRatioFitter>()) {
            const Vec2 size = picture->sprite->size;
            fitter->aspectRatio = size.y > 0 ? size.x / size.y : 1;
            fitter->aspectMode = AspectRatioFitter::Mode::FitInParent;
        }
    }
    // fmt::runtime puts off the format check, so a placeholder beyond the two arguments would
    // throw when an item is filled, not fail to compile.
    if (lockState) lockState->SetState(fmt::format(fmt::runtime(BOUGHT_KEY), collection.id, sticker.id), isUnlocked);
}

void EmoteListItem::BeginDrag(PointerEvent& e) {
    if (lockState && !lockState->IsUnlocked()) {
        lockState->ShowPurchasePrompt();
        // As for figures, the event must lose its dragged object, or the drag would go on behind
        // the prompt.
        e.pointerDrag = nullptr;
        return;
    }
    GenericListItem::BeginDrag(e);
}

void EmoteListItem::SpawnSticker(bool atDefaultLocation, const Vec3* atSpecificLocation) {
    if (lockState && !lockState->IsUnlocked()) {
        lockState->ShowPurchasePrompt();
        return;
    }
    StickerPicker* picker = StickerPicker::Instance();
    if (!picker) return;
    if (atDefaultLocation)
        picker->SpawnGenericSticker(Texture());
    else
        picker->SpawnGenericSticker(Texture(), SpawnPoint(Host(), atSpecificLocation));
}

Object& EmoteListItem::SpawnIcon() {
    return IconFor(draggedImagePrefab, Texture(), true);
}

}  // namespace knickets::stationery_shop
