#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <map>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_ray.hpp"

namespace engine {

namespace {

struct FingerState {
    PointerEvent event;
    std::vector<Ref<Object>> hovered;  // deepest first
};

struct EventSystemState {
    std::map<int, FingerState> fingers;
    std::function<Object*(Vec2)> worldPicker;
};

EventSystemState& Events() {
    static EventSystemState state;
    return state;
}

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

bool StopsHits(const Object& o) {
    for (const CanvasGroup* g : o.GetAll<CanvasGroup>())
        if (g->ActiveAndEnabled() && !g->blocksRaycasts) return true;
    return false;
}

struct CanvasWalk {
    Vec2 screen;
    const Camera* camera;
    Candidate base;
    std::vector<Candidate>* out;
    int depth = 0;

    void Visit(Object& o, bool blocked) {
        if (!o.ActiveInHierarchy()) return;
        blocked = blocked || StopsHits(o);
        const RectTransform* rect = o.Get<RectTransform>();
        const bool clips = HasLive<RectMask>(o) || HasLive<Mask>(o);
        // Nothing a mask clips can be hit outside it.
        if (clips && rect && !RectangleContainsScreenPoint(*rect, screen, camera)) return;
        for (Graphic* g : o.GetAll<Graphic>()) {
            const int order = depth++;
            if (blocked || !g->raycastTarget || !g->ActiveAndEnabled() || !rect) continue;
            Vec2 local;
            if (!ScreenPointToLocalPointInRectangle(*rect, screen, camera, local) || !rect->LocalRect().Contains(local))
                continue;
            Candidate c = base;
            c.hit = {&o, g, rect->Xform().TransformPoint({local.x, local.y, 0})};
            c.depth = order;
            const ScreenRay ray = ScreenRay::From(camera, screen);
            c.distance = glm::dot(c.hit.worldPosition - ray.origin, ray.direction);
            if (!c.onScreen && c.distance < 0) continue;  // behind the camera
            out->push_back(c);
        }
        for (int i = 0; i < o.ChildCount(); ++i) Visit(o.Child(i), blocked);
    }
};

bool Above(const Candidate& a, const Candidate& b) {
    if (a.onScreen != b.onScreen) return a.onScreen;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (!a.onScreen && a.distance != b.distance) return a.distance < b.distance;
    if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
    return a.depth > b.depth;
}

bool Contains(const std::vector<Object*>& chain, const Object* o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
}

void UpdateHover(FingerState& s, Object* hit) {
    std::vector<Object*> chain;
    for (Object* o = hit; o; o = o->Parent()) chain.push_back(o);
    const auto old = s.hovered;
    for (const Ref<Object>& h : old)
        if (Object* o = h.Get(); o && !Contains(chain, o)) events::Execute<PointerExitHandler>(o, s.event);
    std::vector<Object*> before;
    for (const Ref<Object>& h : old)
        if (Object* o = h.Get()) before.push_back(o);
    for (Object* o : chain)
        if (!Contains(before, o)) events::Execute<PointerEnterHandler>(o, s.event);
    s.hovered.assign(chain.begin(), chain.end());
    s.event.pointerEnter = hit;
}

void Press(FingerState& s, Object* hit, int tapCount) {
    PointerEvent& e = s.event;
    e.eligibleForClick = true;
    e.dragging = false;
    e.pressPosition = e.position;
    e.clickCount = tapCount;
    Object* pressed = events::ExecuteHierarchy<PointerDownHandler>(hit, e);
    // The click is matched on its own: a button that only clicks, inside a panel that hears the
    // down, still clicks.
    e.pointerClick = events::Handler<PointerClickHandler>(hit);
    e.pointerPress = pressed ? pressed : e.pointerClick.Get();
    e.rawPointerPress = hit;
    e.pointerDrag = events::Handler<DragHandler>(hit);
    events::Execute<InitializePotentialDragHandler>(e.pointerDrag.Get(), e);
}

void Drag(FingerState& s) {
    PointerEvent& e = s.event;
    if (!e.pointerDrag) return;
    if (!e.dragging) {
        if (glm::distance(e.pressPosition, e.position) < EventSystem::DragThreshold()) return;
        events::Execute<BeginDragHandler>(e.pointerDrag.Get(), e);
        e.dragging = true;
        // A drag taken by someone other than the pressed object ends that press: no click will follow.
        if (e.pointerPress != e.pointerDrag) {
            events::Execute<PointerUpHandler>(e.pointerPress.Get(), e);
            e.pointerPress = nullptr;
            e.rawPointerPress = nullptr;
        }
        if (e.pointerClick != e.pointerDrag) e.eligibleForClick = false;
    }
    if (e.delta != Vec2{0} || e.position != e.pressPosition) events::Execute<DragHandler>(e.pointerDrag.Get(), e);
}

void Release(FingerState& s, Object* hit, bool lifted) {
    PointerEvent& e = s.event;
    events::Execute<PointerUpHandler>(e.pointerPress.Get(), e);
    Object* clicker = events::Handler<PointerClickHandler>(hit);
    if (lifted && e.eligibleForClick && e.pointerClick && e.pointerClick.Get() == clicker)
        events::Execute<PointerClickHandler>(clicker, e);
    else if (lifted && e.dragging)
        events::ExecuteHierarchy<DropHandler>(hit, e);
    if (e.dragging) events::Execute<EndDragHandler>(e.pointerDrag.Get(), e);
    e.dragging = false;
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.pointerClick = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
    // A lifted finger hovers over nothing.
    UpdateHover(s, nullptr);
}

}  // namespace

void EventSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddSystem(Phase::Pointer, "pointer events", &EventSystem::Process, POINTER_ORDER);
}

