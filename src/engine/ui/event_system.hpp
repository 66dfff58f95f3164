#pragma once
// Turns touches into pointer events on interface elements and world objects, one finger at a time.
// On a press: down (bubbling up to a handler), and a drag target is chosen. Moving past the drag
// threshold begins the drag. On release: up, then a click if it ends on the object that took the
// press, else a drop; then the end of the drag and exits.
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {

class Canvas;
class Graphic;

struct UiHit {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the outermost canvas it is on
    Vec3 worldPosition{0};
};

class EventSystem {
public:
    /// Sends pointer events before the frame hooks; calling it again does nothing.
    static void Install();
    static constexpr int POINTER_ORDER = -100;

    /// Screen pixels a finger must travel from its press before a drag begins.
    static float DragThreshold() { return dragThreshold_; }
    static void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    /// Finds what a screen point lands on in the world when no interface element is there
    /// (the physics developer's raycasts, through the main camera).
    static void SetWorldPicker(std::function<Object*(Vec2 screenPosition)> picker);

    /// Whether the finger (-1: any finger) is over an element that takes pointer hits.
    static bool IsPointerOverUi(int fingerId = -1);
    /// Interface elements under a screen point, topmost first.
    static std::vector<UiHit> RaycastUi(Vec2 screenPosition);
    /// The topmost element under the point, else the world picker's answer.
    static Object* Pick(Vec2 screenPosition, Vec3* worldPosition = nullptr, Canvas** canvas = nullptr);

    /// The state of a finger that is down (null when it is not): what it pressed, what it drags.
    static const PointerEvent* Pointer(int fingerId);

    /// Runs one frame of events from Input's touches; the frame loop calls it.
    static void Process();
    /// Forgets every finger, as after a scene change in tests.
    static void Reset();

private:
    static inline float dragThreshold_ = 10;
};

}  // namespace engine
