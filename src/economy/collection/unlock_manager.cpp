// The unlock bookkeeping: VIP codes, the starter-pack window, the street lockets and the cafe's slots.
#include "economy/collection/unlock_manager.hpp"

#include <algorithm>
#include <cstdlib>

#include "economy/collection/knicket_manager.hpp"
#include "engine/core/random.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/settings/global_settings.hpp"
#include "framework/util/time_formatter.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {

constexpr double STARTER_PACK_DAYS = 2;
constexpr int TIME_LEFT_TERMS = 4;  // days, hours, minutes, seconds

// A missing tutorial manager counts as an unfinished tutorial, which keeps the starter pack offer
// closed.
bool TutorialComplete() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialComplete();
}

bool StarterPackBought() {
    return QFPlayerPrefs::GetBool(UnlockManager::STARTER_PACK_NAME, false);
}

// The minimum date stands for "not set"; only the day is compared, not the time.
bool LockDateSet(const engine::DateTime& lock) {
    return lock.Date() != engine::DateTime::Min().Date();
}

int RandomPlace() {
    return engine::Random::Range(0, UnlockManager::LOCKET_PLACES);
}

// Two lockets side by side would be found together; the street's two ends are not neighbours.
bool Apart(int a, int b) {
    // Places 3 and 4 are too close, 3 and 5 are fine. The subtraction is done in long long so that
    // extreme values cannot overflow an int.
    return a != b && std::abs(static_cast<long long>(a) - b) != 1;
}

// A stored place outside the street (a damaged save) would hide its locket for good.
bool OnTheStreet(int place) {
    return place >= 0 && place < UnlockManager::LOCKET_PLACES;
}

}  // namespace

UnlockManager::UnlockManager() = default;
// Keeps pointers to both arguments, so they must outlive this object. One built without them asks
// the master controller at each use, which must exist by then.
UnlockManager::UnlockManager(KnicketManager& knickets, const GlobalSettings& settings)
    : knickets_(&knickets), settings_(&settings) {}
UnlockManager::~UnlockManager() = default;

KnicketManager& UnlockManager::Knickets() const {
    return knickets_ ? *knickets_ : MasterController::Instance()->GetKnicketManager();
}

const GlobalSettings& UnlockManager::Settings() const {
    if (settings_) return *settings_;
    return MasterController::Instance()->GetGlobalSettings();
}

// Ties the saved values to their keys and defaults. The locket places must be set up before
// PlaceLockets checks them, and the save comes last so that it includes any places that were
// moved.
void UnlockManager::Initialise() {
    // The halving below rounds down: 5 exclusives count as 2 codes, and 1 counts as none.
    const int exclusives = Knickets().GetUnlockedExclusives();
    starterPackOfferShown_.Initialize("Starter_Pack_Shown", false);
    starterPackOfferLock_.Initialize("Starter_Pack_Lock_Date", engine::DateTime::Min());
    // Players from before the codes were counted get one for every two doll exclusives they own.
    vipCodes_.Initialize("PlayerCurrency_VipCodes_Count", exclusives / 2);
    hushletsStreetIsUnlocked_.Initialize("HushletsStreet_IsUnlocked", false);
    lockets_[0].found.Initialize("Hushlets_Locket_One", false);
    lockets_[1].found.Initialize("Hushlets_Locket_Two", false);
    lockets_[2].found.Initialize("Hushlets_Locket_Three", false);
    lockets_[0].place.Initialize("Hushlets_Locket_One_LocationID", RandomPlace());
    lockets_[1].place.Initialize("Hushlets_Locket_Two_LocationID", RandomPlace());
    lockets_[2].place.Initialize("Hushlets_Locket_Three_LocationID", RandomPlace());
    PlaceLockets();
    QFPlayerPrefs::Save(true);
}

// Draws all three places again until they are on the street and none are neighbours; places that
// already fit are left alone. The street needs at least 5 places (0, 2 and 4), or the loop could
// not end. The found flags are not touched.
void UnlockManager::PlaceLockets() {
    auto placed = [this] {
        const int a = lockets_[0].place, b = lockets_[1].place, c = lockets_[2].place;
        return OnTheStreet(a) && OnTheStreet(b) && OnTheStreet(c) && Apart(a, b) && Apart(b, c) && Apart(a, c);
    };
    while (!placed())
        for (Locket& locket : lockets_) locket.place = RandomPlace();
}

