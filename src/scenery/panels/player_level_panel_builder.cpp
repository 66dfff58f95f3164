// The level bar: a star with the level's number and a mint bar that fills toward the next level, at
// the top of the screen beside the meter.
#include "economy/profile/experience_bar.hpp"
#include "economy/profile/player_level_panel.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/store_panel_builders.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {

constexpr Vec2 LEVEL_BAR_PLACE{-330, -64};  // from the top centre, left of the meter
constexpr Vec2 LEVEL_BAR_TRACK{240, 34};
constexpr float LEVEL_BAR_RIM = 6;
constexpr float LEVEL_STAR_SIZE = 84;
constexpr float LEVEL_NUMBER_SIZE = 38;

}  // namespace

void BuildPlayerLevelPanel(Object& canvas) {
    Object& host = canvas.AddChild("PlayerLevelPanel");
    auto& place = host.Add<RectTransform>();
    place.anchorMin = place.anchorMax = {0.5f, 1};
    place.anchoredPosition = LEVEL_BAR_PLACE;
    place.sizeDelta = {LEVEL_BAR_TRACK.x + LEVEL_STAR_SIZE / 2, LEVEL_STAR_SIZE};
    auto& panel = host.Add<PlayerLevelPanel>();

    // The track, its fill clipped inside it, and the star over its left end.
    UiImage& track =
        kit::Picture(host, "Track", "pill-button", kit::Paper(), LEVEL_BAR_TRACK + Vec2{2 * LEVEL_BAR_RIM});
    track.type = UiImage::Type::Sliced;
    track.Host().Get<RectTransform>()->anchoredPosition = {LEVEL_STAR_SIZE / 4, 0};
    RectTransform& window = kit::Element(track.Host(), "Window", LEVEL_BAR_TRACK);
    window.Host().Add<RectMask>();
    UiImage& fill =
        kit::Picture(window.Host(), "Fill", "pill-button", kit::Colours(kit::Tone::Mint).main, LEVEL_BAR_TRACK);
    fill.type = UiImage::Type::Sliced;
    RectTransform& inner = *fill.Host().Get<RectTransform>();
    inner.anchorMin = inner.anchorMax = {0, 0.5f};
    inner.pivot = {1, 0.5f};  // empty until the bar starts
    inner.anchoredPosition = {0, 0};
    inner.Apply();

    UiImage& star = kit::Picture(host, "Star", "star", Color{1, 1, 1, 1}, {LEVEL_STAR_SIZE, LEVEL_STAR_SIZE});
    star.Host().Get<RectTransform>()->anchoredPosition = {-LEVEL_BAR_TRACK.x / 2, 0};
    Text& number = kit::Words(star.Host(), "Level", "1", LEVEL_NUMBER_SIZE, Color{1, 1, 1, 1}, 4);
    number.alignment = TextAlign::Center;

    auto& bar = host.Add<ExperienceBar>();
    bar.levelText = number;
    bar.innerBar = inner;
    kit::PreparePanel(panel);
    panel.HideWithAnimation = false;
    ApplyPanelFlags(panel);  // left active so that it wakes and listens; the panel manager hides it
}

}  // namespace knickets::scenery
