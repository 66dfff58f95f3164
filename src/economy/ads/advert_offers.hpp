#pragma once
// The three advert offers as their callers run them: free coins after a round, one more figure after an
// earned opening, a coin gift doubled. Each shows its offer, plays the video once a grown-up has said yes,
// and pays only for a video watched to its end; a failed or closed video ends like a declined offer.
// Owners of the doubler get the celebration instead, with the extra reward at its height.
namespace knickets {

class BlindBoxPanel;
class BlindBoxOpenPanel;
class GiftOpenPanel;

/// The meter's free-coins offer; false when no offer panel is loaded.
bool OfferFreeCoins(BlindBoxPanel& meter);
/// The end of an earned opening: the doubler's extra figure, or the offer of one. False when neither.
bool OfferExtraKnicket(BlindBoxOpenPanel& opening);
/// A coin gift: the offer to double it by a video. False when none can be made.
bool OfferDoubleGift(GiftOpenPanel& gift);
/// Whether the permanent doubler is owned.
bool HasDoubler();
/// Whether a video could be offered now: one is ready and no lesson of the tutorial runs.
bool AdvertReady();

}  // namespace knickets
