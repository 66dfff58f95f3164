#include "scenery/panels/store_cards.hpp"

#include <algorithm>
#include <array>

#include "engine/anim/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {

constexpr float CARDS_CARD_RIM = 8;
constexpr float CARDS_HEAP_ICON = 92;  // one picture of the heap
constexpr float CARDS_HEAP_Y = 58;     // the heap's middle, above the card's
constexpr float CARDS_AMOUNT_Y = -8;
constexpr float CARDS_AMOUNT_SIZE = 46;
constexpr float CARDS_CAPTION_TOP = -30;  // just under the amount's outline
constexpr float CARDS_CAPTION_SIZE = 22;
constexpr float CARDS_CAPTION_MARGIN = 14;
constexpr float CARDS_PRICE_HEIGHT = 64;
constexpr float CARDS_PRICE_SIZE = 30;
constexpr float CARDS_PRICE_ICON = 38;
constexpr float CARDS_BEST_STAR = 64;

// Where the pictures of a heap lie, for up to five: the first in front, the rest peeping out behind.
constexpr std::array<Vec2, 5> CARDS_HEAP_PLACES{Vec2{0, -6}, Vec2{-34, 16}, Vec2{34, 16}, Vec2{-18, 40}, Vec2{20, 44}};
constexpr std::array<float, 5> CARDS_HEAP_TILTS{0, 12, -12, 20, -18};

void CardHeap(Object& tile, const CardLook& look) {
    Object& heap = kit::Element(tile, "Heap", {CARDS_HEAP_ICON * 2, CARDS_HEAP_ICON * 1.6f}).Host();
    kit::Place(heap, {0, CARDS_HEAP_Y});
    // A card without a heap of its own (an offer's) shows the pictures its owner puts in.
    const int count = look.icon.empty() ? 0 : std::clamp(look.heap, 1, static_cast<int>(CARDS_HEAP_PLACES.size()));
    // Drawn back to front, so the first picture lies on top.
    for (int i = count - 1; i >= 0; --i) {
        UiImage& picture = kit::Picture(heap, "Piece" + std::to_string(i), look.icon, Color{1, 1, 1, 1},
                                        Vec2{CARDS_HEAP_ICON * (i == 0 ? 1.f : 0.8f)});
        picture.preserveAspect = true;
        kit::Place(picture.Host(), CARDS_HEAP_PLACES[static_cast<size_t>(i)]);
        picture.Host().transform.SetLocalEuler({0, 0, CARDS_HEAP_TILTS[static_cast<size_t>(i)]});
    }
}

}  // namespace

CardParts CardTile(Object& parent, const std::string& name, const CardLook& look, Vec2 size) {
    const kit::ToneColours& tone = kit::Colours(look.tone);
    UiImage& rim = kit::Picture(parent, name, "card", kit::Paper(), size);
    rim.type = UiImage::Type::Sliced;
    rim.raycastTarget = true;  // the whole tile takes the tap
    Object& tile = rim.Host();
    auto& element = tile.Add<LayoutElement>();
    element.preferredWidth = size.x;
    element.preferredHeight = size.y;
    UiImage& face = kit::Picture(tile, "Face", "card", tone.tint, size - Vec2{2 * CARDS_CARD_RIM});
    face.type = UiImage::Type::Sliced;
    kit::MarkSolid(rim, kit::CARD_SIDE_PIXELS);
    kit::MarkSolid(face, kit::CARD_SIDE_PIXELS);

    CardHeap(tile, look);
    if (look.best) {
        UiImage& star = kit::Picture(tile, "Best", "star", Color{1, 1, 1, 1}, Vec2{CARDS_BEST_STAR});
        kit::Place(star.Host(), {size.x / 2 - CARDS_BEST_STAR / 3, size.y / 2 - CARDS_BEST_STAR / 3});
        kit::Sparkles(star.Host(), {0, 0, 0}, CARDS_BEST_STAR / 2, 0);
    }
    Text& amount = kit::Words(tile, "Amount", look.amount, CARDS_AMOUNT_SIZE, kit::Paper(), CARDS_AMOUNT_SIZE * 0.12f);
    amount.outlineColor = tone.shade;
    kit::Place(amount.Host(), {0, CARDS_AMOUNT_Y});
    if (!look.caption.empty()) {
        Text& caption = kit::Words(tile, "Caption", kit::Words(look.caption), CARDS_CAPTION_SIZE, kit::Ink(), 0);
        // Hung from under the amount: a second line goes down towards the price, never up into the amount.
        caption.alignment = TextAlign::Top;
        caption.wrap = true;
        caption.autoSize = true;
        // A narrow card of a full page may need three short lines in a longer language.
        caption.minSize = CARDS_CAPTION_SIZE * 0.5f;
        caption.maxSize = CARDS_CAPTION_SIZE;
        const float bottom = -size.y / 2 + CARDS_PRICE_HEIGHT + 6;  // the price pill's top
        caption.Host().Get<RectTransform>()->sizeDelta = {size.x - 2 * CARDS_CAPTION_MARGIN,
                                                          CARDS_CAPTION_TOP - bottom};
        kit::Place(caption.Host(), {0, (CARDS_CAPTION_TOP + bottom) / 2});
    }

    // The price, on a pill lying across the card's foot.
    UiImage& pill = kit::Picture(tile, "Price", "pill-button", kit::Paper(), {size.x - 16, CARDS_PRICE_HEIGHT});
    pill.type = UiImage::Type::Sliced;
    kit::Place(pill.Host(), {0, -size.y / 2 + CARDS_PRICE_HEIGHT / 2 + 6});
    UiImage& pillFace = kit::Picture(pill.Host(), "Face", "pill-button", kit::Colours(kit::Tone::Mint).main,
                                     {size.x - 28, CARDS_PRICE_HEIGHT - 12});
    pillFace.type = UiImage::Type::Sliced;
    Text& price = kit::Words(pill.Host(), "Label", "", CARDS_PRICE_SIZE, kit::Paper(), CARDS_PRICE_SIZE * 0.1f);
    if (!look.priceIcon.empty()) {
        kit::Picture(pill.Host(), "Icon", look.priceIcon, Color{1, 1, 1, 1}, Vec2{CARDS_PRICE_ICON});
        kit::Place(*pill.Host().Find("Icon"), {-(size.x - 28) / 2 + CARDS_PRICE_ICON / 2 + 10, 0});
        kit::Place(price.Host(), {CARDS_PRICE_ICON / 2, 0});
    }
    return {tile, price};
}

void AnimateLikeAButton(Object& tile) {
    auto& animator = tile.Add<Animator>();
    animator.controller = kit::ButtonController();
    animator.updateMode = Animator::UpdateMode::Unscaled;
}

ClipPtr CardTapSound() {
    return AudioClip::Load("Audio/Effects/tap.ogg");
}

}  // namespace knickets::scenery
