/*
 * Builds a coin counter inside a dark pill that is sized from measured text. The pill starts at
 * zero size because its width depends on the counter it holds; only once the number has been
 * measured are the pill and its layout element given their size.
 */
#include "scenery/kit/widgets/counter_pill.hpp"

#include <algorithm>
#include <string>

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/coin_counter.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float PILL_ALPHA = 0.5f;
constexpr float PADDING = 10;  // interface units round the icon
}  // namespace

CoinCounter& Counter(Object& parent, const std::string& icon, int value) {
    auto& pill = Picture(parent, "Counter", "pill-button", Ink().WithAlpha(PILL_ALPHA), {0, 0});
    pill.pixelsPerUnitMultiplier = 1.4f;
    CoinCounter& counter = Counter(pill.Host(), Vec2{0, 0}, "Interface/" + icon + ".png", value);
    RectTransform& inner = *counter.Host().Get<RectTransform>();
    // Room for one digit more than it shows now, and at least three, so counting up stays inside.
    Text& number = *counter.number;
    // A value of 7 is measured as "000" and 250 as "0000"; the room is worked out once, from the
    // value passed in.
    const std::string widest(std::max<size_t>(3, std::to_string(value).size() + 1), '0');
    const std::string shown = number.text;
    number.SetText(widest);
    const float numberWidth = number.PreferredSize().x + number.outlineWidth * 2;
    number.SetText(shown);
    RectTransform& numberRect = *number.Host().Get<RectTransform>();
    // Only the difference is added, so the icon keeps its share of the width. This must come
    // before the number's own width is overwritten, or the difference would be zero.
    inner.sizeDelta.x += numberWidth - numberRect.sizeDelta.x;
    numberRect.sizeDelta.x = numberWidth;
    const Vec2 size = inner.sizeDelta + Vec2{2 * PADDING};
    inner.anchoredPosition = {PADDING / 2, 0};
    pill.Host().Get<RectTransform>()->sizeDelta = size;
    auto& element = pill.Host().Add<LayoutElement>();
    element.preferredWidth = size.x;
    element.preferredHeight = size.y;
    return counter;
}

}  // namespace knickets::kit
