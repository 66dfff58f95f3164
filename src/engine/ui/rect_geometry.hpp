#pragma once
// Screen points against interface rectangles, through the camera that shows them (null for a screen
// canvas). Safe with a zero depth scale: the rectangle's plane comes from its rotation alone.
#include <optional>

#include "engine/core/math.hpp"

namespace engine {

class Camera;
class Object;
class RectTransform;

/// The point in the rectangle's local space (pivot at the origin) that the screen point lands on.
/// False when the ray misses the rectangle's plane or the rectangle is flattened to nothing.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPosition, const Camera* camera,
                                        Vec2& localPoint);
/// The same point in world space.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPosition, const Camera* camera,
                                        Vec3& worldPoint);
/// The camera whose rays reach this element: a world canvas's camera; null for canvases over the screen.
const Camera* EventCameraFor(const RectTransform& rect);

/// How many screen pixels an element of a screen canvas spans along its own width and height, as it is placed
/// and scaled now; nullopt for an element of a world or camera canvas, or of none.
std::optional<Vec2> ScreenPixelSize(const RectTransform& rect);

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPosition, const Camera* camera = nullptr);
/// Whether the screen point lands on an active child of `parent` that has a rectangle, each seen through the
/// camera that shows it.
bool ChildRectanglesContainScreenPoint(const Object& parent, Vec2 screenPosition);

}  // namespace engine
