/*
 * Sells a blind box for gems in three steps: question, payment, opening. OnClick only asks; the
 * dialog's yes action calls PurchaseComplete, which checks the balance, announces the purchase,
 * spends the gems and picks the Purchase method for boxType. Those methods hand over to the
 * blind-box opening panel with Store as the source, two of them by a number of figures and two by
 * a kind of unlock.
 */
#include "economy/blind_box/blind_box_button.hpp"

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/profile/currency_spent_data.hpp"
#include "economy/profile/player_currency.hpp"
#include "engine/text/text_layout.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

namespace {

// There is no default case, so a compiler with switch warnings on can point out a new box type
// that lacks a term. The empty string covers values outside the enum.
const char* ButtonDescriptionTerm(BlindBoxButton::BlindBoxType type) {
    switch (type) {
        case BlindBoxButton::BlindBoxType::TenKnickets:
            return "IAPPanel/10KnicketsDescription";
        case BlindBoxButton::BlindBoxType::TwoKnickets:
            return "IAPPanel/2KnicketsDescription";
        case BlindBoxButton::BlindBoxType::RareKnickets:
            return "IAPPanel/UltraDescription";
        case BlindBoxButton::BlindBoxType::LimitedKnickets:
            return "IAPPanel/LimitedEditionDescription";
    }
    return "";
}

std::string ButtonTerm(const std::string& term) {
    return Localization::Get(term).value_or("");
}

BlindBoxOpenPanel* ButtonOpening() {
    PanelManager* manager = PanelManager::Instance();
    return manager ? manager->GetPanel<BlindBoxOpenPanel>() : nullptr;
}

}  // namespace

void BlindBoxButton::OnClick() {
    PlayClick();
    PanelManager* manager = PanelManager::Instance();
    DialogPanel* dialog = manager ? manager->GetPanel<DialogPanel>() : nullptr;
    // Without a dialog the click ends here, so gems are not spent unasked.
    if (!dialog) return;
    const std::string body = FormatTerm(ButtonTerm("General/Cafe/PurchaseWithGemsBody"),
                                        {ButtonTerm(ButtonDescriptionTerm(boxType)), std::to_string(cost)});
    // The dialog stays open after this call returns, and the button may be gone before the answer
    // comes; the Ref lets the yes action notice that.
    engine::Ref<BlindBoxButton> self(*this);
    dialog->ShowDialog(
        ButtonTerm("General/Cafe/PurchaseWithGemsTitle"), body,
        [self] {
            if (self) self->PurchaseComplete();
        },
        nullptr, PanelShowType::Modal, engine::TextAlign::Center, true, true, false);
}

void BlindBoxButton::PurchaseComplete() {
    PlayerCurrency* currency = PlayerCurrency::Instance();
    if (!currency) return;
    // The balance is read after the yes, so gems gained or spent since the click count. Having
    // exactly the price is enough: at a cost of 50, 50 gems buy the box and 49 lead to the gem
    // shop.
    if (currency->Gems.Value() < cost) {
        if (openGemShop) openGemShop();
        return;
    }
    // Raised after the balance check, so a purchase turned down for lack of gems does not reach
    // the listeners.
    onPurchased.Raise();
    // The spend is recorded under the box type's name from EnumTable, such as "TwoKnickets", so
    // renaming an entry there changes what is recorded.
    GemsSpentData spend(cost, std::string(NameOf(boxType)));
    currency->SpendGems(spend);
    switch (boxType) {
        case BlindBoxType::TenKnickets:
            Purchase10Knickets();
            break;
        case BlindBoxType::TwoKnickets:
            Purchase2Knickets();
            break;
        case BlindBoxType::RareKnickets:
            PurchaseUltraRareKnickets();
            break;
        case BlindBoxType::LimitedKnickets:
            PurchaseLimitedKnickets();
            break;
    }
}

void BlindBoxButton::PurchaseFailed() {
    QFLog::Log("Blind box purchase failed");
}

void BlindBoxButton::Purchase2Knickets() {
    if (auto* opening = ButtonOpening()) opening->UnlockKnickets(KnicketUnlockSources::Store, nullptr, 2);
}

void BlindBoxButton::Purchase10Knickets() {
    if (auto* opening = ButtonOpening()) opening->UnlockKnickets(KnicketUnlockSources::Store, nullptr, 10);
}

void BlindBoxButton::PurchaseUltraRareKnickets() {
    // The unlock type stands where the other two methods pass a count, which selects a different
    // overload of UnlockKnickets.
    if (auto* opening = ButtonOpening())
        opening->UnlockKnickets(KnicketUnlockSources::Store, nullptr, BlindBoxOpenPanel::StoreUnlockType::IAPUltraRare);
}

void BlindBoxButton::PurchaseLimitedKnickets() {
    if (auto* opening = ButtonOpening())
        opening->UnlockKnickets(KnicketUnlockSources::Store, nullptr,
                                BlindBoxOpenPanel::StoreUnlockType::IAPLimitedEdition);
}

}  // namespace knickets
