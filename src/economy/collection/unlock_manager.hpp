#pragma once
// Weighted figure draws, the VIP code count and the starter-pack offer. Kept by the master controller.
#include <string>
#include <vector>

#include "economy/collection/knicket.hpp"

namespace knickets {

class UnlockManager {
public:
    UnlockManager();
    ~UnlockManager();
    /// Binds its preferences; reads the owned doll exclusives, so the figures must be loaded first.
    void Initialise();
    /// Once the tutorial is complete and the pack not bought, starts its two-day offer.
    void ActivateStarterPack();

    /// `count` figures by the blind-box rarity weights; with `allUnique`, none the player owns if it can.
    std::vector<Knicket> GetKnicketsBasedOnBlindBoxUnlockCount(int count, bool allUnique);
    /// `count` figures matching the filters; a filter may be "any" (empty team or rarity, season 0).
    std::vector<Knicket> GetKnicketsBasedOnTeamSeasonRarity(int count, const std::string& teamName, int season,
                                                            const std::string& rarity);
    /// A figure of the list the player lacks, or any of it when all are owned.
    Knicket GetRandomKnicketFromKnicketList(const std::vector<Knicket>& list, int excludeIndex);
};

}  // namespace knickets
