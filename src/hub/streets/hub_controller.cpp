/*
 * Sets up a street when it opens and serves it while it runs. InitGame fills the spots with
 * figures, rolls hidden coins, places the camera and then brings shops and tutorial up to date.
 * Figures are placed in the order coin walker, quest givers, ordinary figures, all drawing from
 * one shrinking list of spots and one total. Coin waits live in the preferences, while the walking
 * coin's count lives in the settings object. Purchases arrive through the listener registered in
 * OnEnable; they are saved to the profile first and then shown by unwrapping the shop.
 */
#include "hub/streets/hub_controller.hpp"

#include <algorithm>

#include "economy/profile/player_controller.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/device/device_facts.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/enum_names.hpp"
#include "framework/panels/world_scroll_lock.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/settings/global_settings.hpp"
#include "hub/streets/cam_scroll.hpp"
#include "hub/streets/camera_pan.hpp"
#include "hub/streets/hub_interactable_building.hpp"
#include "hub/streets/hub_interactable_prop.hpp"
#include "hub/streets/shop_access.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_holder_street.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace hub_controller_detail {
constexpr float FASHION_WRAPPER_WAIT = 2;
constexpr float SETTLE_WAIT = 0.4f;
constexpr int UNLOCK_PULSES = 3;
constexpr engine::Vec3 PULSE_PUNCH{0.1f, 0.02f, 0.02f};
constexpr float PULSE_SECONDS = 0.45f;
constexpr float PULSE_GAP = 0.75f;
constexpr float VANISH_SECONDS = 1;

constexpr const char* WALK_COIN_CAP_KEY = "KnicketCoinCount";

/// The time stored under `key`, or nothing when it is missing or unreadable.
std::optional<engine::DateTime> StoredTime(const std::string& key) {
    // Stored in the store's fixed form, whatever the player's language.
    const std::string text = QFPlayerPrefs::GetString(key, "");
    // Parsing here is just a test, so that an unreadable text counts as never stored instead of as
    // a very old date.
    if (text.empty() || !engine::DateTime::Parse(text, engine::DateKind::Utc)) return std::nullopt;
    return QFPlayerPrefs::GetDate(key, engine::DateTime::Min());
}

// Returns a reference because WalkingCoinDue writes its count back into these settings. The
// fallback is static so that the count also lasts between calls when there is no master.
GlobalSettings& Settings() {
    static GlobalSettings fallback;  // a street on its own, without the game around it
    MasterController* master = MasterController::Instance();
    return master ? master->GetGlobalSettings() : fallback;
}

bool TutorialActive() {
    TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialActive();
}

// Removes the drawn entry, which is what keeps two figures off one spot. The index must lie within
// the list, so callers check for an empty list first.
template <class T>
T TakeAt(std::vector<T>& list, int index) {
    T taken = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    return taken;
}
}  // namespace hub_controller_detail
using namespace hub_controller_detail;

// Null both when no controller runs and when the running one is of another kind.
HubController* HubController::Instance() {
    return dynamic_cast<HubController*>(GameController::Instance());
}

void HubController::DisableCameraPanning(bool locked) {
    lockCameraPanning = locked;
}

void HubController::OnEnable() {
    WorldScrollLock::Changed().Add(*this, &HubController::DisableCameraPanning);
    // OnDisable must pass the same interface pointer, or the registration would outlive the
    // street.
    QFIAPManager::RegisterListener(static_cast<IPurchaseListener*>(this));  // a shop bought here unwraps at once
}

void HubController::OnDisable() {
    WorldScrollLock::Changed().Remove(*this, &HubController::DisableCameraPanning);
    QFIAPManager::UnregisterListener(static_cast<IPurchaseListener*>(this));
}

void HubController::Update() {
    CheckForHardwareBackPressed();
}

