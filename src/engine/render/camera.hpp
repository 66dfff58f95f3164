#pragma once
// A point of view. Cameras look along their +z forward with +x to the right of the screen, so one
// turned to look along -z world (the street cameras) has -x world on its right.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ray.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class RenderTexture;

class Camera : public Component {
public:
    enum class Clear { SolidColor, DepthOnly, Nothing };

    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height, world units
    float nearClip = 0.3f;
    float farClip = 1000;
    Clear clearFlags = Clear::SolidColor;
    Color backgroundColor = Color::Hex("#d5efff");
    float depth = 0;             // lower renders first
    uint32_t cullingMask = ~0u;  // bit n sees objects on layer n
    Rect rect{0, 0, 1, 1};       // viewport, fractions of the target
    std::shared_ptr<RenderTexture> targetTexture;

    Mat4 ProjectionMatrix() const;
    /// Replaces the projection until reset; a mirrored one is drawn with its winding flipped.
    void SetProjectionMatrix(const Mat4& projection) { customProjection_ = projection; }
    void ResetProjectionMatrix() { customProjection_.reset(); }
    /// World to the view space of OpenGL (looking down -z).
    Mat4 ViewMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// The target's size in pixels (the screen or the render texture) and this camera's part of it.
    Vec2 TargetSize() const;
    Rect PixelRect() const;
    float Aspect() const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u); }

    /// Pixels from the bottom left of the target; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// 0..1 across this camera's viewport; z as above.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Draws now, into the target texture or the screen, whatever the frame is doing.
    void Render();
    /// Renders now and reads the target back (the whole render texture, or this camera's part of the screen).
    Image Capture(bool withAlpha = true);

    /// The enabled camera tagged "MainCamera", else the first enabled one; null when there is none.
    static Camera* Main();
    /// Every enabled camera, lowest depth first.
    static std::vector<Camera*> AllByDepth();

private:
    std::optional<Mat4> customProjection_;
};

}  // namespace engine
