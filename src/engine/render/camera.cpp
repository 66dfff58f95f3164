#include "engine/render/camera.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/batch.hpp"
#include "engine/render/canvas_drawer.hpp"
#include "engine/render/display.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen_occlusion.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

Mat4 Camera::ProjectionMatrix() const {
    if (customProjection_) return *customProjection_;
    const float aspect = Aspect();
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Mat4 Camera::ViewMatrix() const {
    // Our cameras look along +z; OpenGL's look along -z, so the view mirrors z.
    const Transform& t = Xform();
    const Mat4 rotation = glm::mat4_cast(glm::conjugate(t.Rotation()));
    const Mat4 toCamera = glm::translate(rotation, -t.Position());
    return glm::scale(Mat4(1), Vec3{1, 1, -1}) * toCamera;
}

Vec2 Camera::TargetSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    const Vec2 size = Display::Size();
    return size.x > 0 ? size : Vec2{1280, 720};
}

Rect Camera::PixelRect() const {
    const Vec2 size = TargetSize();
    return {rect.x * size.x, rect.y * size.y, rect.width * size.x, rect.height * size.y};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec4 clip = ViewProjection() * Vec4(world, 1);
    const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    const Vec3 ndc = Vec3(clip) / w;
    const Transform& t = Xform();
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, glm::dot(world - t.Position(), t.Forward())};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 v = WorldToViewport(world);
    const Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Mat4 inverse = glm::inverse(ViewProjection());
    const Vec2 ndc{viewport.x * 2 - 1, viewport.y * 2 - 1};
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    const Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
    // Walk along the line through the pixel to the asked distance in front of the camera.
    const Transform& t = Xform();
    const float da = glm::dot(a - t.Position(), t.Forward()), db = glm::dot(b - t.Position(), t.Forward());
    const float s = std::abs(db - da) > 1e-8f ? (viewport.z - da) / (db - da) : 0.f;
    return a + (b - a) * s;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Rect r = PixelRect();
    const float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return ViewportToWorld({(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 from = ScreenToWorld({screen, nearClip});
    const Vec3 to = ScreenToWorld({screen, farClip});
    return {from, Normalized(to - from)};
}

namespace {
/// Whether everything that `d` draws lands in pixels whose depth a solid card has already set nearest, so that
/// every one of its pixels would fail the depth test: then it need not be sent at all.
bool HiddenBehindCards(const Drawable& d, const DrawView& view, const Rect& viewport, const std::vector<Vec4>& cards) {
    Vec3 lo, hi;
    if (!d.WorldBox(lo, hi)) return false;
    Vec2 min{1e30f}, max{-1e30f};
    for (int i = 0; i < 8; ++i) {
        const Vec4 c = view.viewProjection * Vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1);
        // Behind the eye, or reaching the near plane, where a pixel could tie with the card's depth.
        if (c.w <= 1e-6f || c.z / c.w < -1 + 1e-3f) return false;
        const Vec2 ndc = Vec2(c) / c.w;
        const Vec2 px{viewport.x + (ndc.x * 0.5f + 0.5f) * viewport.width,
                      viewport.y + (ndc.y * 0.5f + 0.5f) * viewport.height};
        min = glm::min(min, px);
        max = glm::max(max, px);
    }
    // A pixel is drawn when its centre is covered; a margin of a pixel keeps rounding and coarser builds of
    // curved shapes inside.
    constexpr float MARGIN = 1;
    const float x0 = std::max(min.x, viewport.x), y0 = std::max(min.y, viewport.y);
    const float x1 = std::min(max.x, viewport.x + viewport.width), y1 = std::min(max.y, viewport.y + viewport.height);
    for (const Vec4& card : cards)
        if (x0 >= card.x + MARGIN && y0 >= card.y + MARGIN && x1 <= card.x + card.z - MARGIN &&
            y1 <= card.y + card.w - MARGIN)
            return true;
    return false;
}
}  // namespace

void Camera::Render() {
    Batch& batch = Batch::Get();
    batch.Flush();
    if (targetTexture) {
        targetTexture->Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Rect r = PixelRect();
    const auto x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
    const auto w = static_cast<GLsizei>(r.width), h = static_cast<GLsizei>(r.height);
    glViewport(x, y, w, h);
    if (clearFlags != Clear::Nothing) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glDepthMask(GL_TRUE);
        glClearColor(backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a);
        glClear(clearFlags == Clear::SolidColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    // After the clear, which would wipe it: the world behind solid interface then fails the depth test.
    if (!targetTexture) ScreenOcclusion::Cover(r);
    const Transform& t = Xform();
    const DrawView view{*this,        ViewMatrix(), ProjectionMatrix(), ProjectionMatrix() * ViewMatrix(),
                        t.Position(), t.Forward(),  t.Right(),          t.Up()};
    // A mirrored projection turns every triangle over.
    const bool mirrored = view.projection[0][0] * view.projection[1][1] < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);

    std::vector<Drawable*> blended;
    struct OpaqueDraw {
        int layer, order;
        float depth;
        Drawable* drawable;
    };
    std::vector<OpaqueDraw> opaque;
    const uint64_t frame = Renderer::FrameNumber();
    auto distance = [&](Drawable* d) { return glm::dot(d->SortPoint() - view.position, view.forward); };
    static const std::vector<Vec4> noCards;
    const std::vector<Vec4>& cards = targetTexture ? noCards : ScreenOcclusion::Boxes();
    for (Drawable* d : Drawable::All()) {
        if (!Sees(d->Host().layer) || !d->InView(view.viewProjection)) continue;
        d->MarkDrawn(frame);  // still counts as seen: it is in view, under the interface
        if (!cards.empty() && HiddenBehindCards(*d, view, r, cards)) continue;
        if (d->Opaque()) {
            Vec3 lo, hi;
            const Vec3 centre = d->WorldBox(lo, hi) ? (lo + hi) * 0.5f : d->SortPoint();
            opaque.push_back({d->sortingLayer, d->sortingOrder, glm::dot(centre - view.position, view.forward), d});
        } else {
            blended.push_back(d);
        }
    }
    // Near first: the depth test then turns away hidden pixels before they are shaded, which is most of
    // a frame's cost when the graphics are drawn in software. A ground that the rest stands on says so by
    // its order and comes after them, whatever its middle's distance: it hides none of them.
    std::stable_sort(opaque.begin(), opaque.end(), [](const OpaqueDraw& a, const OpaqueDraw& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth < b.depth;
    });
    for (const OpaqueDraw& o : opaque) o.drawable->Draw(view);
    if (gpu::Flushing().afterOpaque && !opaque.empty()) gpu::Flush();
    std::stable_sort(blended.begin(), blended.end(), [&](Drawable* a, Drawable* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return distance(a) > distance(b);
    });
    batch.Begin(view.viewProjection, true);
    for (Drawable* d : blended) d->Draw(view);
    CanvasDrawer::DrawForCamera(view);
    batch.Flush();
    glFrontFace(GL_CW);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Camera::Capture(bool withAlpha) {
    Render();
    if (targetTexture) return targetTexture->ReadPixels(withAlpha);
    Image screen = Display::ReadPixels();
    const Rect r = PixelRect();
    const int x0 = static_cast<int>(r.x), w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    const int y0 = screen.height - static_cast<int>(r.y) - h;  // the picture's rows run from the top
    Image part(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            Color c = screen.At(x0 + xx, y0 + yy);
            if (!withAlpha) c.a = 1;
            part.Set(xx, yy, c);
        }
    return part;
}

namespace {
std::vector<Camera*> EnabledCameras() {
    std::vector<Camera*> cameras;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->Enabled()) cameras.push_back(c);
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = EnabledCameras();
    for (Camera* c : cameras)
        if (c->Host().tag == "MainCamera") return c;
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> cameras = EnabledCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace engine
