#pragma once
// The layout pass: sizes flow up from the leaves (images, text, groups), then groups and fitters
// set the sizes and places of their children from the top, one axis at a time, and finally every
// element's transform is written from its parent's rectangle.
namespace engine {

class Canvas;
class RectTransform;

class LayoutRebuilder {
public:
    /// Lays out every canvas in the late part of each frame; calling it again does nothing.
    static void Install();
    static constexpr int LAYOUT_ORDER = -100;

    /// Lays out this element and everything below it now, so that code can read sizes and places at once.
    static void ForceRebuild(RectTransform& root);
    /// Every canvas tree of every loaded scene.
    static void RebuildAll();
    /// Sizes a root screen canvas to the screen in interface units and puts it over the screen's pixels.
    static void FitCanvas(Canvas& canvas);
};

}  // namespace engine
