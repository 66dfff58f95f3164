#pragma once
// Opening a blind box: the bag shakes, bursts, and the figures inside are revealed one by one.
//
// Every figure the player wins comes through here: the figures are drawn, recorded as owned and saved
// before the bag even shows, so closing the game mid-reveal loses nothing. The reveal only displays them.
#include <functional>
#include <string>
#include <vector>

#include "economy/blind_box/knicket_unlock_sources.hpp"
#include "economy/collection/knicket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace knickets {

class KnicketDetailsPanel;

/// Keeps the back key off openings and close-ups; each of them calls it when it first wakes.
void GuardRevealsFromBackKey();

class BlindBoxOpenPanel : public Panel {
public:
    using KnicketUnlockSources = knickets::KnicketUnlockSources;
    enum class StoreUnlockType : int { None = 0, IAPUltraRare = 1, IAPLimitedEdition = 2 };

    /// Taps on the bag and on the details' close wait this long after each reveal.
    static constexpr float TAP_LOCK_SECONDS = 1;
    /// From the bag's burst to the first figure.
    static constexpr float OPEN_TO_REVEAL_SECONDS = 0.6f;

    // Set when the panel is built.
    engine::Ref<engine::Animator> blindBoxAnimator;  // "ForceOpen" shakes it open by itself; "OpenBag" bursts it
    engine::ClipPtr revealSound;
    engine::ClipPtr tapBoxSound;
    std::vector<engine::Ref<engine::Object>> uILockExclusions;
    /// The burst's confetti and rays, played where the bag was.
    std::function<void()> onBagBurst;
    /// Offers one more figure at the end of an earned opening; null when no offer can be made.
    std::function<bool(BlindBoxOpenPanel& opening)> offerExtraKnicket;
    std::function<void()> OnHidden;

    int tapCount = 0;
    int tapsRequired = 1;
    bool tapAllowed = false;
    int knicketIndex = 0;
    bool videoRequested = false;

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

    /// The bag's tap; and the bag opening by itself, from the end of its "ForceOpen" shake.
    void TapBlindBox();
    void OpenBlindBox();
    /// One more figure with the same completion, revealed without a bag.
    void AwardBonusKnicket(KnicketUnlockSources source);
    void CancelButtonPressed();

    const std::vector<Knicket>& Knickets() const { return knickets_; }
    KnicketUnlockSources UnlockSource() const { return unlockSource_; }
    std::vector<engine::Object*> UILockExclusions() const;

    void Wake() override;
    void Close() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Configure(std::vector<Knicket> knickets, KnicketUnlockSources source, std::function<void()> completeAction);
    void EnableTap();
    engine::Routine TapLock();
    engine::Routine OpenBlindBoxIE();
    void ShowNextKnicket();
    void CompleteOpening();
    KnicketDetailsPanel* Details();

    std::vector<Knicket> knickets_;
    KnicketUnlockSources unlockSource_ = KnicketUnlockSources::BlindBoxEarned;
    std::function<void()> onCompleteAction_;
    engine::RoutineHandle tapLock_;
    bool bagOpened_ = false;  // one bag per opening, however it is tapped or opens itself
};

}  // namespace knickets
