/*
 * Once a frame, matches the current touches with per-finger state kept from the frame before, and
 * sends handlers the events that follow from the change. Process first cancels fingers that have
 * gone, then for each touch picks a target, updates hover, and presses, drags or releases; the
 * wheel comes last, with an event of its own. The press step chooses the targets that the drag and
 * release steps later compare against, so it has to come before them. The state lives in one
 * function-local static shared by the class's methods.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <map>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"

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

bool ChainHas(const std::vector<Object*>& chain, const Object* o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
}

void UpdateHover(FingerState& s, Object* hit) {
    std::vector<Object*> chain;
    for (Object* o = hit; o; o = o->Parent()) chain.push_back(o);
    // Works on a copy, so a change to the stored list during the calls can't disturb the loops.
    // Moving from one button to another in the same panel sends an exit to the first and an enter
    // to the second; the panel, being in both chains, hears nothing.
    const auto old = s.hovered;
    for (const Ref<Object>& h : old)
        if (Object* o = h.Get(); o && !ChainHas(chain, o)) events::Execute<PointerExitHandler>(o, s.event);
    std::vector<Object*> before;
    for (const Ref<Object>& h : old)
        if (Object* o = h.Get()) before.push_back(o);
    for (Object* o : chain)
        if (!ChainHas(before, o)) events::Execute<PointerEnterHandler>(o, s.event);
    s.hovered.assign(chain.begin(), chain.end());
    s.event.pointerEnter = hit;
}

void PressWith(FingerState& s, Object* hit, const Canvas* canvas, int tapCount) {
    PointerEvent& e = s.event;
    e.pressCamera = canvas && canvas->mode == Canvas::Mode::World ? canvas->camera : Ref<Camera>();
    e.eligibleForClick = true;
    e.dragging = false;
    e.pressPosition = e.position;
    e.clickCount = tapCount;
    Object* pressed = events::ExecuteHierarchy<PointerDownHandler>(hit, e);
    // The click is matched on its own: a button that only clicks, inside a panel that hears the
    // down, still clicks.
    e.pointerClick = events::Handler<PointerClickHandler>(hit);
    // When no down handler is found, the click target stands in, so it still hears the up on
    // release and is what DragWith compares with the drag target.
    e.pointerPress = pressed ? pressed : e.pointerClick.Get();
    e.rawPointerPress = hit;
    e.pointerDrag = events::Handler<DragHandler>(hit);
    // Set before the handler below runs, so that a handler which clears it has the last word.
    e.useDragThreshold = true;
    events::Execute<InitializePotentialDragHandler>(e.pointerDrag.Get(), e);
}

void DragWith(FingerState& s) {
    PointerEvent& e = s.event;
    if (!e.pointerDrag) return;
    if (!e.dragging) {
        const float travelled = glm::distance(e.pressPosition, e.position);
        // With the default threshold of 10, a travel of 6 waits and one of 10 begins the drag;
        // with the threshold off, any travel above zero begins it.
        if (e.useDragThreshold ? travelled < EventSystem::DragThreshold() : travelled == 0) return;
        events::Execute<BeginDragHandler>(e.pointerDrag.Get(), e);
        e.dragging = true;
        // A drag taken by someone other than the pressed object ends that press: no click will follow.
        if (e.pointerPress != e.pointerDrag) {
            events::Execute<PointerUpHandler>(e.pointerPress.Get(), e);
            e.pointerPress = nullptr;
            e.rawPointerPress = nullptr;
        }
        // An object that takes both the drag and the click stays eligible, so letting go over it
        // sends a click and no drop.
        if (e.pointerClick != e.pointerDrag) e.eligibleForClick = false;
        // The handler gave the drag up: nothing more of it is sent, not even its end or a drop.
        if (!e.pointerDrag) {
            e.dragging = false;
            return;
        }
    }
    // One drag event a frame, and only when the finger moved (the frame that began the drag moved it).
    if (e.delta != Vec2{0}) events::Execute<DragHandler>(e.pointerDrag.Get(), e);
}

// Up goes out before the click or drop, and the drag's end after them, so a drop handler still
// sees the drag under way. The fields are cleared only once those calls are done. With `lifted`
// false, a cancelled finger gets its up and drag end but neither click nor drop.
void ReleaseWith(FingerState& s, Object* hit, bool lifted) {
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
    e.pressCamera = Ref<Camera>();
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

Object* EventSystem::Pick(Vec2 screenPosition, Vec3* worldPosition, Canvas** canvas) {
    const auto hits = RaycastUi(screenPosition);
    if (canvas) *canvas = hits.empty() ? nullptr : hits.front().canvas;
    if (!hits.empty()) {
        if (worldPosition) *worldPosition = hits.front().worldPosition;
        return hits.front().object;
    }
    // The picker returns only an object, so the position is reported as zero even when something
    // in the world is hit.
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
            ReleaseWith(it->second, nullptr, false);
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
        Canvas* canvas = nullptr;
        Object* hit = Pick(t.position, &at, &canvas);
        e.hit = hit;
        e.hitWorldPosition = at;
        UpdateHover(s, hit);
        if (t.phase == TouchPhase::Began) PressWith(s, hit, canvas, t.tapCount);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            ReleaseWith(s, hit, t.phase == TouchPhase::Ended);
            // `s` and `e` refer into this map entry, so nothing may use them after the erase.
            fingers.erase(t.fingerId);
        } else {
            DragWith(s);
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

// Drops the finger states without sending up, drag end or exit events; the world picker stays set.
void EventSystem::Reset() {
    Events().fingers.clear();
}

}  // namespace engine
