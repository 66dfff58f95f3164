#pragma once
// What a blind box and a mini pack share: a bag that waits for a tap or shakes open by itself, bursts
// once, and shows its figures one after the other on the details panel, each close-up locked for a second.
//
// The figures are recorded as owned and saved before the bag even shows, so closing the game mid-reveal
// loses nothing. The reveal only displays them.
#include <functional>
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

class FigureReveal : public Panel {
public:
    using KnicketUnlockSources = knickets::KnicketUnlockSources;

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
    std::function<void()> OnHidden;

    int tapCount = 0;
    int tapsRequired = 1;
    bool tapAllowed = false;
    int knicketIndex = 0;
    bool videoRequested = false;

    /// The bag's tap; and the bag opening by itself, from the end of its "ForceOpen" shake.
    void TapBlindBox();
    void OpenBlindBox();

    const std::vector<Knicket>& Knickets() const { return knickets_; }
    KnicketUnlockSources UnlockSource() const { return unlockSource_; }
    std::vector<engine::Object*> UILockExclusions() const;

    void Close() override;
    void OnShow() override;
    void OnHide() override;

protected:
    /// Takes these figures for the next opening and records them as owned.
    void Configure(std::vector<Knicket> knickets, KnicketUnlockSources source, std::function<void()> completeAction);
    /// Tells the child that there was nothing to open.
    static void SayNothingToOpen();
    void ShowNextKnicket();
    /// After the last figure; true when an offer of one more keeps the opening up.
    virtual bool OfferExtraKnicket() = 0;

    std::vector<Knicket> knickets_;
    KnicketUnlockSources unlockSource_ = KnicketUnlockSources::BlindBoxEarned;
    std::function<void()> onCompleteAction_;
    bool bagOpened_ = false;  // one bag per opening, however it is tapped or opens itself

private:
    void EnableTap();
    engine::Routine TapLock();
    engine::Routine OpenBlindBoxIE();
    void CompleteOpening();
    KnicketDetailsPanel* Details();

    engine::RoutineHandle tapLock_;
};

}  // namespace knickets
