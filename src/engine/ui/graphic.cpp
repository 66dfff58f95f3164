/*
 * Appends quads to a canvas mesh, counts destroyed graphics, and multiplies a graphic's own alpha
 * by that of each enabled CanvasGroup on its object and ancestors.
 */
#include "engine/ui/graphic.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void UiMesh::AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {bl, tl, tr, br});
    // Indices are offset by the vertices already there: a second quad starts at 4 and adds 4, 5,
    // 6, 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

Graphic::~Graphic() {
    ++gone_;
}

RectTransform& Graphic::Rect() const {
    return Host().GetOrAdd<RectTransform>();
}

float Graphic::InheritedAlpha() const {
    float alpha = color.a;
    for (const Object* o = &Host(); o; o = o->Parent())
        for (const CanvasGroup* group : o->GetAll<CanvasGroup>())
            if (group->ActiveAndEnabled()) alpha *= group->alpha;
    return alpha;
}

}  // namespace engine