// Under cafeOverride the regular figures and the hidden coins are skipped, though the roll and its
// log still happen. The camera is moved even during a tutorial, since true is passed for
// ignoreTutorialState.
void HubController::InitGame() {
    if (!cafeOverride) FillKnicketsRegular();

    hiddenCoins_ = 0;
    // Three draws at 0.08 each leave about 78% of set-ups without a coin (0.92 cubed).
    for (int i = 0; i < HIDDEN_COIN_DRAWS; ++i)
        if (engine::Random::Value() < HIDDEN_COIN_CHANCE) ++hiddenCoins_;
    engine::Log::Info("Hidden " + std::to_string(hiddenCoins_) + " coins in the street.");
    // Coins are numbered from 0, so a roll of two uses HubCoin0Collected and HubCoin1Collected.
    // Each number has its own wait: if coin 0 was found recently, a roll of one places nothing.
    if (!cafeOverride)
        for (int n = 0; n < hiddenCoins_; ++n) SpawnCoin(HiddenCoinKey(n), n);
    if (game == Scenes::Cafe && TutorialActive())
        TutorialManager::Instance()->TriggerTutorialStateUpdate(TutorialStateTriggers::OnCafeOpened);

    if (ambientSound) QFAudioManager::Play(ambientSound, true, ambientMusicVolume);
    MoveToLastPlayedGame(true);
    shop_access::RefreshLockDisplays();
    InitGameP2();
}

void HubController::InitGameP2() {
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnReturnToStreet);
    shop_access::ValidatePurchasedShops();
    // Cleared last, after the tutorial update and the shop check have run.
    if (MasterController* master = MasterController::Instance()) master->firstRunHub = false;
}

std::string HubController::HiddenCoinKey(int n) {
    return HUB_COIN + std::to_string(n) + "Collected";
}

void HubController::SpawnCoin(const std::string& key, int n) {
    if (const auto found = StoredTime(key)) {
        const double hours = (engine::DateTime::Now() - *found).TotalHours();
        // With a setting of 4, a coin found exactly 4 hours ago stays away and one found 4.1 hours
        // ago may return.
        if (hours <= Settings().CoinSpawnTimeHidden) return;
    }
    // Only plain props hide coins; draw among those still without one.
    std::vector<HubInteractableProp*> free;
    // The exact type test shuts out classes derived from the plain prop, which the search may also
    // return.
    for (HubInteractableProp* prop : engine::FindObjectsOfType<HubInteractableProp>())
        if (typeid(*prop) == typeid(HubInteractableProp) && prop->coin == HubInteractableProp::NO_COIN)
            free.push_back(prop);
    if (free.empty()) return;
    free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))]->coin = n;
}

// Has side effects when it answers true: it stores the time and raises the count, so ask only when
// a figure can really be placed. With no stored time the cap and the waiting time are skipped and
// the toss alone decides.
bool HubController::WalkingCoinDue() {
    if (TutorialActive()) return false;
    GlobalSettings& settings = Settings();
    const int cap = QFPlayerPrefs::GetInt(WALK_COIN_CAP_KEY, settings.CoinSpawnMaxWalk);
    const bool heads = engine::Random::Range(0, 2) == 1;
    if (const auto last = StoredTime(HUB_COIN_WALK)) {
        // Once the cap is reached it holds for the rest of the run: the reset below is never reached.
        if (settings.CoinSpawnCountWalk >= cap) return false;
        // The elapsed minutes only reset the count; they don't block a coin. With a cap of 3 and a
        // count of 2, a coin may come a minute after the last one, and the next call is then
        // refused.
        if ((engine::DateTime::Now() - *last).TotalMinutes() > settings.CoinSpawnTimeWalk)
            settings.CoinSpawnCountWalk = 0;
    }
    if (!heads) return false;
    QFPlayerPrefs::SetDate(HUB_COIN_WALK, engine::DateTime::Now());
    QFPlayerPrefs::Save();  // a street has no round whose end would save it
    ++settings.CoinSpawnCountWalk;
    return true;
}

