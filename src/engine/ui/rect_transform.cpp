#include "engine/ui/rect_transform.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_rebuilder.hpp"

namespace engine {

namespace {

const RectTransform* ParentRect(const RectTransform& rt) {
    const Object* parent = rt.Host().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

Vec2 ParentSize(const RectTransform& rt) {
    const RectTransform* parent = ParentRect(rt);
    return parent ? parent->Size() : Vec2{0};
}

}  // namespace

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - ParentSize(*this) * (anchorMax - anchorMin);
}

Rect RectTransform::LocalRect() const {
    // A root (a canvas, or an element with no interface parent) has no span: its size is its size delta.
    return RectWithin(ParentSize(*this));
}

Rect RectTransform::RectWithin(Vec2 parentSize) const {
    const Vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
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

void RectTransform::NoteSize(const Rect& now) {
    if (now == placedRect_) return;
    placedRect_ = now;
    for (Graphic* g : Host().GetAll<Graphic>()) g->SetDirty();
}

void RectTransform::Apply() {
    const RectTransform* parent = ParentRect(*this);
    if (!parent) {
        // A root canvas takes the screen; any other root keeps the size and place it was given.
        if (Canvas* canvas = Host().Get<Canvas>()) LayoutRebuilder::FitCanvas(*canvas);
        NoteSize(LocalRect());
        return;
    }
    ApplyWithin(parent->LocalRect());
}

Rect RectTransform::ApplyWithin(const Rect& area) {
    const Rect own = RectWithin(area.Size());
    NoteSize(own);
    const Vec2 reference = area.Min() + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    Transform& t = Xform();
    const Vec3 now = t.LocalPosition();
    // A move of the transform since the last placement becomes part of the offset, unless code set a new one.
    const bool movedElsewhere = now.x != placedAt_.x || now.y != placedAt_.y;
    if (followTransform && placed_ && movedElsewhere && anchoredPosition == placedOffset_)
        anchoredPosition += Vec2{now.x, now.y} - placedAt_;
    const Vec2 at = reference + anchoredPosition;
    // Writing only on a change keeps the transform's version (and what caches on it) still.
    if (now.x != at.x || now.y != at.y) t.SetLocalPosition({at.x, at.y, now.z});
    placedAt_ = at;
    placedOffset_ = anchoredPosition;
    placed_ = true;
    return own;
}

void RectTransform::Wake() {
    Apply();
}

}  // namespace engine