void EventSystem::SetWorldPicker(std::function<Object*(Vec2)> picker) {
    Events().worldPicker = std::move(picker);
}

std::vector<UiHit> EventSystem::RaycastUi(Vec2 screenPosition) {
    std::vector<Candidate> found;
    int canvasIndex = 0;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        const Object* parent = canvas->Host().Parent();
        if (!canvas->ActiveAndEnabled() || (parent && parent->GetInParent<Canvas>()))
            continue;  // nested: walked with its root
        CanvasWalk walk{
            screenPosition, canvas->mode == Canvas::Mode::Screen ? nullptr : canvas->camera.Get(), {}, &found};
        walk.base.onScreen = canvas->mode != Canvas::Mode::World;
        walk.base.sortingOrder = canvas->sortingOrder;
        walk.base.canvasIndex = canvasIndex++;
        walk.Visit(canvas->Host(), false);
    }
    std::stable_sort(found.begin(), found.end(), Above);
    std::vector<UiHit> hits;
    for (const Candidate& c : found) hits.push_back(c.hit);
    return hits;
}

Object* EventSystem::Pick(Vec2 screenPosition, Vec3* worldPosition) {
    const auto hits = RaycastUi(screenPosition);
    if (!hits.empty()) {
        if (worldPosition) *worldPosition = hits.front().worldPosition;
        return hits.front().object;
    }
    if (worldPosition) *worldPosition = Vec3{0};
    return Events().worldPicker ? Events().worldPicker(screenPosition) : nullptr;
}

bool EventSystem::IsPointerOverUi(int fingerId) {
    for (const Touch& t : Input::Touches())
        if ((fingerId < 0 || t.fingerId == fingerId) && !RaycastUi(t.position).empty()) return true;
    return false;
}

const PointerEvent* EventSystem::Pointer(int fingerId) {
    const auto it = Events().fingers.find(fingerId);
    return it == Events().fingers.end() ? nullptr : &it->second.event;
}

void EventSystem::Process() {
    auto& fingers = Events().fingers;
    const std::vector<Touch> touches = Input::Touches();

    // A finger that vanished without ending (input was reset) is cancelled.
    for (auto it = fingers.begin(); it != fingers.end();) {
        const bool listed =
            std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == it->first; });
        if (!listed) {
            Release(it->second, nullptr, false);
            it = fingers.erase(it);
        } else {
            ++it;
        }
    }

    for (const Touch& t : touches) {
        FingerState& s = fingers[t.fingerId];
        PointerEvent& e = s.event;
        e.fingerId = t.fingerId;
        e.position = t.position;
        e.delta = t.deltaPosition;
        e.used = false;
        Vec3 at{0};
        Object* hit = Pick(t.position, &at);
        e.hit = hit;
        e.hitWorldPosition = at;
        UpdateHover(s, hit);
        if (t.phase == TouchPhase::Began) Press(s, hit, t.tapCount);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Release(s, hit, t.phase == TouchPhase::Ended);
            fingers.erase(t.fingerId);
        } else {
            Drag(s);
        }
    }

    if (const Vec2 wheel = Input::ScrollDelta(); wheel != Vec2{0}) {
        PointerEvent e;
        e.position = Input::PointerPosition();
        e.scrollDelta = wheel;
        e.hit = Pick(e.position, &e.hitWorldPosition);
        events::ExecuteHierarchy<ScrollHandler>(e.hit.Get(), e);
    }
}

void EventSystem::Reset() {
    Events().fingers.clear();
}

}  // namespace engine
