#pragma once
// An offer of a reward for watching a video: free coins after a round, a gift's coins doubled, one more
// figure after an opening. Accepting asks a grown-up first; the caller plays the video.
#include <functional>
#include <string>

#include "framework/panels/panel.hpp"

namespace knickets {

class AdOfferPanel : public Panel {
public:
    std::function<void()> tickAction;   // run once the offer is accepted, past the gate
    std::function<void()> closeAction;  // run when the offer is declined, once the panel has hidden

    /// Stores both actions and shows the offer.
    void Show(std::function<void()> onTick, std::function<void()> onClose);
    using Panel::Show;

    /// The accept button: the grown-ups' gate first, then the tick action.
    void TickPressed();
    /// The decline: the close action runs after the hide.
    void Close() override;
    /// Leaves without declining, for a caller about to play the video.
    void CloseForAdShow();

    void OnShow() override;
    /// The placement the offer is counted under.
    virtual std::string AnalyticsParameter() const = 0;
};

class DoubleCoinsPanel : public AdOfferPanel {
public:
    std::string AnalyticsParameter() const override { return "FreeCoins"; }
};

class DoubleGiftPanel : public AdOfferPanel {
public:
    std::string AnalyticsParameter() const override { return "DoubleGiftCoins"; }
};

class DoubleKnicketPanel : public AdOfferPanel {
public:
    std::string AnalyticsParameter() const override { return "ExtraKnicket"; }
};

}  // namespace knickets
