/*
 * Turns the purchase manager's events into dialogs and grants. Initialize registers the listener;
 * after Start, a routine waits for the game to settle and then has held purchases processed.
 * Before a purchase, its reveal is kept in the preferences as JSON under the product id. On
 * success, Grant combines the fixed table, the contents of the specials and that reveal, then
 * forgets the reveal; a failure forgets it too. revealInFlight decides whether a box product's
 * figures open here or are left to the store panel.
 */
#include "economy/store/iap_controller.hpp"

#include <nlohmann/json.hpp>

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/collection/unlock_manager.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/hud/panel_by_kind.hpp"
#include "hub/streets/hub_controller.hpp"

namespace knickets {

namespace {

// Inside IAPController the name Grant means the method, which is why the loop there takes its rows
// as auto.
struct Grant {
    const char* id;
    int gems;
    int keys;
};

// What each pack adds; the store panel's buttons reveal the same amounts.
constexpr Grant GRANTS[] = {
    {IAPController::KEY_PACK_ONE, 0, 10},     {IAPController::KEY_PACK_TWO, 0, 30},
    {IAPController::KEY_PACK_THREE, 0, 50},   {IAPController::KEY_PACK_FOUR, 0, 100},
    {IAPController::KEY_PACK_MEGA, 300, 200}, {IAPController::GEM_PACK_ONE, 110, 0},
    {IAPController::GEM_PACK_TWO, 550, 0},    {IAPController::GEM_PACK_THREE, 1100, 0},
    {IAPController::GEM_PACK_MEGA, 2200, 30}, {IAPController::STARTER_PACK, 300, 60},
};

std::string Term(const std::string& term) {
    return Localization::Get(term).value_or("");
}

DialogPanel* StoreDialog() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<DialogPanel>() : nullptr;
}

void ShowMessage(const std::string& titleTerm, const std::string& bodyTerm, bool spinner) {
    // Without a dialog panel the message is dropped, and the purchase carries on regardless.
    if (DialogPanel* dialog = StoreDialog())
        dialog->ShowDialog(Term(titleTerm), Term(bodyTerm), nullptr, nullptr, PanelShowType::Modal,
                           engine::TextAlign::Center, !spinner, false, spinner);
}

nlohmann::json PendingReveals() {
    auto parsed =
        nlohmann::json::parse(QFPlayerPrefs::GetString(IAPController::PENDING_REVEALS_KEY, "{}"), nullptr, false);
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object. Callers therefore get an object they can search and write to, at worst an empty one.
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

void SetFlagFor(const std::string& itemName) {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    // Runs again each time purchases initialise, so what happens here must be harmless to repeat:
    // set a state, never add an amount.
    if (itemName == IAPController::MysteryStore) player->SetGameUnlockFasionBoutique(true);
    if (itemName == IAPController::PartyStore) player->SetGameUnlockItemHunt(true);
    player->SavePreferences();
}

void OpenVipPanel() {
    ShowPanelOfKind("EnterVIPanel");
}

}  // namespace

void IAPController::Initialize() {
    // The class has two bases, so the cast picks the listener part; Deinitialize passes the same
    // pointer to unregister it.
    QFIAPManager::RegisterListener(static_cast<IPurchaseEventsListener*>(this));
}

void IAPController::Deinitialize() {
    QFIAPManager::UnregisterListener(static_cast<IPurchaseEventsListener*>(this));
}

void IAPController::Start() {
    StartRoutine(ReadyWhenSettled());
}

engine::Routine IAPController::ReadyWhenSettled() {
    co_await engine::wait::Seconds{READY_DELAY};
    // The instance is looked up again each frame, so the wait also ends if the master controller
    // goes away.
    while (MasterController::Instance() && MasterController::Instance()->IsTransitioning())
        co_await engine::wait::NextFrame{};
    QFIAPManager::ReadyAndProcessPendingPurchases();
    // Grant sets this flag, and as long as it stays set the VIP panel opens again at each start.
    if (QFPlayerPrefs::GetBool(UNCLAIMED_VIP_KEY, false)) OpenVipPanel();
}

// Points at the member itself, so SetupSpecial can write through it. Null doubles as the answer
// that a product is not a special, which Grant relies on.
IAPController::Special* IAPController::SpecialFor(const std::string& friendlyID) {
    if (friendlyID == SPECIAL_01) return &special1;
    if (friendlyID == SPECIAL_02) return &special2;
    if (friendlyID == SPECIAL_03) return &special3;
    if (friendlyID == SPECIAL_04) return &special4;
    return nullptr;
}

void IAPController::SetupSpecial(const std::string& friendlyID, GiftType giftType, int amount) {
    Special* special = SpecialFor(friendlyID);
    if (!special) return;
    // Both amounts are set each time, so a new offer wipes the old one: 40 keys on a special that
    // held gems leaves 0 gems and 40 keys. Other gift types leave both at 0.
    special->gems = giftType == GiftType::Gems ? amount : 0;
    special->keys = giftType == GiftType::Keys ? amount : 0;
}

void IAPController::RememberReveal(const std::string& friendlyID, const PurchaseReveal& reveal) {
    nlohmann::json all = PendingReveals();
    // One record per product: starting the same purchase again replaces its record and leaves the
    // others alone. The type is stored as a number, so changing the values of GiftType would
    // change what saved records mean.
    all[friendlyID] = {{"type", static_cast<int>(reveal.type)},
                       {"amount1", reveal.amount1},
                       {"amount2", reveal.amount2},
                       {"amount3", reveal.amount3},
                       {"teamName", reveal.teamName},
                       {"season", reveal.season},
                       {"rarity", reveal.rarity}};
    QFPlayerPrefs::SetString(PENDING_REVEALS_KEY, all.dump());
    QFPlayerPrefs::Save();  // before the store sheet opens: a purchase may outlive this run
}

std::optional<PurchaseReveal> IAPController::PendingReveal(const std::string& friendlyID) {
    const nlohmann::json all = PendingReveals();
    const auto it = all.find(friendlyID);
    if (it == all.end() || !it->is_object()) return std::nullopt;
    PurchaseReveal reveal;
    // A field absent from the record falls back to 0 or empty text, so a record with fewer fields
    // still loads.
    reveal.type = static_cast<GiftType>(it->value("type", 0));
    reveal.amount1 = it->value("amount1", 0);
    reveal.amount2 = it->value("amount2", 0);
    reveal.amount3 = it->value("amount3", 0);
    reveal.teamName = it->value("teamName", std::string());
    reveal.season = it->value("season", 0);
    reveal.rarity = it->value("rarity", std::string());
    return reveal;
}

void IAPController::ForgetReveal(const std::string& friendlyID) {
    nlohmann::json all = PendingReveals();
    // Nothing was stored for this product, so the preferences need no rewrite.
    if (all.erase(friendlyID) == 0) return;
    QFPlayerPrefs::SetString(PENDING_REVEALS_KEY, all.dump());
}

void IAPController::OnPurchasesInitialized() {
    for (const char* store : {MysteryStore, PartyStore}) {
        // Ownership is asked of the manager each time, so a store bought in an earlier run gets
        // its flag and reaches the hub again.
        if (!QFIAPManager::HasPurchasedItem(store)) continue;
        SetFlagFor(store);
        if (HubController* hub = HubController::Instance()) hub->OnPurchaseSuccess(store);
    }
}

void IAPController::OnPurchaseStart(const std::string& /*itemName*/) {
    ShowMessage("General/PurchaseUpdater/ProcessingPurchase", "General/PurchaseUpdater/PleaseWait", true);
}

void IAPController::OnPurchaseSuccess(const std::string& itemName) {
    // Hidden first, so the progress dialog is gone before Grant opens the VIP panel or the boxes.
    if (DialogPanel* dialog = StoreDialog()) dialog->Hide(true);
    Grant(itemName);
}

void IAPController::Grant(const std::string& itemName) {
    PlayerCurrency* currency = PlayerCurrency::Instance();
    // A copy taken up front, since the specials and the boxes below both need it and the record is
    // erased at the end.
    const std::optional<PurchaseReveal> reveal = PendingReveal(itemName);
    for (const auto& grant : GRANTS) {
        // Compares the text of the ids. The mega key pack, for example, adds 300 gems and 200
        // keys; the starter pack is paid here too, and its branch below just marks it as owned.
        if (itemName != grant.id || !currency) continue;
        if (grant.gems > 0) currency->AddGems(grant.gems);
        if (grant.keys > 0) currency->AddKeys(grant.keys);
    }
    if (itemName == STARTER_PACK) {
        // Owned now, however it arrived: the starter offer ends with the grant, not with a reveal.
        QFPlayerPrefs::SetBool(STARTER_PACK_KEY, true);
    } else if (itemName == VIPPack) {
        if (MasterController* master = MasterController::Instance()) master->GetUnlockManager().AddCode();
        QFPlayerPrefs::SetBool(UNCLAIMED_VIP_KEY, true);
        // Saved before the panel opens, so if the game closes while it shows, the next start finds
        // the flag and opens it again.
        QFPlayerPrefs::Save();
        OpenVipPanel();
    } else if (Special* special = SpecialFor(itemName)) {
        // The offers may not have arrived yet in this run: the contents kept at the purchase's start count.
        Special contents = *special;
        // Two zeros mean that SetupSpecial has set no gems or keys in this run. A remembered
        // reveal of type Gems with amount1 at 500 then gives 500 gems and no keys. The fallback
        // fills the local copy and leaves the member untouched.
        if (contents.gems == 0 && contents.keys == 0 && reveal) {
            contents.gems = reveal->type == GiftType::Gems ? reveal->amount1 : 0;
            contents.keys = reveal->type == GiftType::Keys ? reveal->amount1 : 0;
        }
        if (currency && contents.gems > 0) currency->AddGems(contents.gems);
        if (currency && contents.keys > 0) currency->AddKeys(contents.keys);
    }
    // A match with revealInFlight means the store panel does the draw, and opening the boxes here
    // as well would give the figures twice.
    if (reveal && reveal->type == GiftType::Boxes && revealInFlight != itemName) {
        // Paid for in an earlier run: the figures open now, drawn from what the button offered.
        PanelManager* panels = PanelManager::Instance();
        if (auto* opening = panels ? panels->GetPanel<BlindBoxOpenPanel>() : nullptr)
            opening->UnlockKnickets(KnicketUnlockSources::Store, nullptr, reveal->amount1, reveal->teamName,
                                    reveal->season, reveal->rarity);
    }
    // Comes last, once everything that reads the reveal is done. Products without a record pass
    // through unchanged.
    ForgetReveal(itemName);
}

void IAPController::OnPurchaseFailure(const std::string& itemName, const std::string& error) {
    // Cleared whichever product failed, so a later delivery of a box product isn't taken for one
    // the store panel is handling.
    revealInFlight.clear();
    ForgetReveal(itemName);
    // The general text stands for any error that matches none of the codes below.
    std::string body = "General/PurchaseUpdater/PurchaseErrorDescription";
    if (error == "PaymentDeclined") body = "General/PurchaseUpdater/PaymentDeclined";
    if (error == "UserCancelled") body = "General/PurchaseUpdater/TransactionCancelled";
    if (error == "PurchasingUnavailable") body = "General/PurchaseUpdater/PurchasingUnavailable";
    ShowMessage("General/PurchaseUpdater/PurchaseError", body, false);
}

void IAPController::OnRestoreStart() {
    ShowMessage("General/PurchaseUpdater/RestoringPurchases", "General/PurchaseUpdater/PleaseWait", true);
}

void IAPController::OnPurchasesRestored(bool success, int restoreCount) {
    std::string body = "General/PurchaseUpdater/RestorePurchasesError";
    // The count matters after a success: 2 restored shows the success text and 0 says there was
    // nothing to restore. A failure keeps the error text whatever the count.
    if (success)
        body = restoreCount > 0 ? "General/PurchaseUpdater/RestorePurchasesSuccess"
                                : "General/PurchaseUpdater/RestorePurchasesNone";
    ShowMessage("World/SettingsPanel/RestorePurchases", body, false);
}

}  // namespace knickets
