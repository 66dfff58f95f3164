#include "minigames/common/baked_backdrop.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"

namespace knickets {

using namespace engine;

void BakedBackdrop::Start() {
    Camera* main = Camera::Main();
    const int layer = Host().layer;
    if (!main || layer == 0) {
        Log::Error("a baked back needs a main camera and a layer of its own; it is drawn as it is");
        return;
    }
    main->cullingMask &= ~(1u << layer);
    camera_ = main;

    // The lens that takes the picture is never enabled, so a frame does not draw it: it draws when told.
    lens_ = &Host().GetScene().CreateRoot(Host().name + "Lens");
    lens_->Add<Camera>().SetEnabled(false);

    picture_ = &Host().GetScene().CreateRoot(Host().name + "Picture");
    auto& renderer = picture_->Add<MeshRenderer>();
    renderer.mesh = Mesh::Quad({1, 1});
    look_ = Material::Create(Color{1, 1, 1, 1}, false);
    renderer.material = look_;
    // The picture is taken in the frame hooks' last turn, once the camera has been fitted to the window.
}

void BakedBackdrop::LateUpdate() {
    if (picture_) Refresh();
}

void BakedBackdrop::Refresh() {
    // The camera that no longer draws the back, whichever is the main one now.
    Camera* main = camera_.Get();
    if (!main) return;
    const Rect pixels = main->PixelRect();
    const Vec2 size{pixels.width, pixels.height};
    const Mat4 view = main->ViewProjection();
    // A picture made for a drawing context that is gone holds nothing: it is made again.
    if (film_ && !film_->ColorTexture()->Current()) film_.reset();
    if (film_ && size == bakedSize_ && view == bakedView_) return;
    if (size.x < 1 || size.y < 1) return;
    Bake(*main);
    bakedSize_ = size;
    bakedView_ = view;
}

void BakedBackdrop::Bake(Camera& main) {
    const Rect pixels = main.PixelRect();
    const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
    if (!film_ || film_->Width() != width || film_->Height() != height) {
        film_ = RenderTexture::Create(width, height);
        look_->texture = film_->ColorTexture();
    }

    // The lens sees what the main camera sees, of the back alone.
    Camera& lens = *lens_->Get<Camera>();
    const Transform& eye = main.Host().transform;
    lens_->transform.SetPosition(eye.Position());
    lens_->transform.SetRotation(eye.Rotation());
    lens.orthographic = main.orthographic;
    lens.orthographicSize = main.orthographicSize;
    lens.fieldOfView = main.fieldOfView;
    lens.nearClip = main.nearClip;
    lens.farClip = main.farClip;
    lens.clearFlags = Camera::Clear::SolidColor;
    lens.backgroundColor = main.backgroundColor;
    lens.cullingMask = 1u << Host().layer;
    lens.targetTexture = film_;
    lens.Render();

    // The picture stands across the whole view at the back's far side, so that all else is drawn over it.
    float far = main.nearClip;
    for (MeshRenderer* r : Host().GetAllInChildren<MeshRenderer>(true)) {
        Vec3 lo, hi;
        if (!r->WorldBox(lo, hi)) continue;
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
            far = std::max(far, glm::dot(corner - eye.Position(), eye.Forward()));
        }
    }
    far = std::min(far, main.farClip * 0.99f);
    const float halfHeight =
        main.orthographic ? main.orthographicSize : far * std::tan(glm::radians(main.fieldOfView) / 2);
    const float halfWidth = halfHeight * (pixels.width / pixels.height);
    picture_->transform.SetPosition(eye.Position() + eye.Forward() * far);
    picture_->transform.SetRotation(eye.Rotation());
    picture_->transform.SetLocalScale({halfWidth * 2, halfHeight * 2, 1});
}

}  // namespace knickets
