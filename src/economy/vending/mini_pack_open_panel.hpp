#pragma once
// Opening a mini pack from the vending machine: the dropped pack fills the screen, a tap tears it open
// and its two figures are revealed one after the other, like a blind box with a pack for a bag.
#include <functional>
#include <vector>

#include "economy/blind_box/knicket_unlock_sources.hpp"
#include "economy/collection/knicket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class Animator;
class Object;
class UiImage;
}  // namespace engine

namespace knickets {

class KnicketDetailsPanel;

class MiniPackOpenPanel : public Panel {
public:
    // The blind box's reasons; a pack never comes from the newsletter.
    using KnicketUnlockSources = knickets::KnicketUnlockSources;

    static constexpr float TAP_LOCK_SECONDS = 1;
    static constexpr float OPEN_TO_REVEAL_SECONDS = 0.6f;

    engine::Ref<engine::Animator> blindBoxAnimator;  // "ForceOpen" shakes it open by itself; "OpenBag" tears it
    engine::ClipPtr revealSound;
    engine::ClipPtr tapBoxSound;
    engine::Ref<engine::UiImage> image;  // the pack's picture
    std::vector<engine::Ref<engine::Object>> uILockExclusions;
    std::function<void()> onBagBurst;
    /// Offers one more figure at the end of an earned opening; packs are bought, so scenes leave it empty.
    std::function<bool(MiniPackOpenPanel& opening)> offerExtraKnicket;
    std::function<void()> OnHidden;

    int tapCount = 0;
    int tapsRequired = 1;
    bool tapAllowed = false;
    int knicketIndex = 0;
    bool videoRequested = false;

    /// Shows this pack picture, records exactly these figures as owned and reveals them. The list is the
    /// opening's own copy, so whoever drew it may reuse theirs at once.
    void OpenMiniPacks(std::vector<Knicket> knickets, KnicketUnlockSources source, engine::SpriteRef sprite,
                       std::function<void()> completeAction);

    void TapBlindBox();
    void OpenBlindBox();

    const std::vector<Knicket>& Knickets() const { return knickets_; }
    KnicketUnlockSources UnlockSource() const { return unlockSource_; }
    std::vector<engine::Object*> UILockExclusions() const;

    void Wake() override;
    void Close() override;
    void OnShow() override;
    void OnHide() override;

private:
    void EnableTap();
    engine::Routine TapLock();
    engine::Routine OpenPackIE();
    void ShowNextKnicket();
    void CompleteOpening();
    KnicketDetailsPanel* Details();

    std::vector<Knicket> knickets_;
    KnicketUnlockSources unlockSource_ = KnicketUnlockSources::Vending;
    std::function<void()> onCompleteAction_;
    engine::RoutineHandle tapLock_;
    bool bagOpened_ = false;  // one tear per pack, however it is tapped or opens itself
};

}  // namespace knickets
