/*
 * Finds what interface graphics lie under a screen point, topmost first. RaycastUi takes each
 * active root canvas, fills a base Candidate with that canvas's sorting values and lets CanvasWalk
 * go down its object tree. The walk copies the base for each graphic that is hit and adds it to
 * one list shared by all the canvases. DrawnAbove then sorts that list, and only the UiHit part of
 * each entry is returned.
 */
#include <algorithm>

#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_ray.hpp"

namespace engine {

namespace {

/// A graphic under the point, with what decides which one is on top.
struct Candidate {
    UiHit hit;
    bool onScreen = true;  // screen canvases cover the world's
    int sortingOrder = 0;
    int canvasIndex = 0;
    int depth = 0;  // hierarchy order: later draws on top
    float distance = 0;
};

template <class T>
bool HasLive(const Object& o) {
    for (const T* t : o.GetAll<T>())
        if (t->ActiveAndEnabled()) return true;
    return false;
}

// One live group with blocksRaycasts off is enough, whatever other groups the object carries.
bool StopsHits(const Object& o) {
    for (const CanvasGroup* g : o.GetAll<CanvasGroup>())
        if (g->ActiveAndEnabled() && !g->blocksRaycasts) return true;
    return false;
}

struct CanvasWalk {
    Vec2 screen;
    const Camera* camera;
    Candidate base;
    Canvas* canvas;
    std::vector<Candidate>* out;
    int depth = 0;

    // Goes parent first, then children in order. The blocked flag is passed down and only ever
    // turns on, so a child cannot make itself hittable again under a blocking parent. An inactive
    // object, or a mask that misses the point, ends the walk for its whole subtree.
    void Visit(Object& o, bool blocked) {
        if (!o.ActiveInHierarchy()) return;
        blocked = blocked || StopsHits(o);
        const RectTransform* rect = o.Get<RectTransform>();
        const bool clips = HasLive<RectMask>(o) || HasLive<Mask>(o);
        // Nothing a mask clips can be hit outside it.
        if (clips && rect && !RectangleContainsScreenPoint(*rect, screen, camera)) return;
        for (Graphic* g : o.GetAll<Graphic>()) {
            // Counted before the tests below, so the number is the graphic's place in the whole
            // canvas and not just among the hits.
            const int order = depth++;
            if (blocked || !g->raycastTarget || !g->ActiveAndEnabled() || !rect) continue;
            Vec2 local;
            if (!ScreenPointToLocalPointInRectangle(*rect, screen, camera, local) || !rect->LocalRect().Contains(local))
                continue;
            Candidate c = base;
            c.hit = {&o, g, canvas, rect->Xform().TransformPoint({local.x, local.y, 0})};
            c.depth = order;
            const ScreenRay ray = ScreenRay::From(camera, screen);
            // Distance along the view ray, negative behind its origin. Only world canvases are
            // filtered or sorted by it.
            c.distance = glm::dot(c.hit.worldPosition - ray.origin, ray.direction);
            if (!c.onScreen && c.distance < 0) continue;  // behind the camera
            out->push_back(c);
        }
        for (int i = 0; i < o.ChildCount(); ++i) Visit(o.Child(i), blocked);
    }
};

// The first difference decides: a screen canvas with sortingOrder 0 still beats a world canvas
// with 10. Two world canvases of equal order at distances 3 and 5 put the one at 3 first, and
// depth matters only within one canvas.
bool DrawnAbove(const Candidate& a, const Candidate& b) {
    if (a.onScreen != b.onScreen) return a.onScreen;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (!a.onScreen && a.distance != b.distance) return a.distance < b.distance;
    if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
    return a.depth > b.depth;
}

}  // namespace

std::vector<UiHit> EventSystem::RaycastUi(Vec2 screenPosition) {
    std::vector<Candidate> found;
    int canvasIndex = 0;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        const Object* parent = canvas->Host().Parent();
        if (!canvas->ActiveAndEnabled() || (parent && parent->GetInParent<Canvas>()))
            continue;  // nested: walked with its root
        // Camera canvases are laid over the screen's pixels like screen ones; only world canvases need a camera's ray.
        const Camera* camera = canvas->mode == Canvas::Mode::World ? canvas->camera.Get() : nullptr;
        CanvasWalk walk{screenPosition, camera, {}, canvas, &found};
        walk.base.onScreen = canvas->mode != Canvas::Mode::World;
        walk.base.sortingOrder = canvas->sortingOrder;
        walk.base.canvasIndex = canvasIndex++;
        // Nested canvases are walked here too, and their hits carry the root's canvas and
        // sortingOrder.
        walk.Visit(canvas->Host(), false);
    }
    std::stable_sort(found.begin(), found.end(), DrawnAbove);
    std::vector<UiHit> hits;
    for (const Candidate& c : found) hits.push_back(c.hit);
    return hits;
}

}  // namespace engine
