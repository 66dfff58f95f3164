// The desktop's advert: a few seconds of Pipwick's own figures, one after another in a burst of rays, the
// seconds left in a bubble, and a cross to leave. It covers the whole game.
#include <string>

#include "engine/render/sprites.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/ads/advert_player.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/store_panel_builders.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {

constexpr float ADVERT_PICTURE_SIZE = 380;
constexpr float ADVERT_LOGO_WIDTH = 300;
constexpr float ADVERT_SECONDS_SIZE = 56;
constexpr float ADVERT_CORNER = 90;  // interface units in from the top right
// Figures of several seasons, for a show with some colour in it.
constexpr const char* ADVERT_SHOWN_FIGURES[] = {"1-001", "1-005", "1-009", "2-015", "1-015", "1-026", "1-031"};

}  // namespace

AdvertPlayer& BuildAdvertPlayer(Object& canvas) {
    Object& host = canvas.AddChild("AdvertPlayer");
    host.Add<RectTransform>().Stretch();
    auto& backdrop = host.Add<UiImage>();
    backdrop.color = kit::Colours(kit::Tone::Grape).shade;  // and it keeps every tap off the game

    Object& show = kit::Element(host, "Show", Vec2{ADVERT_PICTURE_SIZE}).Host();
    kit::RayBurst(show, {0, 0, 0}, ADVERT_PICTURE_SIZE * 0.9f, kit::Tone::Lemon);
    UiImage& picture = kit::Picture(show, "Picture", "blind-box", Color{1, 1, 1, 1}, Vec2{ADVERT_PICTURE_SIZE});
    picture.preserveAspect = true;
    kit::Sparkles(show, {0, 0, 0}, ADVERT_PICTURE_SIZE / 2, 0);
    UiImage& logo = kit::Picture(host, "Logo", "logo", Color{1, 1, 1, 1}, {ADVERT_LOGO_WIDTH, ADVERT_LOGO_WIDTH / 2});
    logo.preserveAspect = true;
    RectTransform& logoRect = *logo.Host().Get<RectTransform>();
    logoRect.anchorMin = logoRect.anchorMax = {0.5f, 0};
    logoRect.anchoredPosition = {0, ADVERT_LOGO_WIDTH / 3};

    Object& corner = kit::Element(host, "Corner", {0, 0}).Host();
    RectTransform& cornerRect = *corner.Get<RectTransform>();
    cornerRect.anchorMin = cornerRect.anchorMax = {1, 1};
    cornerRect.anchoredPosition = {-ADVERT_CORNER, -ADVERT_CORNER};
    auto& player = host.Add<AdvertPlayer>();
    kit::RoundButton(corner, "CloseAdvert", "cross", kit::Tone::Peach)
        .OnClickHandler()
        .Add(player, &AdvertPlayer::CloseAdvert);
    Object& bubble = kit::Element(host, "Bubble", Vec2{kit::ROUND_BUTTON_SIZE}).Host();
    RectTransform& bubbleRect = *bubble.Get<RectTransform>();
    bubbleRect.anchorMin = bubbleRect.anchorMax = {0, 1};
    bubbleRect.anchoredPosition = {ADVERT_CORNER, -ADVERT_CORNER};
    kit::Picture(bubble, "Ring", "round-button", kit::Paper(), Vec2{kit::ROUND_BUTTON_SIZE});
    Text& seconds = kit::Words(bubble, "Seconds", "", ADVERT_SECONDS_SIZE, kit::Colours(kit::Tone::Grape).shade, 0);
    UiImage& done = kit::Picture(bubble, "Done", "tick", Color{1, 1, 1, 1}, Vec2{kit::ROUND_BUTTON_SIZE * 0.6f});

    player.picture = picture;
    player.secondsText = seconds;
    player.doneMark = done.Host();
    for (const char* id : ADVERT_SHOWN_FIGURES)
        player.pictures.push_back(std::string("Knickets/Discovered/") + id + ".png");
    player.HideWithAnimation = false;
    host.SetActive(false);
    ApplyPanelFlags(player);
    return player;
}

}  // namespace knickets::scenery
