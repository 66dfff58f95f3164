#pragma once
// Opening a blind box: the bag shakes, bursts, and the figures inside are revealed one by one.
// Every figure the player wins comes through here (or through a mini pack), drawn by the rules of the box.
#include <functional>
#include <string>
#include <vector>

#include "economy/blind_box/figure_reveal.hpp"

namespace knickets {

/// Keeps the back key off openings and close-ups; each of them calls it when it first wakes.
void GuardRevealsFromBackKey();

class BlindBoxOpenPanel : public FigureReveal {
public:
    enum class StoreUnlockType : int { None = 0, IAPUltraRare = 1, IAPLimitedEdition = 2 };

    /// Offers one more figure at the end of an earned opening; null when no offer can be made.
    std::function<bool(BlindBoxOpenPanel& opening)> offerExtraKnicket;

    // Count form: that many figures by the blind-box weights.
    void UnlockKnickets(KnicketUnlockSources source, std::function<void()> completeAction, int numberToUnlock);
    // Special form: a pack bought in the shop.
    void UnlockKnickets(KnicketUnlockSources source, std::function<void()> completeAction,
                        StoreUnlockType specialUnlockType);
    // Team form: figures of a team, season and rarity (each may be "any").
    void UnlockKnickets(KnicketUnlockSources source, std::function<void()> completeAction, int numberToUnlock,
                        const std::string& teamName, int season, const std::string& rarity);
    /// Records exactly these figures as owned and reveals them.
    void OpenBlindBags(std::vector<Knicket> knickets, KnicketUnlockSources source,
                       std::function<void()> completeAction);

    std::vector<Knicket> GetKnicketsForStorePurchase(StoreUnlockType type);
    std::vector<Knicket> GetKnicketsForRarityPack(const std::string& rarity, int rarityCount, int uniqueCount);

    /// One more figure with the same completion, revealed without a bag.
    void AwardBonusKnicket(KnicketUnlockSources source);
    void CancelButtonPressed();

    void Wake() override;

protected:
    bool OfferExtraKnicket() override;
};

}  // namespace knickets
