#include "engine/ui/layout_rebuilder.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

bool IsLayoutRoot(const Object& o) {
    return o.Get<RectTransform>() && !(o.Parent() && o.Parent()->Get<RectTransform>());
}

/// Children after their parent; only through interface elements, since layout stops where they end.
template <class F>
void PreOrder(Object& o, F&& fn) {
    if (!o.ActiveInHierarchy() || !o.Get<RectTransform>()) return;
    fn(o);
    for (int i = 0; i < o.ChildCount(); ++i) PreOrder(o.Child(i), fn);
}

template <class F>
void PostOrder(Object& o, F&& fn) {
    if (!o.ActiveInHierarchy() || !o.Get<RectTransform>()) return;
    for (int i = 0; i < o.ChildCount(); ++i) PostOrder(o.Child(i), fn);
    fn(o);
}

/// Lays out every interface tree at or below this object.
void RebuildRootsUnder(Object& o) {
    if (!o.ActiveInHierarchy()) return;
    if (IsLayoutRoot(o)) {
        LayoutRebuilder::ForceRebuild(*o.Get<RectTransform>());
        return;
    }
    for (int i = 0; i < o.ChildCount(); ++i) RebuildRootsUnder(o.Child(i));
}

void RunControllers(Object& o, int axis) {
    const auto controllers = o.GetAll<LayoutController>();
    for (bool self : {true, false})
        for (LayoutController* c : controllers)
            if (c->ControlsSelf() == self && layout::Live(c)) c->SetLayout(axis);
}

}  // namespace

void LayoutRebuilder::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddSystem(Phase::Layout, "layout", &LayoutRebuilder::RebuildAll, LAYOUT_ORDER);
}

void LayoutRebuilder::ForceRebuild(RectTransform& root) {
    Object& top = root.Host();
    if (!top.ActiveInHierarchy()) return;
    // A root canvas takes the screen's size before anything inside it is measured.
    root.Apply();
    for (int axis : {0, 1}) {
        PostOrder(top, [axis](Object& o) {
            for (LayoutSource* s : o.GetAll<LayoutSource>())
                if (layout::Live(s)) s->CalculateLayout(axis);
        });
        PreOrder(top, [axis](Object& o) { RunControllers(o, axis); });
    }
    PreOrder(top, [](Object& o) { o.Get<RectTransform>()->Apply(); });
}

void LayoutRebuilder::RebuildAll() {
    for (Scene* scene : SceneManager::Loaded()) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            RebuildRootsUnder(scene->Root(i));
        }
    }
}

void LayoutRebuilder::FitCanvas(Canvas& canvas) {
    if (canvas.mode == Canvas::Mode::World) return;
    Object& host = canvas.Host();
    if (host.Parent() && host.Parent()->Get<RectTransform>()) return;  // a nested canvas is an element
    auto* rect = host.Get<RectTransform>();
    if (!rect) rect = &host.Add<RectTransform>();
    const float scale = canvas.ScaleFactor();
    const Vec2 screen = Input::ScreenSize();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = screen / scale;
    // One interface unit is `scale` pixels, and the canvas's centre is the screen's: world units are pixels.
    Transform& t = host.transform;
    const Vec3 centre{screen.x / 2, screen.y / 2, 0};
    if (t.Position() != centre) t.SetPosition(centre);
    if (t.LocalScale() != Vec3{scale}) t.SetLocalScale(Vec3{scale});
    if (t.LocalRotation() != Quat{1, 0, 0, 0}) t.SetLocalRotation(Quat{1, 0, 0, 0});
}

}  // namespace engine
