#pragma once
// The desktop's rewarded advert: a few seconds of the game's own pictures over everything, the seconds
// left, and a close button. Closed before the end it is an advert cut short, which pays nothing.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class TestAdverts;
class Text;
class UiImage;
}  // namespace engine

namespace knickets {

class AdvertPlayer : public Panel {
public:
    static constexpr float SLIDE_SECONDS = 1.2f;  // real time per picture

    engine::Ref<engine::UiImage> picture;
    std::vector<std::string> pictures;      // what the advert shows, in turn: loaded only while it plays
    engine::Ref<engine::Text> secondsText;  // seconds left; empty once the advert has run to its end
    engine::Ref<engine::Object> doneMark;   // shown once it has run to its end

    /// Comes up while the advert service shows a video, and goes when it has closed.
    void Poll();
    /// The close button.
    void CloseAdvert();
    /// The back key does nothing here: a video is left by its own button.
    void Close() override {}

    static engine::TestAdverts* Adverts();

private:
    void ShowSlide(int index);
    bool up_ = false;
    float shownFor_ = 0;
    int slide_ = -1;
};

}  // namespace knickets
