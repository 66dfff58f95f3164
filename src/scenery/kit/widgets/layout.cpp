/*
 * Builds rows and columns through one template, which differ only in the layout group they add and
 * the name they carry.
 */
#include "scenery/kit/widgets/layout.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenery/kit/widgets/element.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
template <class Group>
Object& Line(Object& parent, const char* name, float spacing) {
    Object& host = Element(parent, name, {0, 0}).Host();
    auto& group = host.Add<Group>();
    // Any negative spacing means the kit's gap, while zero is kept and makes the children touch.
    group.spacing = spacing < 0 ? GAP : spacing;
    group.childAlignment = Alignment::MiddleCenter;
    // With expansion off, spare room is not shared out among the children.
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    auto& fitter = host.Add<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    return host;
}
}  // namespace

Object& Row(Object& parent, float spacing) {
    return Line<HorizontalLayoutGroup>(parent, "Row", spacing);
}

Object& Column(Object& parent, float spacing) {
    return Line<VerticalLayoutGroup>(parent, "Column", spacing);
}

}  // namespace knickets::kit
