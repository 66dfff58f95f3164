#include "minigames/common/still_set.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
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

// A merged set is built once, so its shapes keep the detail picked here if the window grows afterwards: they are
// picked for a window this many times as tall as the present one.
constexpr float ROOM_TO_GROW = 2;

/// Gives each shape of the set the build it would be drawn from on its own. One mesh merged from them is drawn
/// whole, so a shape that goes in at full detail keeps every piece of its curves even where they are too small
/// on screen to show; a board of small rounded tiles is then most of a frame's triangles.
void AtDrawnDetail(engine::Object& set) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Transform& t = camera->Host().transform;
    const engine::DrawView view{*camera,
                                camera->ViewMatrix(),
                                camera->ProjectionMatrix(),
                                camera->ViewProjection(),
                                t.Position(),
                                t.Forward(),
                                t.Right(),
                                t.Up()};
    for (engine::MeshRenderer* r : set.GetAllInChildren<engine::MeshRenderer>()) {
        if (!r->mesh || r->mesh->CurveRadius() <= 0) continue;
        engine::Mesh& drawn = r->mesh->ForCurvePixels(r->CurvePixels(view) * ROOM_TO_GROW);
        // The coarser build belongs to the whole shape, which the alias keeps.
        if (&drawn != r->mesh.get()) r->mesh = std::shared_ptr<engine::Mesh>(r->mesh, &drawn);
    }
}

}  // namespace

void StillSet::Start() {
    // Not while the scene is built: its renderers only count once they are awake and active, and the
    // camera has taken its place.
    NearFirst(Host());
    AtDrawnDetail(Host());
    engine::StaticBatch::Combine(Host());
}

}  // namespace knickets
