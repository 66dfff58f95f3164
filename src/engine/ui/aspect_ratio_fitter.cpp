/*
 * Derives one side from the other, or sizes the element from its parent's rectangle. Calls come
 * per axis and each mode acts on just one of them; a ratio of zero or less changes nothing, which
 * also keeps the divisions valid.
 */
#include "engine/ui/aspect_ratio_fitter.hpp"

#include <algorithm>

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void AspectRatioFitter::SetLayout(int axis) {
    if (aspectMode == Mode::None || aspectRatio <= 0) return;
    RectTransform& rect = Host().GetOrAdd<RectTransform>();
    switch (aspectMode) {
        case Mode::WidthControlsHeight:
            if (axis == 1) layout::SetAxisSize(rect, 1, rect.Size().x / aspectRatio);
            break;
        case Mode::HeightControlsWidth:
            if (axis == 0) layout::SetAxisSize(rect, 0, rect.Size().y * aspectRatio);
            break;
        case Mode::FitInParent:
        case Mode::EnvelopeParent: {
            // Both sides at once, centred on the parent: done on the first pass.
            if (axis != 0) return;
            const Object* parent = Host().Parent();
            const RectTransform* area = parent ? parent->Get<RectTransform>() : nullptr;
            if (!area) return;
            const Vec2 room = area->Size();
            if (room.x <= 0 || room.y <= 0) return;
            // True when the width fills the parent. With a 200 by 100 parent and a ratio of 1,
            // fitting gives 100 by 100 and enveloping 200 by 200.
            const bool widthBound = (room.x / room.y < aspectRatio) == (aspectMode == Mode::FitInParent);
            const Vec2 size = widthBound ? Vec2{room.x, room.x / aspectRatio} : Vec2{room.y * aspectRatio, room.y};
            rect.SetAnchors({0, 0}, {1, 1});
            rect.anchoredPosition = {0, 0};
            // The anchors span the parent, so the size is stored as a difference: 100 - 200 = -100
            // across.
            rect.sizeDelta = size - room;
            break;
        }
        case Mode::None:
            break;
    }
}

}  // namespace engine
