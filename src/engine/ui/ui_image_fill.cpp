#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/ui_image.hpp"

namespace engine {

namespace {

/// A point on the edge of the square -1..1 in the direction of `degrees`.
Vec2 RadialEdge(float degrees) {
    const float a = glm::radians(degrees);
    const Vec2 d{std::cos(a), std::sin(a)};
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

void UiImage::PopulateFilled(UiMesh& mesh, const engine::Rect& r) {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    const Vec4 uv = Uv();
    if (fillMethod != FillMethod::Radial360) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vec2 lo{r.x, r.y}, hi{r.x + r.width, r.y + r.height};
        Vec2 uvLo{uv.x, uv.y}, uvHi{uv.z, uv.w};
        if (fillOrigin == 0) {
            hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * amount;
            uvHi[axis] = uvLo[axis] + (uvHi[axis] - uvLo[axis]) * amount;
        } else {
            lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * amount;
            uvLo[axis] = uvHi[axis] - (uvHi[axis] - uvLo[axis]) * amount;
        }
        mesh.AddQuad(UiVertex{lo, uvLo, color}, UiVertex{{lo.x, hi.y}, {uvLo.x, uvHi.y}, color},
                     UiVertex{hi, uvHi, color}, UiVertex{{hi.x, lo.y}, {uvHi.x, uvLo.y}, color});
        return;
    }
    if (amount >= 1) {
        PopulateSimple(mesh, r);
        return;
    }

    // A fan from the centre over the part of the square edge that the sweep has passed, corners included.
    static constexpr float START_DEGREES[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = START_DEGREES[std::clamp(fillOrigin, 0, 3)];
    const float direction = fillClockwise ? -1.f : 1.f;
    const float sweep = amount * 360;
    std::vector<float> angles{start};
    // Corners sit at 45 degrees plus quarter turns; walk them in the sweep's direction.
    const float firstCorner =
        fillClockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
    for (float corner = firstCorner; std::abs(corner - start) < sweep; corner += 90 * direction)
        if (corner != start) angles.push_back(corner);
    angles.push_back(start + direction * sweep);

    const Vec2 size{r.width, r.height};
    const Vec2 uvMin{uv.x, uv.y}, uvSize{uv.z - uv.x, uv.w - uv.y};
    auto place = [&](Vec2 n) {
        const Vec2 t = (n + 1.f) * 0.5f;
        return UiVertex{Vec2{r.x, r.y} + t * size, uvMin + t * uvSize, color};
    };
    const auto centre = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(place({0, 0}));
    for (float a : angles) mesh.vertices.push_back(place(RadialEdge(a)));
    for (uint32_t i = 0; i + 1 < angles.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
}

}  // namespace engine
