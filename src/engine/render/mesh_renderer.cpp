#include "engine/render/mesh_renderer.hpp"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/object.hpp"

namespace engine {

Material& MeshRenderer::OwnMaterial() {
    if (!ownsMaterial_) {
        material = material ? material->Copy() : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {Xform().Position(), Xform().Position()};
    const Bounds local = mesh->DrawnBounds();
    const Mat4& m = Xform().LocalToWorld();
    Bounds world{Vec3{1e30f}, Vec3{-1e30f}};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                          i & 4 ? local.max.z : local.min.z};
        const Vec3 p = Vec3(m * Vec4(corner, 1));
        world.min = glm::min(world.min, p);
        world.max = glm::max(world.max, p);
    }
    return world;
}

bool MeshRenderer::WorldBox(Vec3& min, Vec3& max) const {
    if (!mesh) return false;
    const Bounds b = WorldBounds();
    min = b.min;
    max = b.max;
    return true;
}

// How many pixels one mesh unit of the curve spans where the mesh comes nearest the camera.
float MeshRenderer::CurvePixels(const DrawView& view) const {
    const Mat4& model = Xform().LocalToWorld();
    const float scale =
        std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    const float halfHeight = view.camera.PixelRect().height / 2;
    float perUnit = std::abs(view.projection[1][1]) * halfHeight;
    if (view.projection[3][3] == 0) {  // perspective: nearer is bigger
        const Bounds b = WorldBounds();
        float nearest = 1e30f;
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
            nearest = std::min(nearest, glm::dot(corner - view.position, view.forward));
        }
        perUnit /= std::max(nearest, view.camera.nearClip);
    }
    return mesh->CurveRadius() * scale * perUnit;
}

namespace {
/// The camera's and the light's part of the lit program's input, the same for every mesh a camera draws.
gpu::LitProgram::Shared SharedUniforms(const DrawView& view) {
    const Lighting& lighting = Lighting::Current();
    const Light* sun = Light::Sun();
    const Vec3 direction = sun ? sun->Xform().Forward() : lighting.defaultDirection;
    const Color light = sun ? sun->color : Color::Hex("#fff3e6");
    const float intensity = sun ? sun->intensity : 0.65f;
    const float ambient = lighting.ambientIntensity;
    const Vec3 sky = Vec3{lighting.sky.r, lighting.sky.g, lighting.sky.b} * ambient;
    const Vec3 ground = Vec3{lighting.ground.r, lighting.ground.g, lighting.ground.b} * ambient;
    gpu::LitProgram::Shared shared;
    shared.viewProj = view.viewProjection;
    shared.viewPosition = view.position;
    shared.toLight = -Normalized(direction);
    shared.lightColor = Vec3{light.r, light.g, light.b} * intensity;
    shared.ambientMiddle = (sky + ground) * 0.5f;
    shared.ambientSlope = (sky - ground) * 0.5f;
    return shared;
}
}  // namespace

bool MeshRenderer::Opaque() const {
    return !material || !material->Blended();
}

void MeshRenderer::Draw(const DrawView& view) {
    if (!mesh || mesh->indices.empty()) return;
    const Material fallback;
    const Material& m = material ? *material : fallback;
    if (m.Alpha() <= 0) return;
    Batch::Get().Flush();  // sprites sorted before this mesh must reach the screen first
    // A shape far away is drawn from a build with fewer pieces, where they would not show.
    Mesh& drawn = mesh->CurveRadius() > 0 ? mesh->ForCurvePixels(CurvePixels(view)) : *mesh;
    const bool coloured = drawn.HasColours();
    const gpu::LitProgram& p = gpu::Lit(m.texture != nullptr, m.lit, coloured, drawn.Faceted(),
                                        coloured && drawn.ColoursByFace(), m.glossAtCorners);
    glUseProgram(p.id);
    const Mat4& model = Xform().LocalToWorld();
    const Vec3 c0(model[0]), c1(model[1]), c2(model[2]);
    const glm::mat3 normalMatrix(glm::cross(c1, c2), glm::cross(c2, c0), glm::cross(c0, c1));
    glUniformMatrix4fv(p.model, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.Alpha());
    glUniform4f(p.tilingOffset, m.tiling.x, m.tiling.y, m.offset.x, m.offset.y);
    const gpu::LitProgram::Shared shared = SharedUniforms(view);
    if (p.sent != shared) {
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &shared.viewProj[0][0]);
        glUniform3fv(p.toLight, 1, &shared.toLight[0]);
        glUniform3fv(p.lightColor, 1, &shared.lightColor[0]);
        glUniform3fv(p.ambientMiddle, 1, &shared.ambientMiddle[0]);
        glUniform3fv(p.ambientSlope, 1, &shared.ambientSlope[0]);
        glUniform3fv(p.viewPosition, 1, &shared.viewPosition[0]);
        glUniform1i(p.texture, 0);
        p.sent = shared;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, (m.texture ? m.texture : gpu::White())->Handle());
    if (m.texture) {  // tiling needs wrapping texture coordinates
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    const bool blended = m.Blended();
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    drawn.Bind();
    const int triangles = DrawInView(drawn, view.viewProjection * model);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    gpu::CountDraw(triangles);
}

