#include "minigames/common/still_set.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

namespace {

/// How far a piece of the set lies before the camera: its meshes' middle, else its own place.
float DepthBefore(const engine::Object& piece, engine::Vec3 eye, engine::Vec3 forward) {
    engine::Vec3 lo{0}, hi{0};
    bool any = false;
    for (engine::MeshRenderer* r : piece.GetAllInChildren<engine::MeshRenderer>()) {
        engine::Vec3 a, b;
        if (!r->WorldBox(a, b)) continue;
        lo = any ? glm::min(lo, a) : a;
        hi = any ? glm::max(hi, b) : b;
        any = true;
    }
    const engine::Vec3 middle = any ? (lo + hi) * 0.5f : piece.transform.Position();
    return glm::dot(middle - eye, forward);
}

/// Puts the set's pieces near first. A merged mesh draws its triangles in the order they were added, and
/// when the near ones come first the depth test turns away the hidden pixels behind them before they are
/// shaded: most of a frame's cost when the picture is drawn in software. Opaque pieces that do not cross
/// look the same in any order.
void NearFirst(engine::Object& set) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec3 eye = camera->Host().transform.Position();
    const engine::Vec3 forward = camera->Host().transform.Forward();
    std::vector<std::pair<float, engine::Object*>> pieces;
    for (int i = 0; i < set.ChildCount(); ++i) {
        engine::Object& piece = set.Child(i);
        pieces.emplace_back(DepthBefore(piece, eye, forward), &piece);
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) pieces[i].second->SetSiblingIndex(i);
}

}  // namespace

void StillSet::Start() {
    // Not while the scene is built: its renderers only count once they are awake and active, and the
    // camera has taken its place.
    NearFirst(Host());
    engine::StaticBatch::Combine(Host());
}

}  // namespace knickets
