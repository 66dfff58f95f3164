/*
 * Shows one figure close up, either calmly from the book or as a reveal with its close locked.
 * Show stores the caller's next step, fills the panel and sets the lock before the base panel
 * shows it. Close goes through that same lock, and OnHide lets the big picture go.
 */
#include "economy/collection/knicket_details_panel.hpp"

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/book/selected_dot.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {

// Null when there is no master controller; Fill then shows the figure as not favourited, with no
// copies.
KnicketManager* DetailsFigures() {
    MasterController* master = MasterController::Instance();
    return master ? &master->GetKnicketManager() : nullptr;
}

}  // namespace

void KnicketDetailsPanel::Wake() {
    Panel::Wake();
    GuardRevealsFromBackKey();
}

void KnicketDetailsPanel::Show(const Knicket& knicket, std::function<void()> onComplete, bool isUnlocking) {
    hideAction = std::move(onComplete);
    Fill(knicket, isUnlocking);
    // Set on each show, which also undoes the lock that Close left behind the last time.
    lockButtons_ = isUnlocking;
    Panel::Show();
}

void KnicketDetailsPanel::Fill(const Knicket& knicket, bool isUnlocking) {
    displayedKnicket_ = knicket;
    hasKnicket_ = true;
    imagePath_ = std::string(KnicketPaths::DiscoveredImage256) + knicket.KnicketId;
    isUnlocking_ = isUnlocking;

    KnicketManager* figures = DetailsFigures();
    favourited_ = figures && figures->IsKnicketFavourited(knicket);
    if (favouritedDot) favouritedDot->SetSelected(favourited_);
    if (nameText) nameText->SetText(knicket.Name);

    // Stays -1 when the rarity matches none of RARITIES. "Ultra Rare" gives 2, which picks both
    // the background and the badge.
    int rarity = -1;
    for (size_t i = 0; i < RARITIES.size(); ++i) {
        // Each badge is switched off first, so the one from the previous figure does not stay lit.
        if (rarityBadge[i]) rarityBadge[i]->SetActive(false);
        if (knicket.Rarity == RARITIES[i]) rarity = static_cast<int>(i);
    }
    if (rarity >= 0) {
        if (panelBackground) panelBackground->SetSprite(panelBGRarity[rarity]);
        if (rarityBadge[rarity]) rarityBadge[rarity]->SetActive(true);
    } else {
        QFLog::Log("rarity unknown");
        if (panelBackground) panelBackground->SetSprite(nullptr);
    }

    unlockCount_ = figures ? figures->GetUnlockCountForKnicket(knicket) : 0;
    if (duplicateText) {
        // "New" needs a count of exactly 1, so a reveal must add the unlock before it shows the
        // figure. The book shows "X 1" for the same count.
        if (unlockCount_ == 1 && isUnlocking)
            duplicateText->SetText(Localization::Get("MyCollectionPanel/New").value_or(""));
        else
            duplicateText->SetText("X " + std::to_string(unlockCount_));
    }

    imageTexture_ = engine::Sprites::Find(imagePath_);
    if (!imageTexture_) QFLog::LogError("Unable to load image " + imagePath_);
    // A picture that cannot be found leaves the transparent one, not the previous figure's.
    if (knicketImage) knicketImage->SetSprite(imageTexture_ ? imageTexture_ : transparentImage);
}

void KnicketDetailsPanel::OnShow() {
    Panel::OnShow();
    if (!hasKnicket_) {
        QFLog::Log("Knicket Details not set");
        // Close returns at once while locked, so the lock must be lifted for an unfilled panel to
        // go away.
        lockButtons_ = false;
        Close();
        return;
    }
    if (onFilled) onFilled(isUnlocking_);
}

void KnicketDetailsPanel::OnHide() {
    // A box's next figure is shown by the hide's own action, before this runs: its picture stays.
    if (isBeingPresented) return;
    // Only a shown figure keeps its big picture loaded.
    if (knicketImage) knicketImage->SetSprite(transparentImage);
    imageTexture_.reset();
}

void KnicketDetailsPanel::Close() {
    // A reveal's panel stays open here until LockButtons(false) is called.
    if (lockButtons_) return;
    lockButtons_ = true;  // a second tap while it hides does nothing
    Hide(true);
}

void KnicketDetailsPanel::OnFavouriteHeartClicked() {
    if (!hasKnicket_) return;
    favourited_ = !favourited_;
    if (KnicketManager* figures = DetailsFigures()) {
        figures->SetKnicketFavourited(displayedKnicket_, favourited_);
        // Saved with each tap, so the choice does not depend on how the panel is closed.
        figures->SaveFavouriteKnickets();
    }
    if (favouritedDot) favouritedDot->SetSelected(favourited_);
}

std::vector<engine::Object*> KnicketDetailsPanel::UILockExclusions() const {
    std::vector<engine::Object*> objects;
    // Empty references are left out, so the result holds no null pointers.
    for (const auto& ref : uILockExclusions)
        if (ref) objects.push_back(ref.Get());
    return objects;
}

}  // namespace knickets
