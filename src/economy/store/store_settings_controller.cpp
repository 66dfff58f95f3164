/*
 * Owns the shop records and decides how shops open: with keys, with money, through the profile or
 * for an event. Initialize loads the sheets and binds the saved flags, so it must run before shops
 * are queried; Start then tells the listeners. Key purchases go through PurchaseStore, which pays
 * and then calls UnlockStore, while money purchases arrive in OnPurchaseSuccess and reach
 * UnlockStore without spending keys. Listeners hear of changes only through UpdateLockStatus,
 * which UnlockStore does not call.
 */
#include "economy/store/store_settings_controller.hpp"

#include <algorithm>

#include "economy/data/content_sheet.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "engine/core/assets.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {
// The narrator, who also tells the player that an event is over.
constexpr RendererCharacter EVENT_OVER_SPEAKER = static_cast<RendererCharacter>(28);
}  // namespace

// One list shared by all controllers. It holds plain pointers and owns nothing, so a listener must
// unregister before it is destroyed.
std::vector<StoreSettingsController::StoreUnlockListener*>& StoreSettingsController::Listeners() {
    static std::vector<StoreUnlockListener*> listeners;  // outlives every scene
    return listeners;
}

void StoreSettingsController::Initialize() {
    halloweenSpecialLock_.Initialize(halloweenSpecialLockKey, false);
    InitialiseStoreUnlocks();
}

void StoreSettingsController::Start() {
    UpdateLockStatus();
}

void StoreSettingsController::InitialiseStoreUnlocks() {
    // Loading again destroys the old records: pointers from GetStoreSettings become invalid and
    // event openings are lost, while bought flags return from their saved keys below.
    stores_.clear();
    for (const std::string& file : engine::Assets::List(STORE_SETTINGS_FOLDER, ".tsv")) {
        const std::string path = std::string(STORE_SETTINGS_FOLDER) + "/" + file;
        const std::optional<ContentSheet> sheet = ContentSheet::Load(path);
        // A sheet that fails to load is passed over, so one bad file does not keep the other shops
        // from loading.
        if (!sheet) continue;
        for (auto& store : StoreSettings::FromSheet(*sheet, path)) stores_.push_back(std::move(store));
    }
    for (const auto& store : stores_) store->Initialize();
    if (stores_.empty()) QFLog::LogError("No shop records were found");
}

// Should two rows name the same game, the first one loaded is used. The record stays owned by this
// class, and its address holds until the shops are loaded again.
StoreSettings* StoreSettingsController::GetStoreSettings(Scenes game) const {
    const auto found = std::ranges::find_if(stores_, [&](const auto& store) { return store->Game() == game; });
    return found == stores_.end() ? nullptr : found->get();
}

bool StoreSettingsController::IsStoreUnlocked(Scenes game) const {
    if (const StoreSettings* store = GetStoreSettings(game)) return store->Unlocked();
    QFLog::LogError("Store settings for (" + EnumText(game) + ") not found");
    return false;
}

// Asks only whether the keys suffice, not whether the shop is already open: 3 keys are enough for
// a price of 3, and a free shop passes with none.
bool StoreSettingsController::CanPurchaseStore(Scenes game) const {
    const StoreSettings* store = GetStoreSettings(game);
    const PlayerCurrency* currency = PlayerCurrency::Instance();
    return store && currency && currency->Keys.Value() >= store->KeyCost();
}

void StoreSettingsController::PurchaseStore(Scenes game) {
    StoreSettings* store = GetStoreSettings(game);
    // A second tap while the unlock panel hides must not pay again, nor count the quests twice.
    if (!store || store->Bought() || store->KeyCost() == 0 || !CanPurchaseStore(game)) return;
    KeySpentData spend(store->KeyCost(), EnumText(game));
    // Instance needs no test here, because CanPurchaseStore has already refused a missing
    // currency.
    PlayerCurrency::Instance()->SpendKeys(spend);
    UnlockStore(game);
}

// Adds to both quests on every call, even if the shop was open already, so callers that may repeat
// must check first, as PurchaseStore and ValidateUnlockedStores do.
void StoreSettingsController::UnlockStore(Scenes game) {
    if (QuestController* quests = QuestController::Instance()) {
        quests->AddProgress(ObjectiveType::Common_UnlockShop, 1);
        quests->AddProgress(ObjectiveType::Common_TotalShopsUnlocked, 1);
    }
    if (StoreSettings* store = GetStoreSettings(game)) store->SetUnlocked(true);
}

// Touches only the event flag, so closing the shop after an event leaves a bought one open.
void StoreSettingsController::SetUnlockedForEvent(bool unlocked, Scenes store) {
    if (StoreSettings* settings = GetStoreSettings(store)) settings->SetEventUnlocked(unlocked);
}

// An unknown game costs 0, the same answer as a free shop; use GetStoreSettings to tell them
// apart.
int StoreSettingsController::GetStoreCost(Scenes game) const {
    const StoreSettings* store = GetStoreSettings(game);
    return store ? store->KeyCost() : 0;
}