namespace {
// Pieces out of view this small are drawn with their neighbours rather than split the draw around them.
constexpr uint32_t SMALL_GAP_INDICES = 3 * 24;

void DrawIndices(uint32_t first, uint32_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
}
}  // namespace

// A merge only partly in view sends the pieces that are, in their order, in as few draws as gaps allow.
int MeshRenderer::DrawInView(const Mesh& drawn, const Mat4& toClip) {
    const std::vector<Mesh::Part>& parts = drawn.Parts();
    if (parts.size() < 2) {
        DrawIndices(0, static_cast<uint32_t>(drawn.indices.size()));
        return drawn.TriangleCount();
    }
    uint32_t runFirst = 0, runEnd = 0, gap = 0, sent = 0;
    bool open = false;
    for (const Mesh::Part& part : parts) {
        if (!Drawable::BoxInView(toClip, part.bounds.min, part.bounds.max)) {
            gap += part.count;
            continue;
        }
        if (open && gap > SMALL_GAP_INDICES) {
            DrawIndices(runFirst, runEnd - runFirst);
            sent += runEnd - runFirst;
            open = false;
        }
        if (!open) runFirst = part.first;
        open = true;
        runEnd = part.first + part.count;
        gap = 0;
    }
    if (open) {
        DrawIndices(runFirst, runEnd - runFirst);
        sent += runEnd - runFirst;
    }
    return static_cast<int>(sent / 3);
}

namespace {
/// Whether `o` is switched on all the way up to `root`: a scene still being built is not active yet, and
/// its pieces can be merged all the same.
bool OnUnder(const Object& o, const Object& root) {
    for (const Object* p = &o; p; p = p->Parent()) {
        if (!p->ActiveSelf()) return false;
        if (p == &root) return true;
    }
    return true;
}
}  // namespace

int StaticBatch::Combine(Object& root) {
    struct Group {
        std::shared_ptr<Material> material;
        std::vector<Mesh::Piece> pieces;
        std::vector<MeshRenderer*> sources;
    };
    // Renderers merge when they would draw alike apart from their colour, and at the same point of the frame: a
    // ground that is sorted after what stands on it stays after it once merged.
    std::map<std::tuple<const Texture*, bool, int, int, int, bool>, Group> groups;
    const Mat4 toRoot = root.transform.WorldToLocal();
    for (MeshRenderer* r : root.GetAllInChildren<MeshRenderer>(true)) {
        if (!r->Enabled() || !r->mesh || !OnUnder(r->Host(), root)) continue;
        const Material* m = r->material.get();
        if (m && m->Blended()) continue;
        const auto key = std::make_tuple(m ? m->texture.get() : nullptr, m ? m->lit : true, r->sortingLayer,
                                         r->sortingOrder, r->Host().layer, m && m->glossAtCorners);
        Group& g = groups[key];
        if (!g.material) {
            g.material = m ? m->Copy() : std::make_shared<Material>();
            g.material->color = {1, 1, 1, 1};
        }
        g.pieces.push_back({r->mesh.get(), toRoot * r->Xform().LocalToWorld(), m ? m->color : Color{1, 1, 1, 1}});
        g.sources.push_back(r);
    }
    int merged = 0;
    for (auto& [key, g] : groups) {
        if (g.sources.size() < 2) continue;
        Object& holder = root.AddChild("StaticBatch");
        holder.layer = std::get<4>(key);
        auto& renderer = holder.Add<MeshRenderer>();
        renderer.sortingLayer = std::get<2>(key);
        renderer.sortingOrder = std::get<3>(key);
        renderer.mesh = Mesh::Merge(g.pieces);
        renderer.material = g.material;
        for (MeshRenderer* source : g.sources) source->SetEnabled(false);
        merged += static_cast<int>(g.sources.size());
    }
    return merged;
}

}  // namespace engine
