/*
 * Shows one store piece and carries out its purchase. Initialise stores the data, writes the texts
 * and sets the status; after that, enabling and disabling the cell load and release its picture.
 * Buying runs from PurchaseWithGems through a dialog to PurchaseSuccesful, which checks the gems,
 * spends them and hands the id to the cafe.
 */
#include "hub/cafe/cafe_item_ui.hpp"

#include <fmt/args.h>
#include <fmt/format.h>

#include "economy/profile/currency_spent_data.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/cafe_object.hpp"
#include "hub/hud/panel_by_kind.hpp"

namespace knickets {

namespace cafe_item_ui_detail {
// A term without a translation is shown as the term itself.
std::string Term(const std::string& term) {
    return Localization::Get(term).value_or(term);
}

/// A translation with {0} and {1} filled in; a broken pattern shows as it stands.
std::string Formatted(const std::string& pattern, const std::string& first, const std::string& second = "") {
    // The pattern is known only at run time, so errors surface as exceptions. Unused arguments are
    // fine: a pattern with just {0} ignores the second, while one asking for {2} throws and is
    // returned unfilled.
    try {
        return fmt::format(fmt::runtime(pattern), first, second);
    } catch (const fmt::format_error&) {
        return pattern;
    }
}

engine::SpriteRef LoadIcon(const std::string& path) {
    // The same loader as the room's records, so store and room show one picture.
    CafeObject probe;
    probe.sprite_path = path;
    return probe.Sprite();
}
}  // namespace cafe_item_ui_detail
using namespace cafe_item_ui_detail;

// The id and level must be stored before RefreshTexts, which builds the texts from them. The
// initialised flag is set last, so OnEnable does nothing on a cell that has no data yet.
void CafeItemUI::Initialise(const std::string& itemID, CafeItemStatus itemStatus, const std::string& spritePath,
                            int cost, int requirement, bool load) {
    id = itemID;
    gemCost = cost;
    levelRequirement = requirement;
    sprite_path = spritePath;
    RefreshTexts();
    Host().name = name;
    if (engine::Text* price = priceText.Get()) price->SetText("<sprite name=Gem> " + std::to_string(cost));
    if (load) {
        sprite = LoadIcon(sprite_path);
        if (engine::UiImage* image = itemImage.Get()) image->sprite = sprite;
    }
    SetStatus(itemStatus);
    initialised_ = true;
}

void CafeItemUI::RefreshTexts() {
    name = Term(FURNITURE_TERM + id);
    if (engine::Text* text = nameText.Get()) text->SetText("<line-height=90%>" + name);
    if (engine::Text* text = levelText.Get())
        text->SetText(Formatted(Term(LEVEL_TERM), std::to_string(levelRequirement)));
}

// The level outranks the given status: at level 4, a piece that needs level 5 reads Locked even
// when passed Owned. Without a level controller the level counts as 0. One of the three marks is
// then shown.
void CafeItemUI::SetStatus(CafeItemStatus value) {
    const PlayerLevelController* levels = PlayerLevelController::Instance();
    const int level = levels ? levels->CurrentLevel() : 0;
    status_ = level < levelRequirement ? CafeItemStatus::Locked : value;
    if (engine::Object* o = locked.Get()) o->SetActive(status_ == CafeItemStatus::Locked);
    if (engine::Object* o = owned.Get()) o->SetActive(status_ == CafeItemStatus::Owned);
    if (engine::Object* o = notOwned.Get()) o->SetActive(status_ == CafeItemStatus::NotOwned);
}

void CafeItemUI::PurchaseWithGems() {
    const PanelManager* panels = PanelManager::Instance();
    DialogPanel* dialog = panels ? panels->GetPanel<DialogPanel>() : nullptr;
    if (!dialog) return;
    const std::string body =
        Formatted(Term("General/Cafe/PurchaseWithGemsBody"), Term(FURNITURE_TERM + id), std::to_string(gemCost));
    dialog->ShowDialog(
        Term("General/Cafe/PurchaseWithGemsTitle"), body,
        [life = std::weak_ptr(LifeToken()), this] {
            if (auto alive = life.lock(); alive && alive->alive) PurchaseSuccesful();
        },
        {}, PanelShowType::Modal, engine::TextAlign::Center, true, true, false);
}

void CafeItemUI::PurchaseSuccesful() {
    PlayerCurrency* currency = PlayerCurrency::Instance();
    // The balance is read at confirmation, not when the dialog opened. Having exactly the price is
    // enough.
    if (!currency || currency->Gems.Value() < gemCost) {
        // Short of gems: off to the gem shop, and nothing bought.
        ShowPanelOfKind("IAPPanel");
        return;
    }
    KnicketsAnalytics::FurniturePurchased(name, levelRequirement);
    GemsSpentData spend(gemCost, "furniture");
    currency->SpendGems(spend);
    SetStatus(CafeItemStatus::Owned);
    if (CafeController* cafe = CafeController::Instance()) cafe->PurchaseFurniture(id);
}

// Texts are rebuilt at each enabling, which also picks up a changed language, and the picture is
// loaded if it was released.
void CafeItemUI::OnEnable() {
    if (!initialised_) return;
    RefreshTexts();
    if (!sprite) sprite = LoadIcon(sprite_path);
    if (engine::UiImage* image = itemImage.Get()) image->sprite = sprite;
}

void CafeItemUI::OnDisable() {
    // Both the image and the cell let go of the picture, since either reference would keep it in
    // memory.
    if (engine::UiImage* image = itemImage.Get()) image->sprite = nullptr;
    sprite.reset();
}

}  // namespace knickets
