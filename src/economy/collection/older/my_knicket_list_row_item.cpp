/*
 * Shows one figure's texts at once and its picture after a short delay, and lets the picture go
 * when the item is hidden, disabled or destroyed. ShowKnicket restarts the load on each call, so
 * it also serves as the refresh after the owned count changes. SetKnicket only stores the figure
 * and its views, so it has to come before ShowKnicket.
 */
#include "economy/collection/older/my_knicket_list_row_item.hpp"

#include "economy/collection/knicket_manager.hpp"
#include "economy/collection/older/ui_buy_knicket.hpp"
#include "economy/collection/older/ui_view_knicket.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/localization/localization.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {

// Without a master controller the answer is 0, so the figure is treated as not owned.
int ListItemCopies(const Knicket& k) {
    MasterController* master = MasterController::Instance();
    return master ? master->GetKnicketManager().GetUnlockCountForKnicket(k) : 0;
}

}  // namespace

void MyKnicketListRowItem::Wake() {
    // Keeps the count's resting height, from which ShowKnicket works out each later position.
    if (count) countStartY = count->Host().transform.LocalPosition().y;
}

void MyKnicketListRowItem::SetKnicket(const Knicket& k, UI_View_Knicket* view, UI_Buy_Knicket* buyView) {
    knicket = k;
    knicketView = view ? engine::Ref<UI_View_Knicket>(*view) : engine::Ref<UI_View_Knicket>();
    buyKnicketView = buyView ? engine::Ref<UI_Buy_Knicket>(*buyView) : engine::Ref<UI_Buy_Knicket>();
}

void MyKnicketListRowItem::ShowKnicket() {
    onScreen = true;
    for (engine::Component* part :
         {static_cast<engine::Component*>(image.Get()), static_cast<engine::Component*>(title.Get()),
          static_cast<engine::Component*>(count.Get())})
        if (part) part->SetEnabled(true);
    loading_.Stop();
    loading_ = StartRoutine(LoadPicture());
    const engine::Color colour = knicket.GetRarityColor();
    if (title) title->color = colour;
    if (count) {
        count->color = colour;
        const int copies = ListItemCopies(knicket);
        count->SetText(copies > 0 ? "x" + std::to_string(copies) : "");
    }
    if (title && count && !title->text.empty()) {
        engine::Vec3 at = count->Host().transform.LocalPosition();
        // Set from countStartY rather than from the present height, so repeated calls do not add
        // up: with a start of -40, a one-line title puts the count at 10 each time and a longer
        // one at -40.
        at.y = title->LineCount() == 1 ? countStartY + ONE_LINE_COUNT_RISE : countStartY;
        count->Host().transform.SetLocalPosition(at);
    }
    // A figure's name is found by its id, as the book finds it; the catalogue's own name is the fallback.
    if (knicketNameText)
        knicketNameText->SetText(
            Localization::Get("MyCollectionsKnickets/" + knicket.KnicketId).value_or(knicket.Name));
}

engine::Routine MyKnicketListRowItem::LoadPicture() {
    co_await engine::wait::Seconds{PICTURE_DELAY};
    // The item may have been hidden during the delay. Ownership is read after this point, so a
    // figure gained meanwhile gets its full picture.
    if (!onScreen) co_return;
    const bool owned = ListItemCopies(knicket) > 0;
    const std::string path =
        owned ? knicket.DiscoveredImagePath(Knicket::ImageSize::Small) : knicket.UndiscoveredImagePath();
    imageTexture_ = engine::Sprites::Find(path);
    // If no sprite is found, the image keeps what it had.
    if (!image || !imageTexture_) co_return;
    image->color = owned ? engine::Color{1, 1, 1, 1} : silhouetteTint;
    image->SetSprite(imageTexture_);
    image->SetDirty();
}

void MyKnicketListRowItem::HideKnicket() {
    onScreen = false;
    ReleasePicture();
    if (title) title->SetText("");
    if (count) count->SetText("");
    for (engine::Component* part :
         {static_cast<engine::Component*>(image.Get()), static_cast<engine::Component*>(title.Get()),
          static_cast<engine::Component*>(count.Get())})
        if (part) part->SetEnabled(false);
}

void MyKnicketListRowItem::ReleasePicture() {
    // The load is stopped first, or it could put a picture back after the release. The image is
    // switched to the transparent sprite before this item drops its own reference.
    loading_.Stop();
    if (image) image->SetSprite(transparentTexture);
    imageTexture_.reset();
}

void MyKnicketListRowItem::OnEnable() {
    if (image) image->SetSprite(transparentTexture);
}

void MyKnicketListRowItem::OnDisable() {
    ReleasePicture();
}

void MyKnicketListRowItem::OnDestroy() {
    ReleasePicture();
}

void MyKnicketListRowItem::ShowDetails() {
    // A figure with no copies owned does not open the view, and neither does an item without one.
    if (ListItemCopies(knicket) <= 0 || !knicketView) return;
    knicketView->SetKnicket(knicket);
    knicketView->Show(true);
}

}  // namespace knickets
