#include "engine/render/canvas_drawer.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen_occlusion.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

/// Each graphic's mesh, rebuilt only when its version moves.
struct CachedMesh {
    std::shared_ptr<Tracked::Life> life;
    uint64_t version = 0;
    UiMesh mesh;
};
std::unordered_map<const Graphic*, CachedMesh>& MeshCache() {
    static std::unordered_map<const Graphic*, CachedMesh> cache;
    return cache;
}

const UiMesh& MeshOf(Graphic& graphic) {
    CachedMesh& entry = MeshCache()[&graphic];
    if (entry.life != graphic.LifeToken() || entry.version != graphic.Version()) {
        entry.life = graphic.LifeToken();
        entry.version = graphic.Version();
        entry.mesh.Clear();
        entry.mesh.texture.reset();
        graphic.Populate(entry.mesh);
    }
    return entry.mesh;
}

/// Drops the meshes of graphics that are gone; nothing to look for when none has gone since the last time.
void PruneCache() {
    static uint64_t goneWhenPruned = 0;
    if (Graphic::GoneCount() == goneWhenPruned) return;
    goneWhenPruned = Graphic::GoneCount();
    std::erase_if(MeshCache(), [](const auto& kv) { return !kv.second.life || !kv.second.life->alive; });
}

/// How one canvas maps onto its target: local space of the canvas root to target space, target
/// space to clip space, and the target's pixels for scissor rectangles.
struct CanvasSpace {
    Mat4 rootToTarget{1};
    Mat4 targetToClip{1};
    Rect viewport;
    bool depthTest = false;
};

struct Walk {
    const CanvasSpace& space;
    Mat4 targetFromWorld;  // rootToTarget times the root's world-to-local
    std::vector<FlatVertex> vertices;
};

