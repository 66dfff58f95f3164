#pragma once
// What a finger did, as the elements under it hear it. A component takes an event by implementing
// its handler; events go to the first object, from the one hit upwards, that has a live handler.
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class Camera;

struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};       // screen pixels from the bottom left
    Vec2 delta{0};          // since the last frame
    Vec2 pressPosition{0};  // where the finger went down
    Vec2 scrollDelta{0};    // wheel notches, for scroll events
    int clickCount = 1;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a control that follows the finger at once clears it on the potential drag

    Ref<Object> hit;              // the topmost thing under the finger now
    Vec3 hitWorldPosition{0};     // where on it
    Ref<Object> pointerEnter;     // the deepest object the finger is over
    Ref<Object> pointerPress;     // the object that took the press
    Ref<Object> pointerClick;     // the object that clicks if the finger lifts over it
    Ref<Object> rawPointerPress;  // what was hit at the press, whether or not it took it
    Ref<Object> pointerDrag;      // the object that takes the drag: a handler may hand it to another, or clear it
    Ref<Camera> pressCamera;      // the camera of the world canvas pressed; empty over the screen

    bool used = false;
    void Use() { used = true; }
};

// One interface per event; each knows how to deliver itself.
#define KNICKETS_POINTER_HANDLER(Name, Method)                         \
    class Name {                                                       \
    public:                                                            \
        virtual ~Name() = default;                                     \
        virtual void Method(PointerEvent& event) = 0;                  \
        static void Deliver(Name& h, PointerEvent& e) { h.Method(e); } \
        static constexpr std::string_view EVENT = #Method;             \
    };

KNICKETS_POINTER_HANDLER(PointerEnterHandler, OnPointerEnter)
KNICKETS_POINTER_HANDLER(PointerExitHandler, OnPointerExit)
KNICKETS_POINTER_HANDLER(PointerDownHandler, OnPointerDown)
KNICKETS_POINTER_HANDLER(PointerUpHandler, OnPointerUp)
KNICKETS_POINTER_HANDLER(PointerClickHandler, OnPointerClick)
KNICKETS_POINTER_HANDLER(InitializePotentialDragHandler, OnInitializePotentialDrag)
KNICKETS_POINTER_HANDLER(BeginDragHandler, OnBeginDrag)
KNICKETS_POINTER_HANDLER(DragHandler, OnDrag)
KNICKETS_POINTER_HANDLER(EndDragHandler, OnEndDrag)
KNICKETS_POINTER_HANDLER(DropHandler, OnDrop)
KNICKETS_POINTER_HANDLER(ScrollHandler, OnScroll)
#undef KNICKETS_POINTER_HANDLER

/// A component that implements many handlers but only wants some of them, such as a relay
/// whose signals nobody listens to: it lets the others pass up to its parents.
class PointerEventFilter {
public:
    virtual ~PointerEventFilter() = default;
    virtual bool Wants(std::string_view event) const = 0;
};

namespace events {

template <class H>
bool Takes(const Component& c) {
    if (!c.ActiveAndEnabled() || !dynamic_cast<const H*>(&c)) return false;
    const auto* filter = dynamic_cast<const PointerEventFilter*>(&c);
    return !filter || filter->Wants(H::EVENT);
}

/// Whether this object itself has a live handler of that kind.
template <class H>
bool Handles(const Object& target) {
    for (int i = 0; i < target.ComponentCount(); ++i)
        if (Takes<H>(target.ComponentAt(i))) return true;
    return false;
}

/// Delivers to every live handler on this object; false when it has none.
template <class H>
bool Execute(Object* target, PointerEvent& event) {
    if (!target || !target->ActiveInHierarchy()) return false;
    std::vector<Ref<Component>> takers;
    for (int i = 0; i < target->ComponentCount(); ++i)
        if (Takes<H>(target->ComponentAt(i))) takers.emplace_back(target->ComponentAt(i));
    for (const Ref<Component>& c : takers)
        if (Component* live = c.Get(); live && Takes<H>(*live))
            Faults::Guard(H::EVENT, [&] { H::Deliver(*dynamic_cast<H*>(live), event); });
    return !takers.empty();
}

/// The first object from `start` upwards with a live handler of that kind.
template <class H>
Object* Handler(Object* start) {
    for (Object* o = start; o; o = o->Parent())
        if (o->ActiveInHierarchy() && Handles<H>(*o)) return o;
    return nullptr;
}

/// Bubbles the event up from `start` until an object takes it; returns that object, or null.
template <class H>
Object* ExecuteHierarchy(Object* start, PointerEvent& event) {
    Object* taker = Handler<H>(start);
    Execute<H>(taker, event);
    return taker;
}

/// Hands an event on to the parents of `from`, as a child that does not want a drag does. Returns who took it.
template <class H>
Object* PassUp(Object& from, PointerEvent& event) {
    return ExecuteHierarchy<H>(from.Parent(), event);
}

}  // namespace events

}  // namespace engine
