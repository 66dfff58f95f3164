#pragma once
// Draws a set's unmoving back once into a picture the size of the screen, and shows that picture in its place.
// Put on the object that holds the back's pieces, on a layer of their own that nothing else is on: the main
// camera stops drawing that layer, and a flat picture stands behind everything else at the back's far side. A lit
// wall drawn by the rasteriser costs each pixel the light's sums every frame; the picture costs a texture read.
// The back is drawn again whenever the view changes (a new window size or a camera that moves), so it never shows
// stale. Whatever stands in front of the back keeps being drawn as it was; nothing may stand behind any part of it.
#include <memory>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace knickets {

class BakedBackdrop : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;
    /// After the hooks that fit the camera to the window, so that the picture is taken of the view as drawn.
    int ExecutionOrder() const override { return 1000; }

private:
    /// Draws the back into the picture again if the view is not the one it was taken of.
    void Refresh();
    void Bake(engine::Camera& main);

    engine::Ref<engine::Camera> camera_;
    engine::Object* picture_ = nullptr;
    engine::Object* lens_ = nullptr;
    std::shared_ptr<engine::RenderTexture> film_;
    std::shared_ptr<engine::Material> look_;
    engine::Mat4 bakedView_{0};
    engine::Vec2 bakedSize_{0};
};

}  // namespace knickets
