#include "progression/account/cross_promo_ad_panel.hpp"

#include "progression/account/cross_promo_player.hpp"

namespace knickets {

void CrossPromoAdPanel::VideoComplete() {
    if (!isBeingPresented) return;
    videoComplete = true;
    Close();
}

void CrossPromoAdPanel::Close() {
    if (!videoComplete)
        if (CrossPromoPlayer* player = CrossPromoPlayer::Instance()) player->VideoPlayCancelled();
    videoComplete = true;  // a second close (the back key while hiding) cancels nothing more
    Panel::Close();
}

void CrossPromoAdPanel::OnClick() {
    if (CrossPromoPlayer* player = CrossPromoPlayer::Instance()) player->OnClickThrough();
}

}  // namespace knickets
