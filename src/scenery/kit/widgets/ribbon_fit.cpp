#include "scenery/kit/widgets/ribbon_fit.hpp"

#include <algorithm>

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float GLOSS_INSET = 80;        // the gloss stops short of the band's round ends
constexpr float SMALLEST_TITLE = 0.55f;  // of the title's own size, before words are cut
}  // namespace

void RibbonFit::Fit() {
    Text* words = title.Get();
    RectTransform* ribbon = Host().Get<RectTransform>();
    if (!words || !ribbon) return;
    fitted_ = words->text;
    done_ = true;
    // A pop-up with no title (a dialog given none) shows no empty band over its card.
    if (RectTransform* b = band.Get()) b->Host().SetActive(!words->text.empty());
    if (words->text.empty()) return;
    // Measured at its full size: the band is as wide as the words want, up to the widest it may be.
    const float size = words->autoSize ? words->maxSize : words->fontSize;
    words->autoSize = false;
    words->fontSize = size;
    const float wanted = words->PreferredSize().x + 2 * words->outlineWidth;
    const float width = std::clamp(wanted + 2 * margin, minWidth, std::max(minWidth, maxWidth));
    const float room = width - 2 * margin;
    auto* rect = words->Host().Get<RectTransform>();
    rect->sizeDelta.x = std::min(wanted, room);
    if (wanted > room) {
        // Too long even for the widest band: the words shrink to the room there is.
        words->autoSize = true;
        words->maxSize = size;
        words->minSize = size * SMALLEST_TITLE;
    }
    ribbon->sizeDelta.x = width;
    if (RectTransform* b = band.Get()) b->sizeDelta.x = width;
    if (RectTransform* g = gloss.Get()) g->sizeDelta.x = width - GLOSS_INSET;
}

void RibbonFit::LateUpdate() {
    if (const Text* words = title.Get(); words && (!done_ || words->text != fitted_)) Fit();
}

}  // namespace knickets::kit
