#pragma once
// Weighted figure draws, the VIP code count, the starter-pack offer, the street lockets and the cafe's
// slots. A plain object that the master controller keeps; Initialise comes after the figures load.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/collection/knicket.hpp"
#include "framework/observable/observable_pref.hpp"

namespace knickets {

class KnicketManager;
struct GlobalSettings;

class UnlockManager {
public:
    static constexpr const char* STARTER_PACK_NAME = "starter_pack";
    /// How many places on the locket street a locket can lie at (0 to 11).
    static constexpr int LOCKET_PLACES = 12;
    /// Bonus rounds that each VIP code gives.
    static constexpr int VIP_BONUS_ROUNDS = 45;

    /// Draws from the master controller's catalogue and rarity tables.
    UnlockManager();
    /// Draws from these instead; both must outlive the manager.
    UnlockManager(KnicketManager& knickets, const GlobalSettings& settings);
    ~UnlockManager();
    /// Binds its preferences; reads the owned doll exclusives, so the figures must be loaded first.
    void Initialise();

    // Draws. None of them changes what the player owns: the opening adds the figures it reveals.
    /// An earned or bought box, by the rarity table for the player's unlock count.
    std::vector<Knicket> GetKnicketsBasedOnBlindBoxUnlockCount(int numberOfKnicketsToUnlock, bool allUnique);
    /// Counts the code, then draws the doll part and ten fixed-rarity figures. `glimmie` is empty for
    /// any doll, "other" for the less collected, or a doll's name.
    std::vector<Knicket> GetKnicketsForVIPCode(const std::string& glimmie);
    /// A shop's pack; none when nothing in the catalogue matches.
    std::optional<std::vector<Knicket>> GetKnicketsBasedOnTeamSeasonRarity(int numberOfKnicketsToUnlock,
                                                                           const std::string& teamName, int season,
                                                                           const std::string& rarity);
    /// Up to `numberOfRolls` picks until an unowned one; -1 keeps only unowned figures and picks once.
    std::optional<Knicket> GetRandomKnicketFromKnicketList(std::vector<Knicket> knicketList, int numberOfRolls);
    Knicket GetRandomKnicketForRarity(const std::string& rarity);
    /// Kept for callers that look a figure up here; always none.
    std::optional<Knicket> GetKnicketsForId(const std::string& knicketId);

    // The starter pack's two-day offer, which opens once after the tutorial.
    bool StarterPackOfferShown() const { return starterPackOfferShown_.Value(); }
    void SetStarterPackOfferShown(bool shown);
    bool IsStarterPackOfferLocked() const;
    bool IsStarterOfferInPeriod() const;
    /// Once the tutorial is complete and the pack not bought, starts its two-day offer.
    void ActivateStarterPack();
    /// Days, hours, minutes and seconds until the offer ends.
    std::string StarterPackTimeLeft() const;
    engine::DateTime StarterPackLockDate() const { return starterPackOfferLock_.Value(); }

    // VIP codes.
    ObservablePrefInt& VipCodes() { return vipCodes_; }
    /// Raised by AddCode; the cafe hangs its slot refresh on it while it is open.
    std::function<void()> OnAddVipCode;
    void AddCode();

    // The locket street.
    ObservablePrefBool& HushletsStreetIsUnlocked() { return hushletsStreetIsUnlocked_; }
    bool IsLocketLocationUsed(int locketLocationID) const;
    bool IsLocketUnlockedAtLocation(int locketLocationID) const;
    /// Lockets are numbered 1 to 3.
    bool IsLocketUnlocked(int locketID) const;
    void UnlockLocket(int locketLocationID);
    int LocketLocation(int locketID) const;

    // The cafe's slots.
    /// How many of the ascending stages the count has reached.
    static int AvailableSlots(const std::vector<int>& unlockStages, int unlockCount);
    int AvailableGlimmieSlots() const;
    int AvailableKnicketSlots() const;

private:
    struct Locket {
        ObservablePrefBool found;
        ObservablePrefInt place;
    };

    std::vector<Knicket> ApplyWeightsBasedOnBlindBoxUnlockCount(int numberOfKnicketsToUnlock, bool alwaysUnique);
    std::vector<Knicket> ApplyWeightsForVIPCode(const std::string& glimmie);
    void PlaceLockets();
    KnicketManager& Knickets() const;
    const GlobalSettings& Settings() const;

    KnicketManager* knickets_ = nullptr;
    const GlobalSettings* settings_ = nullptr;

    std::vector<int> glimmieUnlockStages_{1, 4, 7, 10, 13};
    std::vector<int> knicketUnlockStages_{1, 50, 100, 200, 400};
    ObservablePrefBool starterPackOfferShown_;
    ObservablePrefDateTime starterPackOfferLock_;
    ObservablePrefInt vipCodes_;
    ObservablePrefBool hushletsStreetIsUnlocked_;
    Locket lockets_[3];
};

}  // namespace knickets