std::optional<Vec4> Intersect(const std::optional<Vec4>& a, Vec4 b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->z, b.x + b.z), y1 = std::min(a->y + a->w, b.y + b.w);
    return Vec4{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

/// The pixel box that a mask's rectangle covers on the target.
Vec4 MaskPixels(const Walk& walk, Object& object) {
    const auto* rt = object.Get<RectTransform>();
    const Rect r = rt ? rt->LocalRect() : Rect{};
    const Mat4 toClip = walk.space.targetToClip * walk.targetFromWorld * object.transform.LocalToWorld();
    Vec2 lo{1e9f}, hi{-1e9f};
    for (Vec2 p : {r.Min(), Vec2{r.x, r.y + r.height}, r.Max(), Vec2{r.x + r.width, r.y}}) {
        const Vec4 clip = toClip * Vec4(p, 0, 1);
        const Vec2 ndc = Vec2(clip) / (std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f);
        const Vec2 px{walk.space.viewport.x + (ndc.x * 0.5f + 0.5f) * walk.space.viewport.width,
                      walk.space.viewport.y + (ndc.y * 0.5f + 0.5f) * walk.space.viewport.height};
        lo = glm::min(lo, px);
        hi = glm::max(hi, px);
    }
    lo = glm::floor(lo + 0.5f);
    hi = glm::floor(hi + 0.5f);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// The objects from `object` up to the topmost canvas above it, which is drawn as one walk.
std::vector<const Object*> UpToRootCanvas(const Object& object) {
    std::vector<const Object*> chain;
    size_t root = 0;
    for (const Object* at = &object; at; at = at->Parent()) {
        chain.push_back(at);
        if (at->Get<Canvas>()) root = chain.size();
    }
    chain.resize(root);
    return chain;
}

/// Whether `later` is painted after `earlier`'s own pictures in the walk of one canvas, given the way up from each
/// to its topmost canvas: it lies below it, or in a branch that comes after its own. Canvases apart go by their
/// sorting, which is not asked here.
bool PaintedAfter(const std::vector<const Object*>& a, const std::vector<const Object*>& b) {
    if (a.empty() || b.empty() || a.back() != b.back()) return false;
    // Down from the shared top to where the two ways part.
    auto ia = a.rbegin(), ib = b.rbegin();
    while (ia != a.rend() && ib != b.rend() && *ia == *ib) {
        ++ia;
        ++ib;
    }
    if (ia == a.rend()) return ib != b.rend();  // `later` lies below `earlier`
    if (ib == b.rend()) return false;           // `earlier` lies below `later`
    return (*ib)->SiblingIndex() > (*ia)->SiblingIndex();
}

/// A rectangle in screen pixels, lower corner and upper.
struct Span {
    Vec2 lo, hi;
    bool Empty() const { return hi.x <= lo.x || hi.y <= lo.y; }
};

/// Splits `piece` into what lies inside `box` and up to four bands around it, above, below, left and right.
void Split(const Span& piece, const Span& box, std::optional<Span>& inside, std::vector<Span>& around) {
    const Span in{glm::max(piece.lo, box.lo), glm::min(piece.hi, box.hi)};
    if (in.Empty()) {
        inside.reset();
        around.push_back(piece);
        return;
    }
    inside = in;
    for (const Span& band :
         {Span{{piece.lo.x, in.hi.y}, piece.hi}, Span{piece.lo, {piece.hi.x, in.lo.y}},
          Span{{piece.lo.x, in.lo.y}, {in.lo.x, in.hi.y}}, Span{{in.hi.x, in.lo.y}, {piece.hi.x, in.hi.y}}})
        if (!band.Empty()) around.push_back(band);
}

/// The solid boxes that bear on a graphic: those of solid pictures painted after it in its own canvas that
/// overlap it, which hide its pixels there; and its own, if it is a solid picture itself.
struct SolidCover {
    std::vector<Span> above;
    std::vector<Span> own;  // one box, or the two of a cross
};

/// The ways up from this frame's solid pictures to their topmost canvases, found once a frame.
const std::vector<std::vector<const Object*>>& HolderChains() {
    static std::vector<std::vector<const Object*>> chains;
    static uint64_t frame = 0;
    if (frame != Renderer::FrameNumber() || chains.size() != ScreenOcclusion::Holders().size()) {
        frame = Renderer::FrameNumber();
        chains.clear();
        for (const Object* holder : ScreenOcclusion::Holders()) chains.push_back(UpToRootCanvas(*holder));
    }
    return chains;
}

SolidCover CoverOf(const Graphic& graphic, const Span& bounds) {
    SolidCover cover;
    const std::vector<Vec4>& boxes = ScreenOcclusion::Boxes();
    const std::vector<const Object*>& holders = ScreenOcclusion::Holders();
    std::optional<std::vector<const Object*>> chain;  // the graphic's own, once a box asks for it
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Span box{{boxes[i].x, boxes[i].y}, {boxes[i].x + boxes[i].z, boxes[i].y + boxes[i].w}};
        if (Span{glm::max(bounds.lo, box.lo), glm::min(bounds.hi, box.hi)}.Empty()) continue;
        if (holders[i] == &graphic.Host()) {
            cover.own.push_back(box);
            continue;
        }
        if (!chain) chain = UpToRootCanvas(graphic.Host());
        if (PaintedAfter(*chain, HolderChains()[i])) cover.above.push_back(box);
    }
    return cover;
}

/// Draws a graphic whose quads stand square to the screen around the solid pictures that will be painted over
/// them, and the part of a solid picture inside its own box without blending: every pixel there has full
/// alpha, so it comes out the same, but the rasteriser need not read what lies beneath. Each pixel ends as it
/// would have, and in software every pixel left out or left unblended is time saved. A quad of another kind
/// (turned, of several colours) is drawn whole. False, drawing nothing, when no solid box bears on the graphic.
bool DrawAroundSolids(const Walk& walk, const Graphic& graphic, const UiMesh& mesh) {
    if (ScreenOcclusion::Boxes().empty() || walk.space.depthTest || mesh.indices.size() % 6 != 0) return false;
    for (const UiMesh::Part& part : mesh.parts)
        if (part.firstIndex % 6 != 0 || part.indexCount % 6 != 0) return false;
    const std::vector<FlatVertex>& v = walk.vertices;
    Span bounds{Vec2{1e30f}, Vec2{-1e30f}};
    for (const FlatVertex& corner : v) {
        bounds.lo = glm::min(bounds.lo, Vec2(corner.position));
        bounds.hi = glm::max(bounds.hi, Vec2(corner.position));
    }
    const SolidCover cover = CoverOf(graphic, bounds);
    if (cover.above.empty() && cover.own.empty()) return false;

    Batch& batch = Batch::Get();
    batch.SetEffect(static_cast<int>(mesh.effect));
    const Texture* texture = mesh.texture.get();
    std::vector<Span> pieces, next;
    size_t part = 0;  // the run of a mesh of several textures that holds the quad
    for (size_t at = 0; at < mesh.indices.size(); at += 6) {
        if (!mesh.parts.empty()) {
            while (part < mesh.parts.size() && at >= mesh.parts[part].firstIndex + mesh.parts[part].indexCount) ++part;
            if (part == mesh.parts.size() || at < mesh.parts[part].firstIndex) continue;  // in no run: not drawn
            texture = mesh.parts[part].texture.get();
        }
        const uint32_t* q = &mesh.indices[at];
        const uint32_t first = q[0];
        // A quad as AddQuad makes them, square to the screen, of one colour, its picture unturned.
        const bool made = first + 3 < v.size() && q[1] == first + 1 && q[2] == first + 2 && q[3] == first + 2 &&
                          q[4] == first + 3 && q[5] == first;
        if (!made) {
            batch.Add(texture, v.data(), v.size(), q, 6);
            continue;
        }
        const FlatVertex &bl = v[first], &tl = v[first + 1], &tr = v[first + 2], &br = v[first + 3];
        const Span quad{Vec2(bl.position), Vec2(tr.position)};
        if (tl.color != bl.color || tr.color != bl.color || br.color != bl.color || quad.Empty() ||
            bl.position.x != tl.position.x || tr.position.x != br.position.x || bl.position.y != br.position.y ||
            tl.position.y != tr.position.y || bl.uv.x != tl.uv.x || tr.uv.x != br.uv.x || bl.uv.y != br.uv.y ||
            tl.uv.y != tr.uv.y) {
            batch.Add(texture, v.data(), v.size(), q, 6);
            continue;
        }
        pieces.assign(1, quad);
        std::optional<Span> hidden;  // painted over later: left out
        for (const Span& box : cover.above) {
            next.clear();
            for (const Span& piece : pieces) Split(piece, box, hidden, next);
            pieces.swap(next);
        }
        const float z = bl.position.z;
        // The quad maps its picture straight, so a part of it keeps each pixel's place in the picture.
        auto draw = [&](const Span& part) {
            const Vec3 corners[4] = {{part.lo.x, part.lo.y, z},
                                     {part.lo.x, part.hi.y, z},
                                     {part.hi.x, part.hi.y, z},
                                     {part.hi.x, part.lo.y, z}};
            const Vec2 from = glm::mix(bl.uv, tr.uv, (part.lo - quad.lo) / (quad.hi - quad.lo));
            const Vec2 to = glm::mix(bl.uv, tr.uv, (part.hi - quad.lo) / (quad.hi - quad.lo));
            batch.Quad(texture, corners, {from.x, from.y, to.x, to.y}, bl.color);
        };
        // Inside its own boxes, one after the other, a solid picture replaces what lies beneath.
        if (!cover.own.empty() && (bl.color >> 24) == 0xff) {
            for (const Span& box : cover.own) {
                next.clear();
                for (const Span& piece : pieces) {
                    std::optional<Span> inside;
                    Split(piece, box, inside, next);
                    if (!inside) continue;
                    batch.SetOpaque(true);
                    draw(*inside);
                    batch.SetOpaque(false);
                }
                pieces.swap(next);
            }
        }
        for (const Span& piece : pieces) draw(piece);
    }
    return true;
}

void DrawGraphic(Walk& walk, Graphic& graphic, float groupAlpha) {
    const UiMesh& mesh = MeshOf(graphic);
    if (mesh.indices.empty()) return;
    const Mat4 toTarget = walk.targetFromWorld * graphic.Host().transform.LocalToWorld();
    walk.vertices.resize(mesh.vertices.size());
    uint32_t alphaBits = 0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UiVertex& v = mesh.vertices[i];
        Color c = v.color;
        c.a *= groupAlpha;
        walk.vertices[i] = {Vec3(toTarget * Vec4(v.position, 0, 1)), v.uv, PackColor(c)};
        alphaBits |= walk.vertices[i].color;
    }
    // Wholly clear (a blocker that only catches touches, a faded panel): blending it changes no pixel,
    // and in software every covered pixel still costs.
    if ((alphaBits >> 24) == 0) return;
    if (DrawAroundSolids(walk, graphic, mesh)) return;
    Batch& batch = Batch::Get();
    batch.SetEffect(static_cast<int>(mesh.effect));
    if (mesh.parts.empty()) {
        batch.Add(mesh.texture.get(), walk.vertices.data(), walk.vertices.size(), mesh.indices.data(),
                  mesh.indices.size());
        return;
    }
    for (const UiMesh::Part& part : mesh.parts) {
        const uint32_t end = std::min<uint32_t>(part.firstIndex + part.indexCount, mesh.indices.size());
        if (part.firstIndex >= end) continue;
        batch.Add(part.texture.get(), walk.vertices.data(), walk.vertices.size(), mesh.indices.data() + part.firstIndex,
                  end - part.firstIndex);
    }
}

