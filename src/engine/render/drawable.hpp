#pragma once
// What every renderer component shares: it registers itself with the cameras while it is enabled,
// and says whether it draws in the opaque pass or in the sorted, blended one.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera;

/// One camera's view while it draws.
struct DrawView {
    const Camera& camera;
    Mat4 view;
    Mat4 projection;
    Mat4 viewProjection;
    Vec3 position;
    Vec3 forward, right, up;
};

class Drawable : public Component {
public:
    // Higher draws later. Blended drawing is ordered by them first; opaque drawing too, before nearness, so
    // that a ground under everything can come last and be shaded only where nothing stands on it.
    int sortingLayer = 0;
    int sortingOrder = 0;  // within a layer; negative is fine

    /// Drawn by a camera in the last frame that drew.
    bool IsVisible() const;

    // Called by the cameras.
    virtual bool Opaque() const { return false; }
    virtual void Draw(const DrawView& view) = 0;
    /// The point whose distance orders blended drawing, far first.
    virtual Vec3 SortPoint() const;
    /// A world box around what it draws, so cameras can skip what is out of view; false when unknown.
    virtual bool WorldBox(Vec3& /*min*/, Vec3& /*max*/) const { return false; }
    /// Whether any of it can be in a camera's view (always, without a box).
    bool InView(const Mat4& viewProjection) const;
    /// Whether any of the box from `lo` to `hi` can be in view, `toClip` taking its corners to the camera's clip
    /// space.
    static bool BoxInView(const Mat4& toClip, Vec3 lo, Vec3 hi);

    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<Drawable*>& All();
    void MarkDrawn(uint64_t frame) { drawnFrame_ = frame; }

private:
    uint64_t drawnFrame_ = 0;
};

}  // namespace engine
