/*
 * Builds a clipped, vertically scrolling window and the cards that go in it. Grid returns the
 * content object rather than the window, and that is what GridCard expects as its parent: the
 * layout group there places the cards and the fitter turns their rows into a height to scroll
 * through. Cards have a fixed size, so a grid made with another cell size does not change the
 * proportions worked out inside them.
 */
#include "scenery/kit/widgets/grid.hpp"

#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float CELL_GAP = 14;         // interface units between cards
constexpr float PICTURE_SHARE = 0.8f;  // of the card's height
constexpr float NAME_SIZE = 22;
constexpr float UNKNOWN_SIZE = 64;
}  // namespace

Object& Grid(Object& parent, Vec2 size, int columns, Vec2 cell) {
    RectTransform& window = Element(parent, "Grid", size);
    window.Host().Add<RectMask>();
    auto& catcher = window.Host().Add<UiImage>();  // drags between the cards still scroll
    catcher.color = Color{1, 1, 1, 0};
    auto& scroll = window.Host().Add<ScrollRect>();
    scroll.horizontal = false;

    RectTransform& content = Element(window.Host(), "Content", {0, 0});
    // Anchored along the window's top edge, the content takes the window's width, and the pivot at
    // its top makes added rows extend it downwards.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1};
    auto& grid = content.Host().Add<GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {CELL_GAP, CELL_GAP};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.childAlignment = Alignment::UpperCenter;
    auto& fitter = content.Host().Add<ContentSizeFitter>();
    // Only the height is fitted; the width stays with the anchors.
    fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    scroll.content = content;
    return content.Host();
}

Object& GridCard(Object& grid, const std::string& picture, const std::string& name, Tone tone) {
    const bool found = !picture.empty();
    // A card still to be found ignores the tone and name it was given, so neither gives the figure
    // away.
    const Color tint = found ? Colours(tone).tint : Colours(Tone::Grape).tint.WithAlpha(0.6f);
    auto& card = Picture(grid, found ? name : "Unknown", "card", tint, GRID_CARD_SIZE);
    card.raycastTarget = true;  // a card is tapped to look closer
    Object& host = card.Host();
    const float height = GRID_CARD_SIZE.y;
    if (!found) {
        Words(host, "Mark", "?", UNKNOWN_SIZE, Colours(Tone::Grape).main.WithAlpha(0.5f), 0);
        return host;
    }
    Object& art = Element(host, "Picture", Vec2{height * PICTURE_SHARE}).Host();
    auto& image = art.Add<UiImage>();
    image.sprite = Sprites::Get(picture);
    image.preserveAspect = true;
    image.raycastTarget = false;
    // On a card 158 high the picture is 126.4 and moves up 15.8, which puts its top level with the
    // card's and leaves the strip below for the name.
    art.Get<RectTransform>()->anchoredPosition = {0, height * 0.1f};
    Text& label = Words(host, "Name", name, NAME_SIZE, Colours(tone).shade, 0);
    label.Host().Get<RectTransform>()->anchoredPosition = {0, -height * 0.38f};
    return host;
}

}  // namespace knickets::kit
