#include "engine/ui/rect_transform.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

namespace {
/// The rectangle this element is placed in: its parent's, or the screen for a root canvas.
Rect ParentRect(const RectTransform& rt) {
    const Object& host = rt.Host();
    if (const auto* canvas = host.Get<Canvas>(); canvas && canvas->mode != Canvas::Mode::World) {
        const Object* parent = host.Parent();
        if (!parent || !parent->GetInParent<Canvas>()) return Rect{};
    }
    if (const Object* parent = host.Parent())
        if (const auto* p = parent->Get<RectTransform>()) return p->LocalRect();
    return Rect{};
}

bool IsScreenRoot(const RectTransform& rt, Vec2& size) {
    const Object& host = rt.Host();
    const auto* canvas = host.Get<Canvas>();
    if (!canvas || canvas->mode == Canvas::Mode::World) return false;
    if (host.Parent() && host.Parent()->GetInParent<Canvas>()) return false;
    Vec2 pixels = Display::Size();
    if (canvas->mode == Canvas::Mode::Camera && canvas->camera) pixels = canvas->camera->PixelRect().Size();
    if (pixels.x <= 0 || pixels.y <= 0) pixels = canvas->referenceResolution;
    size = pixels / canvas->ScaleFactor();
    return true;
}
}  // namespace

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 size = Size();
    anchorMin = min;
    anchorMax = max;
    SetSize(size);
}

void RectTransform::SetSize(Vec2 size) {
    const Rect parent = ParentRect(*this);
    sizeDelta = size - parent.Size() * (anchorMax - anchorMin);
}

Rect RectTransform::LocalRect() const {
    Vec2 size;
    if (Vec2 screen; IsScreenRoot(*this, screen)) {
        size = screen;
    } else {
        size = ParentRect(*this).Size() * (anchorMax - anchorMin) + sizeDelta;
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::WorldCorners(Vec3 out[4]) const {
    const Rect r = LocalRect();
    const Transform& t = Xform();
    out[0] = t.TransformPoint({r.x, r.y, 0});
    out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
    out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

void RectTransform::Apply() {
    if (Vec2 screen; !IsScreenRoot(*this, screen)) {
        const Rect parent = ParentRect(*this);
        const Vec2 reference = parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
        const Vec3 p = Xform().LocalPosition();
        Xform().SetLocalPosition({reference + anchoredPosition, p.z});
    }
    for (int i = 0; i < Host().ChildCount(); ++i)
        if (auto* child = Host().Child(i).Get<RectTransform>()) child->Apply();
}

}  // namespace engine