/// True when an element's rectangle, widened by its own size on every side for what spills over it (a
/// name wider than its cell), lies wholly outside its mask: a list's rows scrolled away are not even built.
bool OutsideClip(const Walk& walk, Object& object, Vec4 clip) {
    if (!object.Get<RectTransform>()) return false;
    const Vec4 box = MaskPixels(walk, object);
    const float x0 = box.x - box.z, x1 = box.x + 2 * box.z, y0 = box.y - box.w, y1 = box.y + 2 * box.w;
    return x1 <= clip.x || x0 >= clip.x + clip.z || y1 <= clip.y || y0 >= clip.y + clip.w;
}

/// What a kind of component is to the walk, asked once per kind: most components on an element draw
/// nothing, and a cast of each to find that out, in every frame, cost more than the drawing they skip.
enum class DrawnAs : uint8_t { Nothing, Graphic, Own };
DrawnAs DrawnAsOf(const Component& c) {
    static std::unordered_map<const std::type_info*, DrawnAs> kinds;
    const auto [it, fresh] = kinds.try_emplace(&typeid(c));
    if (fresh)
        it->second = dynamic_cast<const Graphic*>(&c)       ? DrawnAs::Graphic
                     : dynamic_cast<const CanvasDrawn*>(&c) ? DrawnAs::Own
                                                            : DrawnAs::Nothing;
    return it->second;
}

