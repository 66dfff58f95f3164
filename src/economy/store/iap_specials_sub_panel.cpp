/*
 * Runs the specials page, where the timed starter pack and the backend's offers share one scroll
 * view. SetupSpecials fills cells whenever the offers arrive, before or after the page is shown;
 * OnShow then works out what is visible, and Update follows the starter offer while the page is
 * open. Both read the offer's state from the unlock manager and treat a missing manager as a
 * locked offer.
 */
#include "economy/store/iap_specials_sub_panel.hpp"

#include "economy/collection/unlock_manager.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "framework/localization/localization.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {

UnlockManager* Unlocks() {
    MasterController* master = MasterController::Instance();
    return master ? &master->GetUnlockManager() : nullptr;
}

void SetScrolling(const engine::Ref<engine::ScrollRect>& scroll, bool on) {
    if (scroll) scroll->SetEnabled(on);
}

}  // namespace

// Counts cells by their own active flag, which IAPSpecial::Initialise turns on, so the answer
// holds even before the page is shown.
int IAPSpecialsSubPanel::ShownCells() const {
    int shown = 0;
    for (const auto& cell : IAPSpecials)
        if (cell && cell->Host().ActiveSelf()) ++shown;
    return shown;
}

void IAPSpecialsSubPanel::SetupSpecials(const std::vector<IAPSpecial::Special>& specials) {
    // The shorter list sets the limit: with five offers and four cells the fifth is left out, and
    // with two offers the other cells stay as they were. An empty cell reference uses up its
    // offer; it does not move to the next cell.
    for (size_t i = 0; i < specials.size() && i < IAPSpecials.size(); ++i)
        if (IAPSpecials[i]) IAPSpecials[i]->Initialise(specials[i]);
    if (ShownCells() > 0) SetScrolling(scrollRect, true);
}

void IAPSpecialsSubPanel::OnShow() {
    UnlockManager* unlocks = Unlocks();
    const bool locked = !unlocks || unlocks->IsStarterPackOfferLocked();
    if (starterPackTimeLabel) starterPackTimeLabel->Host().SetActive(unlocks && unlocks->IsStarterOfferInPeriod());
    if (starterPackGO) starterPackGO->SetActive(!locked);
    for (const auto& cell : IAPSpecials)
        if (cell && cell->Host().ActiveSelf()) cell->OnShow();
    const int shown = ShownCells();
    SetScrolling(scrollRect, !locked && shown > 0);
    if (contentTransform) {
        // Read before the anchored position changes, so x and z are put back as they were and only
        // y returns to 0.
        engine::Vec3 at = contentTransform->Host().transform.LocalPosition();
        contentTransform->anchoredPosition.y = 0;
        at.y = 0;
        contentTransform->Host().transform.SetLocalPosition(at);
    }
    if (nothingAvailableGO) nothingAvailableGO->SetActive(locked && shown == 0);
}

void IAPSpecialsSubPanel::Update() {
    UnlockManager* unlocks = Unlocks();
    if (!unlocks || unlocks->IsStarterPackOfferLocked()) {
        // The offer can run out while the page is open, so this is tested on each update. The pack
        // is only hidden here; OnShow is what brings it back.
        if (starterPackGO) starterPackGO->SetActive(false);
        SetScrolling(scrollRect, false);
        if (scrollRect) scrollRect->SetNormalizedPosition({1, 1});
        return;
    }
    if (starterPackTimeLabel)
        starterPackTimeLabel->SetText(Localization::Get(LIMITED_OFFER_TERM).value_or("") + " " +
                                      unlocks->StarterPackTimeLeft());
}

}  // namespace knickets
