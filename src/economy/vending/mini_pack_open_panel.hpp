#pragma once
// Opening a mini pack from the vending machine: the dropped pack fills the screen, a tap tears it open
// and its two figures are revealed one after the other, like a blind box with a pack for a bag.
#include <functional>
#include <vector>

#include "economy/blind_box/figure_reveal.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class UiImage;
}  // namespace engine

namespace knickets {

class MiniPackOpenPanel : public FigureReveal {
public:
    MiniPackOpenPanel() { unlockSource_ = KnicketUnlockSources::Vending; }

    engine::Ref<engine::UiImage> image;  // the pack's picture
    /// Offers one more figure at the end of an earned opening; packs are bought, so scenes leave it empty.
    std::function<bool(MiniPackOpenPanel& opening)> offerExtraKnicket;

    /// Shows this pack picture, records exactly these figures as owned and reveals them. The list is the
    /// opening's own copy, so whoever drew it may reuse theirs at once.
    void OpenMiniPacks(std::vector<Knicket> knickets, KnicketUnlockSources source, engine::SpriteRef sprite,
                       std::function<void()> completeAction);

    void Wake() override;

protected:
    bool OfferExtraKnicket() override;
};

}  // namespace knickets