void DrawTree(Walk& walk, Object& object, float alpha, std::optional<Vec4> clip) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* group = object.Get<CanvasGroup>(); group && group->Enabled()) alpha *= group->alpha;
    if (alpha <= 0) return;
    if (auto* mask = object.Get<RectMask>(); mask && mask->Enabled()) {
        clip = Intersect(clip, MaskPixels(walk, object));
        if (clip->z <= 0 || clip->w <= 0) return;
    }
    Batch::Get().SetScissor(clip);
    const bool clippedAway = clip && OutsideClip(walk, object, *clip);
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (c.IsDestroyed() || !c.Enabled()) continue;
        switch (DrawnAsOf(c)) {
            case DrawnAs::Graphic:
                if (!clippedAway) DrawGraphic(walk, static_cast<Graphic&>(c), alpha);
                break;
            case DrawnAs::Own:
                Batch::Get().SetEffect(0);
                dynamic_cast<CanvasDrawn&>(c).DrawInCanvas(walk.targetFromWorld * object.transform.LocalToWorld(),
                                                           alpha);
                break;
            case DrawnAs::Nothing:
                break;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        DrawTree(walk, object.Child(i), alpha, clip);
        Batch::Get().SetScissor(clip);
    }
}

/// Walks one canvas into the batch, which the caller has begun and flushes.
void WalkCanvas(Canvas& canvas, const CanvasSpace& space) {
    Object& root = canvas.Host();
    Walk walk{space, space.rootToTarget * root.transform.WorldToLocal(), {}};
    DrawTree(walk, root, 1, std::nullopt);
    Batch::Get().SetEffect(0);
    Batch::Get().SetScissor(std::nullopt);
}

void DrawCanvas(Canvas& canvas, const CanvasSpace& space) {
    Batch& batch = Batch::Get();
    batch.Begin(space.targetToClip, space.depthTest);
    WalkCanvas(canvas, space);
    batch.Flush();
}

/// Root canvases only: a canvas inside another one is drawn as part of it. One walk of the scenes finds
/// those of every mode, each list in sorting order.
struct RootSet {
    std::vector<Canvas*> screen, world, camera;
};

