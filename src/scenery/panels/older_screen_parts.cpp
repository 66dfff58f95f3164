#include "scenery/panels/older_screen_parts.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/pointer_event_relay.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/legacy/ui_navigation_button.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::scenery {

using namespace engine;

namespace older_parts {
constexpr float SCREEN_DIM = 0.45f;  // of the ink laid over the town behind an older screen
constexpr float MENU_ICON_SHARE = 0.6f;
constexpr float CORNER_INSET = 66;      // the back button's centre, in from the card's lower left corner
constexpr float PRESS_SECONDS = 0.15f;  // a beat for the press to show before the screens switch
}  // namespace older_parts

UI_Navigation_Button& OlderNavButton(Object& parent, const std::string& name, const std::string& icon, kit::Tone tone,
                                     float size) {
    using namespace older_parts;
    UiImage& body = kit::Picture(parent, name, "round-button", kit::Colours(tone).main, Vec2{size});
    body.raycastTarget = true;
    const bool glyph = kit::InterfaceSprite("glyph-" + icon) != nullptr;
    UiImage& mark =
        kit::Picture(body.Host(), "Icon", glyph ? "glyph-" + icon : icon, kit::Paper(), Vec2{size * MENU_ICON_SHARE});
    mark.raycastTarget = false;
    if (!glyph) mark.color = Color{1, 1, 1, 1};
    auto& element = body.Host().Add<LayoutElement>();
    element.preferredWidth = element.preferredHeight = size;
    body.Host().Add<PointerEventRelay>();
    auto& button = body.Host().Add<UI_Navigation_Button>();
    button.animationTime = PRESS_SECONDS;
    return button;
}

OlderScreen MakeOlderScreen(Object& canvas, const std::string& name, const std::string& titleTerm, Vec2 size,
                            float scale, float spacing) {
    using namespace older_parts;
    Object& root = kit::Element(canvas, name, {0, 0}).Host();
    root.Get<RectTransform>()->Stretch();
    auto& dim = root.Add<UiImage>();
    dim.color = kit::Ink().WithAlpha(SCREEN_DIM);
    // The card's own scale is its animator's; the frame carries the screen's.
    Object& frame = kit::Element(root, "Frame", size).Host();
    frame.transform.SetLocalScale({scale, scale, 1});
    UiImage& card = kit::Picture(frame, "Card", "card", kit::Paper(), size);
    card.raycastTarget = true;
    kit::MarkSolid(card, kit::CARD_SIDE_PIXELS);
    Object& column = kit::Column(card.Host(), spacing);
    if (!titleTerm.empty()) kit::Label(column, titleTerm, kit::TITLE_SIZE * 0.8f);
    // The way back sits in the lower corner, clear of the meter and the level bar over the top.
    UI_Navigation_Button& close = OlderNavButton(card.Host(), "Close" + name, "back", kit::Tone::Peach);
    kit::Place(close.Host(), {-size.x / 2 + CORNER_INSET, -size.y / 2 + CORNER_INSET});
    close.scenesToDisable = {root};
    root.SetActive(false);
    return {root, card.Host(), column};
}

}  // namespace knickets::scenery
