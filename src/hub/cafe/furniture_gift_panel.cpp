/*
 * Lays out the pictures of a gift and steps it through three states. ShowGift fills the panel and
 * sets Unopened, the first tap moves to Opened and runs the callback, OpenGiftFinished moves to
 * ReadyForClose, and a tap after that hides the panel.
 */
#include "hub/cafe/furniture_gift_panel.hpp"

#include <utility>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/audio/audio_controller.hpp"
#include "hub/cafe/cafe_object.hpp"
#include "hub/cafe/furniture_item.hpp"

namespace knickets {

void FurnitureGiftPanel::Start() {
    // An animator assigned beforehand is kept; otherwise the one on this object is used.
    if (!animator) animator = Host().Get<engine::Animator>();
}

void FurnitureGiftPanel::ShowGift(std::function<void()> open, const std::vector<std::string>& ids) {
    onOpen = std::move(open);
    if (engine::Object* parent = imageParent.Get()) {
        // An earlier gift's pictures go first.
        for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::Destroy(parent->Child(i));
        const float n = static_cast<float>(ids.size());
        for (size_t i = 0; i < ids.size() && imagePrefab; ++i) {
            engine::Object& picture = engine::Instantiate(imagePrefab, parent, "GiftImage");
            // Centres the row on x = 0: with padding 3, three pictures stand at -3, 0 and 3, and
            // two at -1.5 and 1.5.
            const float x = -padding * (n - 1) / 2 + padding * static_cast<float>(i);
            picture.transform.SetLocalPosition({x, 0, 0});
            if (auto* rect = picture.Get<engine::RectTransform>()) rect->anchoredPosition = {x, 0};
            // The picture of the piece is the child called "Piece" when the cell has a frame round it.
            engine::Object* piece = picture.Find(PIECE_IMAGE);
            if (auto* image = piece ? piece->Get<engine::UiImage>() : picture.GetInChildren<engine::UiImage>()) {
                // A throwaway CafeObject serves to turn the icon's path into a sprite by way of
                // its Sprite method.
                CafeObject probe;
                probe.sprite_path = FurnitureItem::IconPathOf(ids[i]);
                image->sprite = probe.Sprite();
                image->preserveAspect = true;
            }
        }
    }
    giftState = GiftState::Unopened;
    Show();
}

void FurnitureGiftPanel::OnShow() {
    if (engine::Animator* a = animator.Get()) a->SetBool(SHOW_CENTER, true);
    giftState = GiftState::Unopened;
}

void FurnitureGiftPanel::TapPanel() {
    engine::Animator* a = animator.Get();
    if (a) a->SetBool(SHOW_CENTER, true);
    switch (giftState) {
        case GiftState::Opened:
            // Taps during the opening do nothing, so the reveal can't be skipped.
            return;
        case GiftState::ReadyForClose:
            Hide(true);
            return;
        case GiftState::Unopened: {
            giftState = GiftState::Opened;
            if (a) a->SetTrigger(OPEN);
            if (giftRevealAudio)
                if (AudioController* audio = AudioController::Instance()) audio->PlayOneShotClip(giftRevealAudio);
            // onOpen is emptied before it is called, so the same callback can't run again on a
            // later opening.
            if (auto open = std::exchange(onOpen, nullptr)) open();
            // Without an animation to wait for, the gift is open at once.
            if (!a) giftState = GiftState::ReadyForClose;
            return;
        }
    }
}

void FurnitureGiftPanel::OpenGiftFinished() {
    // The state test makes a call that arrives before the tap, or a second one, harmless to the
    // sequence.
    if (giftState == GiftState::Opened) giftState = GiftState::ReadyForClose;
}

}  // namespace knickets
