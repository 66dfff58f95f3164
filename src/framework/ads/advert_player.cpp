/*
 * Mirrors the test advert service on a panel. Poll raises the panel when a video starts, turns the
 * pictures and counts down while it runs, and hides the panel once the service stops showing.
 * CloseAdvert only tells the service, so the panel itself goes at a later Poll.
 */
#include "framework/ads/advert_player.hpp"

#include <cmath>
#include <string>

#include "engine/core/time.hpp"
#include "engine/device/adverts.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"

namespace knickets {

// Null when the service in use is of another kind, which Poll treats as nothing showing.
engine::TestAdverts* AdvertPlayer::Adverts() {
    return dynamic_cast<engine::TestAdverts*>(&engine::Adverts::Service());
}

// The index keeps growing and wraps here: with 3 pictures, index 4 shows the second.
void AdvertPlayer::ShowSlide(int index) {
    if (pictures.empty() || !picture) return;
    slide_ = index;
    picture->sprite = engine::Sprites::Get(pictures[static_cast<size_t>(index) % pictures.size()]);
}

void AdvertPlayer::Poll() {
    engine::TestAdverts* adverts = Adverts();
    const bool showing = adverts && adverts->Showing();
    if (!showing) {
        if (up_) Hide(true);
        if (up_ && picture) picture->sprite = nullptr;  // the kept panel holds no picture while it waits
        up_ = false;
        return;
    }
    if (!up_) {
        up_ = true;
        shownFor_ = 0;
        ShowSlide(0);
        Show();
    }
    shownFor_ += engine::Time::UnscaledDelta();  // the game stands still while it plays
    // At 3 seconds, 3 / 1.2 is 2.5, which gives slide 2.
    const int slide = static_cast<int>(shownFor_ / SLIDE_SECONDS);
    if (slide != slide_) ShowSlide(slide);
    const float left = adverts->Remaining();
    // Rounded up, so 0.2 seconds left still reads 1.
    if (secondsText) secondsText->SetText(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "");
    if (doneMark) doneMark->SetActive(left <= 0);
}

void AdvertPlayer::CloseAdvert() {
    if (engine::TestAdverts* adverts = Adverts()) adverts->Close();
}

}  // namespace knickets
