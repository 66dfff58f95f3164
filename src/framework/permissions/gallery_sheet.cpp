/*
 * Mirrors the state of the desktop picker on a panel. Poll has to be called repeatedly: it fills
 * and shows the sheet when the picker opens, and hides it when the picker closes by other means.
 * Choose and Cancel answer the picker from the sheet's side, and `up_` tells all of them whether
 * the sheet is currently up.
 */
#include "framework/permissions/gallery_sheet.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/device/picture_picker.hpp"
#include "engine/scene/object.hpp"
#include "framework/controls/better_button.hpp"

namespace knickets {

engine::DesktopPicturePicker* GallerySheet::Picker() {
    return dynamic_cast<engine::DesktopPicturePicker*>(&engine::PicturePicker::Service());
}

void GallerySheet::Poll() {
    engine::DesktopPicturePicker* picker = Picker();
    const bool open = picker && picker->IsOpen();
    if (!open) {
        if (up_) Hide(true);
        up_ = false;
        return;
    }
    // The cards are built once per opening, so pictures added while the sheet is up appear the
    // next time.
    if (up_) return;
    up_ = true;
    Fill();
    Show();
}

void GallerySheet::Fill() {
    engine::Object* cards = grid.Get();
    engine::DesktopPicturePicker* picker = Picker();
    if (!cards || !picker || !makeCard) return;
    // Runs from the last child to the first, so the remaining indices stay valid even if a child
    // leaves the list at once.
    for (int i = cards->ChildCount() - 1; i >= 0; --i) engine::Destroy(cards->Child(i));
    const std::vector<std::string> offered = picker->Offered();
    if (emptyNote) emptyNote->SetActive(offered.empty());
    // With 30 pictures offered, the first 24 in the picker's order get cards.
    const size_t shown = std::min<size_t>(offered.size(), MOST_SHOWN);
    for (size_t i = 0; i < shown; ++i) {
        engine::Object& card = makeCard(*cards, offered[i]);
        // The handler keeps its own copy of the path, because `offered` ends with this call.
        if (auto* button = card.GetInChildren<BetterButton>(true))
            button->OnClickHandler().Add([self = engine::Ref<GallerySheet>(this), file = offered[i]] {
                if (self) self->Choose(file);
            });
    }
}

void GallerySheet::Choose(const std::string& file) {
    engine::DesktopPicturePicker* picker = Picker();
    if (!up_ || !picker) return;
    std::string error;
    // A refused file leaves `up_` set and the sheet showing, so another card can be tapped.
    if (!picker->Choose(file, &error)) {
        engine::Log::Warning("The gallery stays open: " + error);
        return;
    }
    up_ = false;
    Hide(true);
}

void GallerySheet::Cancel() {
    engine::DesktopPicturePicker* picker = Picker();
    if (!up_ || !picker) return;
    // Cleared first, so a second Cancel or Close returns early and the picker is told only once.
    up_ = false;
    Hide(true);
    picker->Cancel();
}

void GallerySheet::Close() {
    Cancel();
}

}  // namespace knickets
