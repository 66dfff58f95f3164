/*
 * Binds one cell to a figure and keeps its picture in step with ownership. SetKnicket copies the
 * figure, reads its state from the catalogue and draws; Refresh reads the count again and redraws
 * only when ownership flips. The picture comes from a routine that asks the surrounding book each
 * frame until there is an answer. Hiding, disabling or destroying the cell stops that routine and
 * drops the sprite.
 */
#include "economy/book/my_collection_knicket.hpp"

#include "economy/book/my_collection_panel.hpp"
#include "economy/book/selected_dot.hpp"
#include "economy/collection/knicket_details_panel.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {

// Null while there is no controller; the cell then treats its figure as undiscovered and not a
// favourite.
KnicketManager* CellCatalogue() {
    MasterController* master = MasterController::Instance();
    return master ? &master->GetKnicketManager() : nullptr;
}

std::string CellName(const Knicket& knicket) {
    if (Localization::CurrentLanguage() == "Chinese" && !knicket.KnicketId.empty()) {
        // In Chinese, only ids that begin with 1, 2 or 3 go on to the translated name. An id
        // beginning with 4 gives 4, and one beginning with A gives 17, so both show the bare id.
        const int season = knicket.KnicketId[0] - '0';
        if (season <= 0 || season > 3) return knicket.KnicketId;
    }
    return Localization::Get("MyCollectionsKnickets/" + knicket.KnicketId).value_or(knicket.Name);
}

}  // namespace

void MyCollectionKnicket::SetKnicket(const Knicket& knicket) {
    knicket_ = knicket;
    bound_ = true;
    KnicketManager* catalogue = CellCatalogue();
    unlockCount_ = catalogue ? catalogue->GetUnlockCountForKnicket(knicket) : 0;
    isFavourite_ = catalogue && catalogue->IsKnicketFavourited(knicket);
    if (favourited) favourited->SetSelected(isFavourite_);
    // Read before the mark below: the badge shows on the first draw of a new figure only.
    if (newDot) newDot->SetSelected(catalogue && catalogue->IsKnicketNew(knicket) && unlockCount_ > 0);
    if (catalogue) catalogue->MarkKnicketAsSeen(knicket);
    ShowKnicket();
}

void MyCollectionKnicket::ShowKnicket() {
    isShowing_ = true;
    ShowImage();
    if (nameBadge) {
        // The book this cell stands in: the panel list is not reloaded for the book's place.
        const MyCollectionPanel* book = Host().GetInParent<MyCollectionPanel>();
        engine::SpriteRef badge = book ? book->GetKnicketRarityBadgeImage(knicket_.Rarity) : nullptr;
        // Most neighbours share a rarity: the same badge again needs no new mesh when a page is turned.
        if (badge != nameBadge->sprite) nameBadge->SetSprite(std::move(badge));
        // A null badge, from an unknown rarity or a cell outside the book, switches the image off.
        nameBadge->SetEnabled(static_cast<bool>(nameBadge->sprite));
    }
    if (knicketNameText) knicketNameText->SetText(CellName(knicket_));
}

void MyCollectionKnicket::ShowImage() {
    const bool owned = unlockCount_ > 0;
    if (undiscoveredImage) {
        // Both the object and the image are switched, because HideKnicket turns off the image
        // alone and this has to bring it back.
        undiscoveredImage->Host().SetActive(!owned);
        undiscoveredImage->SetEnabled(!owned);
    }
    if (discoveredImage) {
        discoveredImage->Host().SetActive(owned);
        discoveredImage->SetEnabled(owned);
    }
    // A reused cell may still be waiting for its last figure's picture; stopping that load keeps
    // it from landing on the new figure.
    loading_.Stop();
    loading_ = StartRoutine(LoadPicture());
}

engine::Routine MyCollectionKnicket::LoadPicture() {
    if (!isShowing_) co_return;
    const bool owned = unlockCount_ > 0;
    const std::string path =
        owned ? knicket_.DiscoveredImagePath(Knicket::ImageSize::Small) : knicket_.UndiscoveredImagePath();
    // The book has most pictures loaded ahead; the rest wait for their share of a frame.
    MyCollectionPanel* book = Host().GetInParent<MyCollectionPanel>();
    // No value means the picture is not ready and the loop waits. A value ends the wait even if
    // the sprite in it is null, and the cell then shows transparentTexture.
    std::optional<engine::SpriteRef> picture = book ? book->Picture(path) : engine::Sprites::Find(path);
    while (!picture) {
        co_await engine::wait::NextFrame{};
        // Outside a book there is just the one lookup above, with nothing to ask again.
        if (!book) co_return;
        picture = book->Picture(path);
    }
    imageTexture_ = *picture;
    // The ownership read at the start still holds here, since Refresh restarts this routine when
    // it changes.
    engine::UiImage* shown = owned ? discoveredImage.Get() : undiscoveredImage.Get();
    if (shown) shown->SetSprite(imageTexture_ ? imageTexture_ : transparentTexture);
}

void MyCollectionKnicket::Refresh() {
    KnicketManager* catalogue = CellCatalogue();
    const int count = catalogue ? catalogue->GetUnlockCountForKnicket(knicket_) : 0;
    // Going from 1 copy to 3 needs no new picture; going from 0 to 1 swaps the silhouette for the
    // figure.
    const bool changed = (count > 0) != (unlockCount_ > 0);
    unlockCount_ = count;
    if (!changed) return;
    if (engine::UiImage* hidden = count > 0 ? undiscoveredImage.Get() : discoveredImage.Get())
        hidden->SetSprite(transparentTexture);
    imageTexture_.reset();
    ShowImage();
}

void MyCollectionKnicket::HideKnicket() {
    isShowing_ = false;
    ReleasePictures();
    if (undiscoveredImage) undiscoveredImage->SetEnabled(false);
    if (discoveredImage) discoveredImage->SetEnabled(false);
}

void MyCollectionKnicket::ReleasePictures() {
    // Stopped first, so that a waiting load cannot put a sprite back once the images are blanked.
    loading_.Stop();
    if (undiscoveredImage) undiscoveredImage->SetSprite(transparentTexture);
    if (discoveredImage) discoveredImage->SetSprite(transparentTexture);
    imageTexture_.reset();
}

void MyCollectionKnicket::OnDisable() {
    ReleasePictures();
}

void MyCollectionKnicket::OnDestroy() {
    ReleasePictures();
}

void MyCollectionKnicket::ShowDetails() {
    // A silhouette does not open, nor does a cell that has not been given a figure.
    if (!bound_ || unlockCount_ <= 0) return;
    if (PanelManager* manager = PanelManager::Instance())
        if (KnicketDetailsPanel* details = manager->GetPanel<KnicketDetailsPanel>())
            details->Show(knicket_, nullptr, false);
}

void MyCollectionKnicket::SelectedDotPressed() {
    if (!bound_) return;
    isFavourite_ = !isFavourite_;
    if (KnicketManager* catalogue = CellCatalogue()) {
        catalogue->SetKnicketFavourited(knicket_, isFavourite_);
        catalogue->SaveFavouriteKnickets();
    }
    if (favourited) favourited->SetSelected(isFavourite_);
}

// Measured within the cell's parent; ScrollToKnicketIE adds the group's own position to it.
float MyCollectionKnicket::GetYPosition() const {
    const auto* rect = Host().Get<engine::RectTransform>();
    return rect ? rect->anchoredPosition.y : 0.f;
}

}  // namespace knickets
