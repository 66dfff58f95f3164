#include "engine/ui/graphic.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void UiMesh::AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {bl, tl, tr, br});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

RectTransform& Graphic::Rect() const {
    return Host().GetOrAdd<RectTransform>();
}

float Graphic::InheritedAlpha() const {
    float alpha = color.a;
    for (const Object* o = &Host(); o; o = o->Parent())
        if (const auto* group = o->Get<CanvasGroup>(); group && group->Enabled()) alpha *= group->alpha;
    return alpha;
}

}  // namespace engine
