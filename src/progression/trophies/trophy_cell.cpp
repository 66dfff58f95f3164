/*
 * Draws one TrophySlot and passes the player's claim on to TrophyController. Initialize sets the
 * slot, and from then on Redraw derives the whole look from it, so the cell stores no progress of
 * its own. While enabled the cell listens to OnReloadSlots; a claim changes the slot through the
 * controller, whose signal brings the cell back to Redraw.
 */
#include "progression/trophies/trophy_cell.hpp"

#include <algorithm>

#include "engine/text/text.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "progression/trophies/trophy_controller.hpp"
#include "progression/trophies/trophy_slot.hpp"

namespace knickets {

namespace {

void ShowIf(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void TrophyCell::Initialize(TrophySlot& slot) {
    // The cell only borrows the slot. TrophyController owns those it hands out and destroys them
    // in BuildTrophies, after which the cell needs a new Initialize.
    trophySlot_ = &slot;
    Redraw();
}

void TrophyCell::OnEnable() {
    if (TrophyController* trophies = TrophyController::Instance())
        trophies->OnReloadSlots.Add(*this, &TrophyCell::Redraw);
    // Catches up on changes signalled while the cell was disabled and not listening.
    if (trophySlot_) Redraw();
}

void TrophyCell::OnDisable() {
    if (TrophyController* trophies = TrophyController::Instance())
        trophies->OnReloadSlots.Remove(*this, &TrophyCell::Redraw);
}

void TrophyCell::Redraw() {
    if (!trophySlot_) return;
    const bool finished = trophySlot_->IsEmpty();
    ShowIf(completePanel, finished);
    // The cup of the last tier claimed, or the first one before any claim.
    const int shownTier = std::max(0, trophySlot_->TrophyTierIndex() - 1);
    // Tier indexes 0 and 1 both show cup 0, and index 3 shows cup 2. The other cups are switched
    // off in the same pass.
    for (size_t i = 0; i < trophyImages.size(); ++i)
        ShowIf(trophyImages[i], !finished && static_cast<int>(i) == shownTier);
    if (finished) {
        ShowIf(completeButton, false);
        ShowIf(informationButton, false);
        ShowIf(silhouetteObject, false);
        return;
    }
    const bool hidden = trophySlot_->IsHidden();
    // Grey applies only before the first claim, and never together with the silhouette.
    if (showLook) showLook(!hidden && trophySlot_->TrophyTierIndex() == 0, hidden);
    ShowIf(silhouetteObject, hidden);
    if (engine::Text* text = descriptionText.Get()) text->SetText(trophySlot_->ProgressString());
    if (engine::Text* text = rewardText.Get()) text->SetText(trophySlot_->RewardString());
    const bool complete = trophySlot_->IsComplete();
    ShowIf(completeButton, complete);
    ShowIf(informationButton, !complete);
}

void TrophyCell::Claim() {
    TrophyController* trophies = TrophyController::Instance();
    if (!trophies || !trophySlot_ || !trophySlot_->IsComplete()) return;
    trophies->ClaimSlot(*trophySlot_);
    // Raised last, so listeners find the slot already claimed and an enabled cell already redrawn.
    OnClaim.Raise();
}

}  // namespace knickets

namespace knickets {

void TrophyCell::ShowInformation() {
    const PanelManager* panels = PanelManager::Instance();
    DialogPanel* dialog = panels ? panels->GetPanel<DialogPanel>() : nullptr;
    if (!dialog || !trophySlot_) return;
    dialog->ShowDialog("", trophySlot_->RequirementString(), {}, {}, PanelShowType::Modal, engine::TextAlign::Center,
                       true, false, false);
}

}  // namespace knickets
