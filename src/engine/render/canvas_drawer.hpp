#pragma once
// Engine-private: draws interface canvases. Screen canvases go over everything in sorting order;
// camera and world canvases are drawn by the cameras that see them.
#include <cstddef>

#include "engine/render/drawable.hpp"

namespace engine {

class Object;
class Canvas;

class CanvasDrawer {
public:
    /// Finds the frame's root canvases once for all its cameras; EndFrame lets go of them.
    static void BeginFrame();
    static void EndFrame();
    static void DrawScreenCanvases();
    static void DrawForCamera(const DrawView& view);
    /// Lets go of the meshes kept for graphics that are gone, and of the pictures those meshes hold.
    static void ForgetGone();
    /// Lets go of every kept mesh: each graphic builds its own again when next drawn (the glyph pages they
    /// point into have started afresh).
    static void ForgetAll();
    /// What the meshes kept for graphics take, in bytes (their pictures apart).
    static size_t CachedBytes();
    /// A screen canvas's root space to screen pixels: the root's rectangle fills the screen at its scale.
    static Mat4 ScreenFromRoot(const Canvas& canvas);
};

/// Something other than a Graphic that draws inside an interface canvas, in hierarchy order
/// (particles). `toTarget` maps its object's local space to the canvas's target space.
class CanvasDrawn {
public:
    virtual ~CanvasDrawn() = default;
    virtual void DrawInCanvas(const Mat4& localToTarget, float alpha) = 0;
};

}  // namespace engine
