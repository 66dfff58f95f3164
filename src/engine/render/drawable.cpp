/*
 * Keeps one shared list of enabled drawables, joined and left through the enable hooks, and
 * rejects boxes lying wholly outside a camera's clip volume.
 */
#include "engine/render/drawable.hpp"

#include <algorithm>

#include "engine/render/renderer.hpp"
#include "engine/scene/object.hpp"

namespace engine {

namespace {
std::vector<Drawable*>& List() {
    static std::vector<Drawable*> list;
    return list;
}
}  // namespace

const std::vector<Drawable*>& Drawable::All() {
    return List();
}

void Drawable::OnEnable() {
    List().push_back(this);
}

void Drawable::OnDisable() {
    // Erasing shifts later entries down, so a loop over All() must not disable drawables as it
    // goes.
    std::erase(List(), this);
}

bool Drawable::IsVisible() const {
    // Zero means never drawn. A mark of 9 still counts at frame 10, but not at 11.
    return drawnFrame_ != 0 && drawnFrame_ + 1 >= Renderer::FrameNumber();
}

Vec3 Drawable::SortPoint() const {
    return Xform().Position();
}

bool Drawable::InView(const Mat4& viewProjection) const {
    Vec3 lo, hi;
    return !WorldBox(lo, hi) || BoxInView(viewProjection, lo, hi);
}

bool Drawable::BoxInView(const Mat4& viewProjection, Vec3 lo, Vec3 hi) {
    // Out of view when all eight corners lie beyond the same side of the view volume.
    int outside[6] = {};
    for (int i = 0; i < 8; ++i) {
        const Vec4 c = viewProjection * Vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1);
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    // Four corners past the left and four past the top reject nothing: the test errs only towards
    // drawing.
    for (int n : outside)
        if (n == 8) return false;
    return true;
}

}  // namespace engine
