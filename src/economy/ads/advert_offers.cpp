/*
 * Connects each advert offer to its video and to the reward or decline that follows. The Offer
 * functions find a panel and give it a yes and a no action; yes leads to the matching ShowAdFor
 * function, which turns away repeated requests, closes the offer and starts the video. ShowAd gets
 * three callbacks: watched to the end, failed, and closed early. The callbacks hold a Ref and test
 * it when they run, because the panel may be gone by the time a video ends. A false result means
 * nothing was shown, so the caller has to carry on by itself.
 */
#include "economy/ads/advert_offers.hpp"

#include <functional>
#include <memory>

#include "economy/ads/ad_offer_panel.hpp"
#include "economy/ads/ad_reward_coin_panel.hpp"
#include "economy/ads/frostella_panel.hpp"
#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "framework/ads/qf_ad_manager.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {

constexpr const char* VIDEO_PLACEMENT = "FreeCoins";  // every video plays under this one
constexpr const char* DOUBLER = "doubler";
constexpr const char* NO_INTERNET_TERM = "Parse/VIP/Error/NoInternet";

template <class T>
T* Find() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<T>() : nullptr;
}

/// The video could not play: say so, and let the tick (or the cross) end it like a decline.
void ShowVideoFailed(std::function<void()> thenDecline) {
    DialogPanel* dialog = Find<DialogPanel>();
    // With no dialog to show, the decline runs at once, so whatever waits for the end of the offer
    // still goes on.
    if (!dialog) {
        if (thenDecline) thenDecline();
        return;
    }
    // Both dialog buttons get a copy of run, and the copies share this one action. Whichever runs
    // first empties it, so the decline happens at most once.
    auto once = std::make_shared<std::function<void()>>(std::move(thenDecline));
    auto run = [once] {
        if (auto action = std::exchange(*once, nullptr)) action();
    };
    dialog->ShowDialog("", Localization::Get(NO_INTERNET_TERM).value_or(""), run, run, PanelShowType::Modal,
                       engine::TextAlign::Center, true, false, false);
}

void ShowAdForFreeCoins(engine::Ref<BlindBoxPanel> meter) {
    // The animating flag doubles as the guard against a second request: it goes up here and comes
    // down when the video is watched, closed or reported as failed.
    if (!meter || meter->blindBoxIsAnimating) return;
    meter->blindBoxIsAnimating = true;
    if (auto* offer = Find<DoubleCoinsPanel>()) offer->CloseForAdShow();
    const auto aborted = [meter] {
        if (!meter) return;
        meter->blindBoxIsAnimating = false;
        meter->CancelFreeCoinsAdOffer();
    };
    QFAdManager::ShowAd(
        VIDEO_PLACEMENT,
        [meter] {
            if (!meter) return;
            QFLog::Log("Video complete in FreeCoinOffer ");
            // The flag has to be down before the reward panel closes, because
            // OnFreeCoinOfferComplete logs an error if it finds it still up.
            meter->blindBoxIsAnimating = false;
            if (auto* reward = Find<AdRewardCoinPanel>())
                reward->ShowReward([meter](int coins) {
                    // The number of coins is drawn by the reward panel, so the meter is credited
                    // only when that panel closes, not when the video ends.
                    if (meter) meter->OnFreeCoinOfferComplete(coins);
                });
            QFAnalytics::AdComplete("FreeCoins", "");
        },
        [aborted](const std::string&) { ShowVideoFailed(aborted); }, aborted);
}

void ShowAdForExtraKnicket(engine::Ref<BlindBoxOpenPanel> opening) {
    if (!opening || opening->videoRequested) return;
    opening->videoRequested = true;
    if (auto* offer = Find<DoubleKnicketPanel>()) offer->CloseForAdShow();
    const auto aborted = [opening] {
        if (!opening) return;
        // Only a failed or closed video clears the request. After a full watch it stays set, so a
        // further tap cannot start a second video for the same opening.
        opening->videoRequested = false;
        opening->CancelButtonPressed();
    };
    QFAdManager::ShowAd(
        VIDEO_PLACEMENT,
        [opening] {
            QFAnalytics::AdComplete("ExtraKnicket", "");
            if (opening) opening->AwardBonusKnicket(KnicketUnlockSources::Video);
        },
        [aborted](const std::string&) { ShowVideoFailed(aborted); }, aborted);
}

// The requested flag belongs to a single offer: OfferDoubleGift makes a new one each time, and the
// yes action keeps it alive. It is not reset after a failure, since the offer then ends through
// CancelDoubleOffer.
void ShowAdForDoubleGift(engine::Ref<GiftOpenPanel> gift, std::shared_ptr<bool> requested) {
    if (!gift || *requested) return;
    *requested = true;
    if (auto* offer = Find<DoubleGiftPanel>()) offer->CloseForAdShow();
    const auto aborted = [gift] {
        if (gift) gift->CancelDoubleOffer();
    };
    QFAdManager::ShowAd(
        VIDEO_PLACEMENT,
        [gift] {
            if (gift) gift->DoubleCoins();
        },
        [aborted](const std::string&) { ShowVideoFailed(aborted); }, aborted);
}

}  // namespace

bool HasDoubler() {
    return QFIAPManager::HasPurchasedItem(DOUBLER);
}

bool AdvertReady() {
    return !TutorialManager::Active() && QFAdManager::AdAvailable();
}

// Checks only that the offer panel exists, not that a video is ready, so the caller should ask
// that first.
bool OfferFreeCoins(BlindBoxPanel& meter) {
    auto* offer = Find<DoubleCoinsPanel>();
    if (!offer) return false;
    engine::Ref<BlindBoxPanel> self(meter);
    offer->Show([self] { ShowAdForFreeCoins(self); },
                [self] {
                    if (self) self->CancelFreeCoinsAdOffer();
                });
    return true;
}

bool OfferExtraKnicket(BlindBoxOpenPanel& opening) {
    if (TutorialManager::Active()) return false;
    engine::Ref<BlindBoxOpenPanel> self(opening);
    // Ownership is tested before the availability of a video, so owners get their extra figure
    // even when no advert is loaded.
    if (HasDoubler()) {
        auto* celebration = Find<FrostellaPanel>();
        if (!celebration) return false;
        // The figure is awarded during the celebration, by the first action; nothing is left to do
        // when the panel hides, hence the null second one.
        celebration->ShowFrostella(
            [self] {
                if (self) self->AwardBonusKnicket(KnicketUnlockSources::Doubler);
            },
            nullptr, FrostellaPanel::ParticleType::BlindBox);
        return true;
    }
    auto* offer = Find<DoubleKnicketPanel>();
    if (!offer || !QFAdManager::AdAvailable()) return false;
    offer->Show([self] { ShowAdForExtraKnicket(self); },
                [self] {
                    if (self) self->CancelButtonPressed();
                });
    return true;
}

bool OfferDoubleGift(GiftOpenPanel& gift) {
    auto* offer = Find<DoubleGiftPanel>();
    if (!offer || !QFAdManager::AdAvailable()) return false;
    engine::Ref<GiftOpenPanel> self(gift);
    auto requested = std::make_shared<bool>(false);
    offer->Show([self, requested] { ShowAdForDoubleGift(self, requested); },
                [self] {
                    if (self) self->CancelDoubleOffer();
                });
    return true;
}

}  // namespace knickets