void HubController::FillKnicketsRegular() {
    int count = totalKnicketCount;
    if (engine::DeviceFacts::Get().apiLevel < OLD_DEVICE_API_LEVEL) count = totalKnicketCountOldDevice;
    // Working copies, because the draws below remove entries and the configured lists must stay
    // whole for another fill.
    std::vector<std::string> priority = priorityKnickets;
    std::vector<std::string> regular = knickets;
    std::vector<engine::Ref<engine::Object>> spots;
    for (const auto& spot : knicketPositions)
        if (spot) spots.push_back(spot);
    engine::Object* parent = streetScene ? streetScene.Get() : nullptr;

    // The count is tested first so that a street without room for figures doesn't use up a walking
    // coin.
    int placed = count > 0 && PlaceCoinWalker(spots, FigureParent::Street) ? 1 : 0;
    // Then the givers, one per quest that this street offers, each on a spot of its own.
    QuestController* quests = QuestController::Instance();
    if (quests && game != Scenes::HushletsStreet)
        placed +=
            PlaceQuestGivers(quests->GetActiveQuestSlotsByStreet(game), spots, count - placed, FigureParent::Street);
    // Continues from the figures already standing: with a count of 5, one coin walker and two
    // givers, two more are drawn here.
    for (int i = placed; i < count; ++i) {
        // Draw from what remains; a name whose template is missing is dropped and the next one tried.
        engine::Object* figure = nullptr;
        while (!figure && !spots.empty() && (!priority.empty() || !regular.empty())) {
            // Regular names are drawn only once the priority list has run out.
            std::vector<std::string>& names = priority.empty() ? regular : priority;
            const std::string name = TakeAt(names, engine::Random::Range(0, static_cast<int>(names.size())));
            // The name may stand in both lists or twice in one, so every copy goes and no figure
            // appears twice through this loop.
            std::erase(priority, name);
            std::erase(regular, name);
            const std::string path = KNICKET_PATH + name;
            // Checked before a spot is drawn, so a missing template costs a name but no spot.
            if (!engine::Templates::Exists(path)) continue;
            engine::Object& spot = *TakeAt(spots, engine::Random::Range(0, static_cast<int>(spots.size())));
            figure = engine::Templates::Instantiate(path, parent, spot.transform.Position(), spot.transform.Rotation());
            if (!figure) engine::Log::Error("Failed to spawn " + path);
        }
        if (!figure) break;  // nothing left to draw from
    }
}

engine::Object* HubController::ParentFor(engine::Object& spot, FigureParent parent) const {
    if (parent == FigureParent::SpotsParent) return spot.Parent();
    return streetScene ? streetScene.Get() : nullptr;
}

bool HubController::PlaceCoinWalker(std::vector<engine::Ref<engine::Object>>& spots, FigureParent parent) {
    // WalkingCoinDue comes last because a true answer is recorded at once; the template and a spot
    // must be certain by then.
    if (!knicketCoin || spots.empty() || !WalkingCoinDue()) return false;
    engine::Object& spot = *TakeAt(spots, engine::Random::Range(0, static_cast<int>(spots.size())));
    engine::Instantiate(knicketCoin, ParentFor(spot, parent), spot.transform.Position(), spot.transform.Rotation(),
                        "CoinKnicket");
    return true;
}

// Stops at `most` or when the spots run out, and returns the number placed so that the caller can
// subtract it from its total. Without the holder template no giver is placed at all.
int HubController::PlaceQuestGivers(const std::vector<QuestSlot*>& slots,
                                    std::vector<engine::Ref<engine::Object>>& spots, int most, FigureParent parent) {
    MasterController* master = MasterController::Instance();
    if (!questHolderPrefab) return 0;
    int placed = 0;
    for (QuestSlot* slot : slots) {
        if (placed >= most || spots.empty()) break;
        const std::string path = std::string(KNICKET_PATH) + QUEST_GIVER_PATH + EnumText(slot->QuestGiver());
        engine::Log::Info("Quest giver " + path);
        // As with ordinary figures, a missing template skips this quest before any spot is taken.
        if (!engine::Templates::Exists(path)) {
            engine::Log::Error("No figure for the quest giver " + path);
            continue;
        }
        engine::Object& spot = *TakeAt(spots, engine::Random::Range(0, static_cast<int>(spots.size())));
        engine::Object* figure = engine::Templates::Instantiate(path, ParentFor(spot, parent),
                                                                spot.transform.Position(), spot.transform.Rotation());
        if (!figure) continue;
        engine::Log::Info("Quest giver placed: " + figure->name);
        // The holder hangs under the controller, not under the figure, so it is handed the figure
        // explicitly.
        engine::Object& holderObject = engine::Instantiate(questHolderPrefab, &Host(), "QuestGiver");
        if (auto* holder = holderObject.Get<QuestHolderStreet>()) {
            holder->SetScene(master ? master->currentGame : game);
            holder->Initialise(*figure, slot, figure);
        }
        holderObject.transform.SetLocalEuler({0, 180, 0});
        ++placed;
    }
    if (placed > 0) engine::Log::Info("Quest givers in the street: " + std::to_string(placed));
    return placed;
}

