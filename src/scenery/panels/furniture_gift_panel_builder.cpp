// Furniture as a present: a wrapped gift bobs over a dimmed screen, and a tap bursts it to show the
// pieces in a row. Another tap puts them away in the cafe.
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "hub/cafe/furniture_gift_panel.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/cafe_panel_builders.hpp"
#include "scenery/panels/gift_screen_builder.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace furniture_gift_look {
constexpr float GIFT_SIZE = 300;
constexpr float PIECE_SIZE = 190;
constexpr float PIECE_STEP = 230;  // interface units between two pieces' middles
const char* const PIECES = "Pieces";
const char* const HINT = "Hint";
}  // namespace furniture_gift_look

void BuildFurnitureGiftPanel(Object& canvas) {
    using namespace furniture_gift_look;
    Object& host = GiftBackdrop(canvas, "FurnitureGiftPanel", kit::Tone::Pink);
    Text& title = kit::Title(host, "FurnitureGiftPanel/Title");
    title.Host().Get<RectTransform>()->anchoredPosition = {0, 270};
    Text& hint = kit::Label(host, "FurnitureGiftPanel/Tap", kit::LABEL_SIZE, true);
    hint.Host().Get<RectTransform>()->anchoredPosition = {0, -270};
    hint.Host().name = HINT;  // the opening hides it
    Object& pieces = GiftAndContents(host, GIFT_SIZE, PIECES);

    auto& panel = host.Add<FurnitureGiftPanel>();
    panel.HideWithAnimation = false;
    panel.imageParent = pieces;
    panel.padding = PIECE_STEP;
    panel.imagePrefab = [](Object& root) {
        root.Add<RectTransform>().sizeDelta = Vec2{PIECE_SIZE};
        kit::Picture(root, "Card", "card", kit::Paper(), Vec2{PIECE_SIZE});
        auto& image = kit::Element(root, "Piece", Vec2{PIECE_SIZE * 0.86f}).Host().Add<UiImage>();
        image.raycastTarget = false;
    };
    GiftTapArea(host, panel);

    static const auto clips = GiftClips(PIECES, FurnitureGiftPanel::OPEN, HINT, FurnitureGiftPanel::SHOW_CENTER);
    panel.animator = GiftAnimator(host, panel, clips);
    panel.giftRevealAudio = AudioClip::Load("Audio/Effects/success");
    ApplyPanelFlags(panel);
    host.SetActive(false);
}

}  // namespace knickets::scenery