RootSet FindRoots() {
    RootSet roots;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (!c->Enabled()) continue;
        const Object* parent = c->Host().Parent();
        if (parent && parent->GetInParent<Canvas>()) continue;
        switch (c->mode) {
            case Canvas::Mode::Screen:
                roots.screen.push_back(c);
                break;
            case Canvas::Mode::World:
                roots.world.push_back(c);
                break;
            case Canvas::Mode::Camera:
                roots.camera.push_back(c);
                break;
        }
    }
    for (std::vector<Canvas*>* list : {&roots.screen, &roots.world, &roots.camera})
        std::stable_sort(list->begin(), list->end(),
                         [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

/// While a frame draws, the roots found at its start serve every camera; a camera drawn on its own
/// (a capture) looks them up afresh.
std::optional<RootSet>& FrameRoots() {
    static std::optional<RootSet> roots;
    return roots;
}

const RootSet& Roots(std::optional<RootSet>& scratch) {
    if (FrameRoots()) return *FrameRoots();
    scratch = FindRoots();
    return *scratch;
}

}  // namespace

Mat4 CanvasDrawer::ScreenFromRoot(const Canvas& canvas) {
    const auto* rt = canvas.Host().Get<RectTransform>();
    const Vec2 min = rt ? rt->LocalRect().Min() : Vec2{0};
    const float scale = canvas.ScaleFactor();
    return glm::translate(glm::scale(Mat4(1), Vec3{scale, scale, 1}), Vec3{-min, 0});
}

void CanvasDrawer::ForgetGone() {
    PruneCache();
}

void CanvasDrawer::ForgetAll() {
    MeshCache().clear();
}

size_t CanvasDrawer::CachedBytes() {
    size_t bytes = 0;
    for (const auto& [graphic, entry] : MeshCache())
        bytes += entry.mesh.vertices.capacity() * sizeof(UiVertex) + entry.mesh.indices.capacity() * sizeof(uint32_t) +
                 entry.mesh.parts.capacity() * sizeof(UiMesh::Part);
    return bytes;
}

void CanvasDrawer::BeginFrame() {
    FrameRoots() = FindRoots();
}

void CanvasDrawer::EndFrame() {
    FrameRoots().reset();
}

void CanvasDrawer::DrawScreenCanvases() {
    PruneCache();
    std::optional<RootSet> scratch;
    const RootSet& roots = Roots(scratch);
    const Vec2 size = Display::Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    // Screen canvases share one flat projection in pixels, so their pieces may batch across canvases too.
    const Mat4 toClip = glm::ortho(0.f, size.x, 0.f, size.y, -1000.f, 1000.f);
    Batch& batch = Batch::Get();
    batch.Begin(toClip, false, true);
    for (Canvas* canvas : roots.screen) {
        CanvasSpace space;
        space.rootToTarget = ScreenFromRoot(*canvas);
        space.targetToClip = toClip;
        space.viewport = {0, 0, size.x, size.y};
        WalkCanvas(*canvas, space);
    }
    batch.Flush();
}

void CanvasDrawer::DrawForCamera(const DrawView& view) {
    std::optional<RootSet> scratch;
    const RootSet& roots = Roots(scratch);
    const Rect viewport = view.camera.PixelRect();
    // Pixel rectangles are relative to the whole target; scissor works in those too.
    for (Canvas* canvas : roots.world) {
        if (!view.camera.Sees(canvas->Host().layer)) continue;
        CanvasSpace space{canvas->Host().transform.LocalToWorld(), view.viewProjection, viewport, true};
        DrawCanvas(*canvas, space);
    }
    for (Canvas* canvas : roots.camera) {
        if (canvas->camera.Get() != &view.camera) continue;
        // The canvas stands on a plane in front of the camera, scaled so that it fills the view.
        const auto* rt = canvas->Host().Get<RectTransform>();
        const Rect r = rt ? rt->LocalRect() : Rect{0, 0, viewport.width, viewport.height};
        const float d = canvas->planeDistance;
        const float viewHeight = view.camera.orthographic ? 2 * view.camera.orthographicSize
                                                          : 2 * d * std::tan(glm::radians(view.camera.fieldOfView) / 2);
        const float s = r.height > 0 ? viewHeight / r.height : 1;
        const Transform& t = view.camera.Xform();
        Mat4 plane = glm::translate(Mat4(1), t.Position() + t.Forward() * d) * glm::mat4_cast(t.Rotation());
        plane = glm::translate(glm::scale(plane, Vec3{s, s, s}), Vec3{-r.Center(), 0});
        CanvasSpace space{plane, view.viewProjection, viewport, false};
        DrawCanvas(*canvas, space);
    }
    Batch::Get().Begin(view.viewProjection, true);
}

}  // namespace engine
