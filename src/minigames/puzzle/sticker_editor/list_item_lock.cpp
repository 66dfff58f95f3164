/*
 * Dims a list item and sells it for gems. SetState builds an observable flag, stored under a key
 * or held only in memory, and UpdateUnlocked redraws from it. A tap leads through
 * ShowPurchasePrompt to PurchaseItem or PurchaseCancel, and both of these hide the gem counter
 * that the prompt turned on.
 */
#include "minigames/puzzle/sticker_editor/list_item_lock.hpp"

#include "economy/profile/player_currency.hpp"
#include "economy/store/iap_panel.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/graphic.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "minigames/puzzle/sticker_editor/stationery_shop_controller.hpp"

using namespace engine;
using namespace knickets;
using knickets::stationery_shop::StationeryShopController;

// Calling it again replaces the flag, so the observer is added to each new one; the direct update
// then draws the starting value.
void ListItemLock::SetState(const std::optional<std::string>& isPurchasedPref, bool isUnlocked) {
    if (isPurchasedPref)
        isUnlocked_ = std::make_unique<ObservablePrefBool>(*isPurchasedPref, isUnlocked);
    else
        isUnlocked_ = std::make_unique<Observable<bool>>(isUnlocked);
    isUnlocked_->AddObserver(*this, &ListItemLock::UpdateUnlocked);
    UpdateUnlocked();
}

// Before SetState there is no flag, and the item counts as locked.
bool ListItemLock::IsUnlocked() const {
    return isUnlocked_ && isUnlocked_->Value();
}

std::string ListItemLock::PriceText() const {
    return "<sprite name=Gem>" + std::to_string(gemPrice);
}

void ListItemLock::UpdateUnlocked() {
    const bool unlocked = IsUnlocked();
    const float shade = unlocked ? 1 : LOCKED_SHADE;
    for (const Ref<Graphic>& graphic : greyedImages)
        if (Graphic* g = graphic.Get()) {
            // The shade goes into alpha too, so a locked graphic is both darker and slightly
            // see-through at 0.78.
            g->color = Color{shade, shade, shade, shade};
            g->SetDirty();
        }
    if (Text* price = priceText.Get()) price->SetText(PriceText());
    Host().SetActive(!unlocked);
}

void ListItemLock::ShowPurchasePrompt() {
    StationeryShopController::SetActiveGems(true);
    // If the term has no translation, the body is the price alone.
    const std::string body = FormatTerm(Localization::Get("Store/UnlockThisItem").value_or("{0}"), {PriceText()});
    const PanelManager* panels = PanelManager::Instance();
    DialogPanel* dialog = panels ? panels->GetPanel<DialogPanel>() : nullptr;
    if (!dialog) return;
    // The dialog's callbacks hold a Ref and test it, since the list entry may be gone by the time
    // the player answers.
    Ref<ListItemLock> self(this);
    dialog->ShowDialog(
        "", body,
        [self] {
            if (self) self->PurchaseItem();
        },
        [self] {
            if (self) self->PurchaseCancel();
        },
        PanelShowType::Modal, TextAlign::Center, true, true, false);
}

void ListItemLock::PurchaseItem() {
    PlayerCurrency* wallet = PlayerCurrency::Instance();
    // Having exactly the price is enough: 10 gems buy an item at 10, while 9 open the store
    // instead.
    if (!wallet || wallet->Gems.Value() < gemPrice) {
        IAPPanel::Open<IAPGemSubPanel>();
    } else {
        GemsSpentData spend(gemPrice, Host().name);
        wallet->SpendGems(spend);
        if (isUnlocked_) isUnlocked_->SetValue(true);
    }
    StationeryShopController::SetActiveGems(false);
}

void ListItemLock::PurchaseCancel() {
    StationeryShopController::SetActiveGems(false);
}