// Only x is taken from the shop. With no last game, or no building for it here, the main camera's
// own x is passed on and the answer is false.
bool HubController::MoveToLastPlayedGame(bool ignoreTutorialState) {
    if (TutorialActive() && !ignoreTutorialState) return false;
    CameraPan* pan = cameraPanner.Get();
    if (!pan) return false;
    MasterController* master = MasterController::Instance();
    if (master && master->LastPlayedGame() != Scenes::None)
        if (HubInteractableBuilding* shop = GetShopForGame(master->LastPlayedGame())) {
            pan->SetToX(shop->Xform().Position().x);
            return true;
        }
    if (engine::Camera* main = engine::Camera::Main()) pan->SetToX(main->Xform().Position().x);
    return false;
}

// The first match wins, and callers must handle null. It searches the scene on each call, so it is
// better not used every frame.
HubInteractableBuilding* HubController::GetShopForGame(Scenes shopGame) const {
    for (HubInteractableBuilding* building : engine::FindObjectsOfType<HubInteractableBuilding>())
        if (building->Game() == shopGame) return building;
    return nullptr;
}

// Without a camera panner nothing moves and the callback is never called.
void HubController::PanToGame(Scenes shopGame, std::function<void()> callback) {
    if (CameraPan* pan = cameraPanner.Get())
        pan->PanToGame(shopGame, std::move(callback), LOCKED_SHOP_PAN_SPEED, engine::Ease::OutQuart);
}

void HubController::PanToGameAndOpen(Scenes shopGame) {
    if (CameraPan* pan = cameraPanner.Get()) pan->PanToGameAndOpen(shopGame);
}

void HubController::ShowStreetScene(bool show) {
    if (engine::Object* street = streetScene.Get()) street->SetActive(show);
}

// The unlock is saved before the show starts, so leaving the street halfway through loses nothing.
// A street without the matching wrapper skips the show, and other item names are just logged.
void HubController::OnPurchaseSuccess(const std::string& itemName) {
    engine::Log::Info("Buy store " + itemName);
    PlayerController* profile = PlayerController::Instance();
    if (itemName == "mystery_store") {
        if (profile) {
            profile->SetGameUnlockFasionBoutique(true);
            profile->SavePreferences();
        }
        if (fashionBoutiqueWrapper) StartRoutine(UnlockStoreRoutine(fashionBoutiqueWrapper, fashionUnlockParticles));
    } else if (itemName == "party_store") {
        engine::Log::Info("Party unlocked");
        if (profile) {
            profile->SetGameUnlockItemHunt(true);
            profile->SavePreferences();
        }
        if (itemHuntWrapper) StartRoutine(UnlockStoreRoutine(itemHuntWrapper, itemHuntUnlockParticles));
    }
}

// The wrapper and particles are taken by value because the routine outlives the call that started
// it. The boutique takes 2 + 0.4 + 1 = 3.4 seconds; the other wrapper takes three pulses of 0.75,
// then 0.4 and 1, so 3.65.
engine::Routine HubController::UnlockStoreRoutine(engine::Ref<engine::Object> wrapper,
                                                  engine::TemplateBuilder particles) {
    if (!wrapper || !wrapper->ActiveInHierarchy()) co_return;
    if (wrapper == fashionBoutiqueWrapper) {
        co_await engine::wait::Seconds{FASHION_WRAPPER_WAIT};
    } else {
        for (int i = 0; i < UNLOCK_PULSES; ++i) {
            QFAudioManager::Play(pulseSound);
            engine::Tween::PunchScale(wrapper, PULSE_PUNCH, PULSE_SECONDS);
            // Longer than the 0.45-second punch, so each pulse ends and rests for 0.3 seconds
            // before the next begins.
            co_await engine::wait::Seconds{PULSE_GAP};
        }
    }
    co_await engine::wait::Seconds{SETTLE_WAIT};
    // The wrapper may have been destroyed during the waits, so it is checked again here and once
    // more before it is switched off.
    if (!wrapper) co_return;
    QFAudioManager::Play(unlockSound);
    engine::Tween::Scale(wrapper, 0.f, VANISH_SECONDS);
    // Created without a parent so that the particles don't shrink along with the wrapper.
    if (particles)
        engine::Instantiate(particles, nullptr, wrapper->transform.Position(), engine::Quat{1, 0, 0, 0}, "Unlock");
    if (CamScroll* scroll = camFollowObject.Get()) scroll->SetControl(true);
    co_await engine::wait::Seconds{VANISH_SECONDS};
    // Waits out the whole shrink first; switching it off earlier would cut the tween short on
    // screen.
    if (engine::Object* w = wrapper.Get()) w->SetActive(false);
}

}  // namespace knickets
