#pragma once
// The root of an interface tree. Screen canvases scale to a reference resolution and draw over the
// world in sorting order; a world canvas stands in the scene and is drawn by the cameras that see it.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera;

class Canvas : public Component {
public:
    enum class Mode { Screen, Camera, World };
    Mode mode = Mode::Screen;
    Ref<Camera> camera;  // Camera mode: drawn in its space at planeDistance
    float planeDistance = 10;
    int sortingOrder = 0;  // higher draws later, and is hit first
    Vec2 referenceResolution{1280, 720};
    /// Expand keeps the whole reference rectangle on any screen, adding room along the longer side; a
    /// match scales by the width, the height or (logarithmically) between them, and can cut the layout.
    enum class ScreenMatch { Expand, WidthOrHeight };
    ScreenMatch screenMatch = ScreenMatch::Expand;
    float matchWidthOrHeight = 0.5f;  // with WidthOrHeight: 0 width, 1 height, logarithmic between

    /// Screen pixels per interface unit, from the current screen size.
    float ScaleFactor() const;
    /// A screen canvas is sized to the screen at once, so its elements have places before the first frame.
    void Wake() override;
};

/// Multiplies the alpha of everything below it; can also stop pointer hits there.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

/// Clips what is drawn below it to its own rectangle.
class RectMask : public Component {};

}  // namespace engine
