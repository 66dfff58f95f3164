/*
 * The promotion clip is fitted into the advert system by passing requests to CrossPromoPlayer and
 * turning its events into the base class's fetch and watch results. The player has a single static
 * listener slot, which Configure fills with this module.
 */
#include "progression/account/cross_promo_ad_module.hpp"

#include "framework/core/qf_log.hpp"

namespace knickets {

CrossPromoAdModule::~CrossPromoAdModule() {
    // The slot is cleared only if it still holds this module, so a newer listener is left in
    // place.
    if (CrossPromoPlayer::rewardedListener == this) CrossPromoPlayer::rewardedListener = nullptr;
}

void CrossPromoAdModule::Configure() {
    // Set before the fetch, because PrepareVideo can report to the listener before it returns.
    CrossPromoPlayer::rewardedListener = this;
    if (!AdAvailable()) FetchInternal();
}

bool CrossPromoAdModule::AdAvailable() {
    return !CrossPromoPlayer::VideoShownToday() && CrossPromoPlayer::VideoPrepared();
}

void CrossPromoAdModule::FetchInternal() {
    CrossPromoPlayer* player = CrossPromoPlayer::Instance();
    if (!player) {
        QFLog::LogError("Cross Promo Player is not Ready", "red");
        return;
    }
    player->PrepareVideo();
}

void CrossPromoAdModule::ShowInternal() {
    if (!AdAvailable()) return;
    if (CrossPromoPlayer* player = CrossPromoPlayer::Instance()) player->PlayVideo();
}

void CrossPromoAdModule::OnAdAvailable() {
    OnFetchSuccess();
    QFLog::Log("Ad available");
}

void CrossPromoAdModule::OnAdNotAvailable() {
    OnFetchFailed("Ad not available for incentivized ad");
    QFLog::Log("Ad available");
}

void CrossPromoAdModule::OnAdFinished(AdResult result) {
    switch (result) {
        case AdResult::Success:
            OnAdWatchSuccess();
            break;
        case AdResult::Canceled:
            OnAdWatchFailure("Aborted");
            break;
        case AdResult::Failed:
            OnAdWatchFailure("Failed");
            break;
    }
}

}  // namespace knickets
