#include "engine/render/screen_occlusion.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/canvas_drawer.hpp"
#include "engine/render/display.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/occluder.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

std::vector<Vec4>& FrameBoxes() {
    static std::vector<Vec4> boxes;
    return boxes;
}
std::vector<const Object*>& FrameHolders() {
    static std::vector<const Object*> holders;
    return holders;
}

// A turn of more than this (as a share of the scale) no longer leaves the rectangle square to the screen.
constexpr float SQUARE_TOLERANCE = 1e-4f;

/// The box that `object`'s rectangle, shrunk by `inset` across and up, covers in screen pixels; `inward` keeps only the
/// pixels whose centres lie inside it, as the rasteriser fills them, otherwise rounds as scissors do.
std::optional<Vec4> PixelBox(const Mat4& rootToScreen, Object& object, Vec2 inset, bool inward) {
    const auto* rt = object.Get<RectTransform>();
    if (!rt) return std::nullopt;
    const Rect r = rt->LocalRect();
    if (r.width <= 2 * inset.x || r.height <= 2 * inset.y) return std::nullopt;
    const Mat4 m = rootToScreen * object.transform.LocalToWorld();
    const float scale = std::max(std::abs(m[0][0]) + std::abs(m[1][1]), 1e-8f);
    if (std::abs(m[0][1]) > SQUARE_TOLERANCE * scale || std::abs(m[1][0]) > SQUARE_TOLERANCE * scale)
        return std::nullopt;
    const Vec2 a = Vec2(m * Vec4(r.x + inset.x, r.y + inset.y, 0, 1));
    const Vec2 b = Vec2(m * Vec4(r.x + r.width - inset.x, r.y + r.height - inset.y, 0, 1));
    Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    if (inward) {
        lo = glm::ceil(lo);
        hi = glm::floor(hi);
    } else {
        lo = glm::floor(lo + 0.5f);
        hi = glm::floor(hi + 0.5f);
    }
    return Vec4{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec4 Overlap(Vec4 a, Vec4 b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

/// Where the occluder is solid in this frame's picture, if it is anywhere: drawn by a screen canvas,
/// at full alpha through every group above it, square to the screen, and clipped by its masks. One box, or the
/// two of a cross for a card whose straight sides are solid nearer its edge.
std::vector<Vec4> SolidBoxes(Occluder& occluder) {
    Object& host = occluder.Host();
    if (auto* graphic = host.Get<Graphic>(); graphic && (!graphic->Enabled() || graphic->color.a < 1)) return {};
    // The drawer takes the topmost canvas as the root, and counts groups and masks from there down.
    std::vector<Object*> chain;
    Canvas* root = nullptr;
    size_t rootAt = 0;
    for (Object* at = &host; at; at = at->Parent()) {
        chain.push_back(at);
        if (auto* canvas = at->Get<Canvas>()) {
            root = canvas;
            rootAt = chain.size();
        }
    }
    if (!root || !root->Enabled() || root->mode != Canvas::Mode::Screen) return {};
    chain.resize(rootAt);
    const Mat4 rootToScreen = CanvasDrawer::ScreenFromRoot(*root) * root->Host().transform.WorldToLocal();
    const float inset = occluder.inset;
    const bool cross = occluder.edge >= 0 && occluder.edge < inset;
    std::vector<Vec4> boxes;
    for (const Vec2 shrink : {Vec2{inset}, Vec2{occluder.edge, inset}, Vec2{inset, occluder.edge}}) {
        if (cross != (shrink.x != shrink.y)) continue;
        if (const std::optional<Vec4> box = PixelBox(rootToScreen, host, shrink, true)) boxes.push_back(*box);
    }
    for (Object* at : chain) {
        if (boxes.empty()) return {};
        if (auto* group = at->Get<CanvasGroup>(); group && group->Enabled() && group->alpha < 1) return {};
        if (auto* mask = at->Get<RectMask>(); mask && mask->Enabled()) {
            const std::optional<Vec4> clip = PixelBox(rootToScreen, *at, Vec2{0}, false);
            if (!clip) return {};
            for (Vec4& box : boxes) box = Overlap(box, *clip);
        }
    }
    const Vec2 screen = Display::Size();
    for (Vec4& box : boxes) box = Overlap(box, {0, 0, screen.x, screen.y});
    std::erase_if(boxes, [](const Vec4& box) { return box.z <= 0 || box.w <= 0; });
    return boxes;
}

}  // namespace

void ScreenOcclusion::Collect() {
    std::vector<Vec4>& boxes = FrameBoxes();
    boxes.clear();
    FrameHolders().clear();
    const uint64_t frame = Renderer::FrameNumber();
    for (Occluder* occluder : Occluder::All()) {
        if (!occluder->ActiveAndEnabled()) continue;
        const std::vector<Vec4> solid = SolidBoxes(*occluder);
        // One that moved since the last drawn frame is springing in or sliding: left alone until it rests.
        const Vec4 first = solid.empty() ? Vec4{0} : solid.front();
        const bool resting = !solid.empty() && occluder->seenFrame_ + 1 == frame && occluder->seenBox_ == first;
        occluder->seenFrame_ = solid.empty() ? 0 : frame;
        occluder->seenBox_ = first;
        if (!resting) continue;
        for (const Vec4& box : solid) {
            boxes.push_back(box);
            FrameHolders().push_back(&occluder->Host());
        }
    }
}

void ScreenOcclusion::Cover(const Rect& viewport) {
    if (FrameBoxes().empty()) return;
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepthf(0);
    const std::vector<Vec4>& boxes = FrameBoxes();
    for (const Vec4& box : boxes) {
        // A box inside another (a card's face in the card) is covered with it.
        const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const Vec4& other) {
            return &other != &box && Overlap(box, other) == box && (Overlap(other, box) != other || &other < &box);
        });
        if (inside) continue;
        const Vec4 part = Overlap(box, {viewport.x, viewport.y, viewport.width, viewport.height});
        if (part.z <= 0 || part.w <= 0) continue;
        glScissor(static_cast<GLint>(part.x), static_cast<GLint>(part.y), static_cast<GLsizei>(part.z),
                  static_cast<GLsizei>(part.w));
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
}

void ScreenOcclusion::Forget() {
    FrameBoxes().clear();
    FrameHolders().clear();
}

const std::vector<Vec4>& ScreenOcclusion::Boxes() {
    return FrameBoxes();
}

const std::vector<const Object*>& ScreenOcclusion::Holders() {
    return FrameHolders();
}

}  // namespace engine
