/*
 * Draws the part of a texture that uvRect selects as one quad, and offers that part's pixel size
 * to layout.
 */
#include "engine/ui/raw_image.hpp"

#include "engine/ui/rect_transform.hpp"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture) return;
    // A texture 200 wide with uvRect.width 0.5 becomes 100 wide, whatever the anchors: SetSize
    // takes off their span.
    Rect().SetSize({texture->Width() * uvRect.width, texture->Height() * uvRect.height});
    SetDirty();
}

void RawImage::Populate(UiMesh& mesh) {
    mesh.Clear();
    mesh.texture = texture;
    // Qualified because plain Rect names the inherited method here.
    const engine::Rect r = Rect().LocalRect();
    const Vec2 uv0 = uvRect.Min(), uv1 = uvRect.Max();
    mesh.AddQuad({{r.x, r.y}, uv0, color}, {{r.x, r.y + r.height}, {uv0.x, uv1.y}, color},
                 {{r.x + r.width, r.y + r.height}, uv1, color}, {{r.x + r.width, r.y}, {uv1.x, uv0.y}, color});
}

float RawImage::PreferredSize(int axis) const {
    if (!texture) return -1;
    return axis == 0 ? texture->Width() * uvRect.width : texture->Height() * uvRect.height;
}

}  // namespace engine