float StoreSettingsController::GetDifficulty(Scenes game) const {
    const StoreSettings* store = GetStoreSettings(game);
    return store ? store->Difficulty() : 0;
}

Scenes StoreSettingsController::GetStreetStoreIsOn(Scenes game) const {
    if (const StoreSettings* store = GetStoreSettings(game)) return store->Street();
    QFLog::LogError("Store settings for (" + EnumText(game) + ") not found");
    return Scenes::MainStreet;  // a way home rather than a load of nothing
}

int StoreSettingsController::GetCoinsForScoreInGame(Scenes game, int score) const {
    const StoreSettings* store = GetStoreSettings(game);
    // The fallback of 1 matches the least that CoinsForScore gives, so a round still pays when its
    // shop record is missing.
    return store ? store->CoinsForScore(score) : 1;
}

// Shops opened by the event or free of charge count as well as bought ones.
int StoreSettingsController::StoresUnlockedOnStreetCount(Scenes street) const {
    return static_cast<int>(std::ranges::count_if(
        stores_, [&](const auto& store) { return store->Street() == street && store->Unlocked(); }));
}

int StoreSettingsController::StoresUnlockedCount() const {
    return static_cast<int>(std::ranges::count_if(stores_, [](const auto& store) { return store->Unlocked(); }));
}

// Goes by the price, not by payment: with a free shop, a bought one and an event-opened one that
// costs 3 keys, this gives 2 while StoresUnlockedCount gives 3.
int StoreSettingsController::PaidStoresUnlockCount() const {
    return static_cast<int>(
        std::ranges::count_if(stores_, [](const auto& store) { return store->Unlocked() && store->KeyCost() > 0; }));
}

void StoreSettingsController::UpdateLockStatus() {
    // A listener may register or leave while it is told; tell the ones listed now.
    const std::vector<StoreUnlockListener*> listeners = Listeners();
    for (StoreUnlockListener* listener : listeners)
        if (std::ranges::find(Listeners(), listener) != Listeners().end()) listener->UpdateLockedStatus();
}

void StoreSettingsController::ValidateUnlockedStores() {
    if (const PlayerController* profile = PlayerController::Instance()) {
        // The check keeps quest progress from growing each time this runs, since an open shop is
        // not unlocked again.
        if (profile->GameUnlockFasionBoutique() && !IsStoreUnlocked(Scenes::FashionBoutique))
            UnlockStore(Scenes::FashionBoutique);
        if (profile->GameUnlockItemHunt() && !IsStoreUnlocked(Scenes::ItemHunt)) UnlockStore(Scenes::ItemHunt);
    }
    // Runs even without a profile, so listeners are refreshed in either case.
    UpdateLockStatus();
}

void StoreSettingsController::HalloweenSpecialCheck() {
    if (halloweenSpecialLock_.Value()) return;
    // Set before the work, so the shop is taken back once and a later purchase of it is not undone
    // by the next check.
    halloweenSpecialLock_ = true;
    // Clears only the bought flag; a free shop or one the event still opens would remain open.
    if (StoreSettings* store = GetStoreSettings(Scenes::TrickOrTreat)) store->SetUnlocked(false);
    const TutorialManager* tutorial = TutorialManager::Instance();
    PanelManager* panels = PanelManager::Instance();
    // The shop is already locked again by now; only the message depends on a finished tutorial and
    // a panel manager.
    if (!tutorial || !tutorial->IsTutorialComplete() || !panels) return;
    if (SpeechBubblePanel* bubble = panels->GetPanel<SpeechBubblePanel>())
        bubble->ShowMultipleMessages({"HalloweenEventOver/Text1", "HalloweenEventOver/Text2"}, EVENT_OVER_SPEAKER,
                                     nullptr);
}

void StoreSettingsController::RegisterListener(StoreUnlockListener* listener) {
    // Null and repeated registrations are ignored, so a listener is told once per round and a
    // single removal is enough.
    if (listener && std::ranges::find(Listeners(), listener) == Listeners().end()) Listeners().push_back(listener);
}

void StoreSettingsController::UnregisterListener(StoreUnlockListener* listener) {
    std::erase(Listeners(), listener);
}

// The shops sold for money open the moment the store says they are paid for.
void StoreSettingsController::OnEnable() {
    QFIAPManager::RegisterListener(static_cast<IPurchaseListener*>(this));
}

// Pairs with OnEnable, so a disabled controller gets no purchase calls and leaves no pointer
// behind in the manager.
void StoreSettingsController::OnDisable() {
    QFIAPManager::UnregisterListener(static_cast<IPurchaseListener*>(this));
}

void StoreSettingsController::OnPurchaseSuccess(const std::string& itemName) {
    if (itemName == "mystery_store") UnlockStore(Scenes::FashionBoutique);
    if (itemName == "party_store") UnlockStore(Scenes::ItemHunt);
    // Not tied to the two shops: any successful purchase reports the event and marks the player as
    // a spender, gems and keys included.
    QFAnalytics::ReportEvent(IAP_SPENDER_KEY);
    QFPlayerPrefs::SetBool(IAP_SPENDER_KEY, true);
    QFPlayerPrefs::Save(true);
}

}  // namespace knickets