void UnlockManager::SetStarterPackOfferShown(bool shown) {
    starterPackOfferShown_ = shown;
    QFPlayerPrefs::Save(true);
}

bool UnlockManager::IsStarterOfferInPeriod() const {
    return TutorialComplete() && engine::DateTime::Now() < starterPackOfferLock_.Value() && !StarterPackBought();
}

// The opposite of IsStarterOfferInPeriod: true before the offer is activated, after it has run out
// and once the pack is bought.
bool UnlockManager::IsStarterPackOfferLocked() const {
    const engine::DateTime lock = starterPackOfferLock_.Value();
    const bool running =
        TutorialComplete() && lock > engine::DateTime::Min() && engine::DateTime::Now() < lock && !StarterPackBought();
    return !running;
}

void UnlockManager::ActivateStarterPack() {
    if (!TutorialComplete()) return;
    // The window opens only once. A date that has passed still counts as set, so calling this
    // again neither extends nor restarts the two days.
    if (!LockDateSet(starterPackOfferLock_.Value()) && !StarterPackBought())
        starterPackOfferLock_ = engine::DateTime::Now().AddDays(STARTER_PACK_DAYS);
}

std::string UnlockManager::StarterPackTimeLeft() const {
    // Meaningful only while the offer runs; after that the difference is zero or negative.
    return TimeFormatter::GetString(starterPackOfferLock_.Value() - engine::DateTime::Now(), TIME_LEFT_TERMS);
}

void UnlockManager::AddCode() {
    vipCodes_ = vipCodes_.Value() + 1;
    // Called after the count has gone up, so a listener that reads it sees the new total.
    if (OnAddVipCode) OnAddVipCode();
    if (QuestController* quests = QuestController::Instance()) {
        quests->AddProgress(ObjectiveType::Common_VIPCode, 1);
        quests->AddProgress(ObjectiveType::Common_TotalVIPCodes, 1);
    }
}

bool UnlockManager::IsLocketLocationUsed(int locketLocationID) const {
    return std::ranges::any_of(lockets_, [&](const Locket& l) { return l.place.Value() == locketLocationID; });
}

bool UnlockManager::IsLocketUnlockedAtLocation(int locketLocationID) const {
    // PlaceLockets keeps the places distinct, so the first match is the only one.
    for (const Locket& locket : lockets_)
        if (locket.place.Value() == locketLocationID) return locket.found.Value();
    return false;
}

bool UnlockManager::IsLocketUnlocked(int locketID) const {
    // Locket ids run from 1 to 3 and the array from 0, so id 1 reads entry 0; any other id counts
    // as not unlocked.
    return locketID >= 1 && locketID <= 3 && lockets_[locketID - 1].found.Value();
}

// A place without a locket changes nothing.
void UnlockManager::UnlockLocket(int locketLocationID) {
    for (Locket& locket : lockets_)
        if (locket.place.Value() == locketLocationID) {
            locket.found = true;
            return;
        }
}

int UnlockManager::LocketLocation(int locketID) const {
    return locketID >= 1 && locketID <= 3 ? lockets_[locketID - 1].place.Value() : -1;
}

// Counts the stages already reached, the exact number included: stages 1, 3 and 5 with a count of
// 3 give 2 slots. Their order does not matter.
int UnlockManager::AvailableSlots(const std::vector<int>& unlockStages, int unlockCount) {
    return static_cast<int>(std::ranges::count_if(unlockStages, [&](int stage) { return stage <= unlockCount; }));
}

int UnlockManager::AvailableGlimmieSlots() const {
    return AvailableSlots(glimmieUnlockStages_, vipCodes_.Value());
}

int UnlockManager::AvailableKnicketSlots() const {
    return AvailableSlots(knicketUnlockStages_, Knickets().GetKnicketUnlockCount());
}

}  // namespace knickets
