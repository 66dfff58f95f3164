#include "engine/render/mesh.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/batch.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/gpu.hpp"

namespace engine {

namespace {
struct LitVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint32_t color;
};

/// Normals follow the cofactor matrix, which stays defined when a scale is zero.
Vec3 TransformNormal(const Mat4& m, Vec3 n) {
    const Vec3 c0(m[0]), c1(m[1]), c2(m[2]);
    const glm::mat3 cofactor(glm::cross(c1, c2), glm::cross(c2, c0), glm::cross(c0, c1));
    return Normalized(cofactor * n);
}
}  // namespace

Mesh::~Mesh() {
    if (generation_ != gpu::Generation()) return;
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

size_t Mesh::BytesHeld() const {
    size_t bytes = positions.capacity() * sizeof(Vec3) + normals.capacity() * sizeof(Vec3) +
                   uvs.capacity() * sizeof(Vec2) + colors.capacity() * sizeof(Color) +
                   indices.capacity() * sizeof(uint32_t);
    if (uploaded_) bytes += positions.size() * sizeof(LitVertex) + indices.size() * sizeof(uint32_t);
    if (detail_)
        for (const auto& built : detail_->built)
            if (built && built.get() != this) bytes += built->BytesHeld();
    return bytes;
}

Bounds Mesh::GetBounds() const {
    if (positions.empty()) return {};
    Bounds b{positions[0], positions[0]};
    for (const Vec3& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

Bounds Mesh::DrawnBounds() const {
    if (boundsVersion_ != version_) {
        bounds_ = GetBounds();
        boundsVersion_ = version_;
    }
    return bounds_;
}

namespace {
// How far a coarser shape's outline may lie inside the true curve, in pixels: half of one cannot be seen, and
// small triangles cost a software rasteriser dearly (it shades whole blocks of pixels for each).
constexpr float CURVE_ERROR_PIXELS = 0.5f;
}  // namespace

void Mesh::AddDetail(Mesh& mesh, float curve, float arc, int pieces, std::initializer_list<int> fewer,
                     std::function<std::shared_ptr<Mesh>(int)> build) {
    if (curve <= 0) return;
    auto detail = std::make_unique<Detail>();
    detail->curve = curve;
    detail->version = mesh.version_;
    detail->vertices = mesh.positions.size();
    detail->full = pieces;
    for (int n : fewer) {
        if (n >= pieces) continue;
        // A chord across an angle a lies r (1 - cos(a / 2)) inside its arc.
        const float sag = 1 - std::cos(arc / static_cast<float>(n) / 2);
        detail->pieces.emplace_back(n, CURVE_ERROR_PIXELS / sag);
    }
    if (detail->pieces.empty()) return;
    detail->build = std::move(build);
    detail->built.resize(detail->pieces.size());
    mesh.detail_ = std::move(detail);
}

Mesh& Mesh::ForCurvePixels(float pixels) {
    // Tinted or reshaped since it was made, the mesh is no longer the plain shape the coarser builds repeat.
    if (!detail_ || detail_->version != version_ || colors.size() != detail_->colours ||
        positions.size() != detail_->vertices)
        return *this;
    for (size_t i = 0; i < detail_->pieces.size(); ++i) {
        if (pixels > detail_->pieces[i].second) continue;
        if (!detail_->built[i]) detail_->built[i] = detail_->build(detail_->pieces[i].first);
        return *detail_->built[i];
    }
    return *this;
}

bool Mesh::HasColours() const {
    if (coloursVersion_ != version_) {
        const Color white{1, 1, 1, 1};
        hasColours_ = std::any_of(colors.begin(), colors.end(), [&](const Color& c) { return c != white; });
        coloursVersion_ = version_;
    }
    return hasColours_;
}

bool Mesh::ColoursByFace() const {
    if (colourFacesVersion_ != version_) {
        colourFaces_ = !indices.empty();
        for (size_t i = 0; colourFaces_ && i + 2 < indices.size(); i += 3) {
            const Color a = indices[i] < colors.size() ? colors[indices[i]] : Color{1, 1, 1, 1};
            for (size_t k = 1; colourFaces_ && k < 3; ++k)
                colourFaces_ = a == (indices[i + k] < colors.size() ? colors[indices[i + k]] : Color{1, 1, 1, 1});
        }
        colourFacesVersion_ = version_;
    }
    return colourFaces_;
}

bool Mesh::Faceted() const {
    if (facetsVersion_ != version_) {
        faceted_ = normals.size() == positions.size() && !indices.empty();
        for (size_t i = 0; faceted_ && i + 2 < indices.size(); i += 3) {
            const Vec3& a = normals[indices[i]];
            faceted_ = a == normals[indices[i + 1]] && a == normals[indices[i + 2]];
        }
        facetsVersion_ = version_;
    }
    return faceted_;
}

void Mesh::Bind() {
    if (vao_ && generation_ != gpu::Generation()) {  // made for a context that is gone: upload again
        vao_ = buffer_ = indexBuffer_ = 0;
        uploaded_ = 0;
    }
    if (!vao_) {
        generation_ = gpu::Generation();
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &buffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        const auto stride = static_cast<GLsizei>(sizeof(LitVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LitVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LitVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LitVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(LitVertex, color)));
    }
    glBindVertexArray(vao_);
    if (uploaded_ == version_) return;
    uploaded_ = version_;
    std::vector<LitVertex> vertices(positions.size());
    const uint32_t white = PackColor({1, 1, 1, 1});
    for (size_t i = 0; i < positions.size(); ++i)
        vertices[i] = {positions[i], i < normals.size() ? normals[i] : Vec3{0, 1, 0}, i < uvs.size() ? uvs[i] : Vec2{0},
                       i < colors.size() ? PackColor(colors[i]) : white};
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LitVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

const std::vector<Mesh::Part>& Mesh::Parts() const {
    static const std::vector<Part> none;
    return partsVersion_ == version_ ? parts_ : none;
}

std::shared_ptr<Mesh> Mesh::Merge(const std::vector<Piece>& pieces) {
    std::shared_ptr<Mesh> merged = MergeNow(pieces);
    AddMergedDetail(*merged, pieces);
    return merged;
}

namespace {
/// The most a transform stretches a curve, reckoned as the renderers reckon it.
float Stretch(const Mat4& m) {
    return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}
// A merge of many shapes would have a coarser build for each step of each of them. Its steps are put on a scale
// of this many to a doubling instead, each at or below the true one: a shape turns finer there, never later.
constexpr float MERGED_STEPS_PER_DOUBLING = 16;
}  // namespace

// The merge is drawn at pixels per unit of its own, its "curve" being 1; each shape in it turns finer where it
// would on its own, at its curve times its stretch per unit.
void Mesh::AddMergedDetail(Mesh& merged, const std::vector<Piece>& pieces) {
    struct Kept {
        std::function<std::shared_ptr<Mesh>(int)> build;  // empty for a piece that is no shape
        std::shared_ptr<Mesh> plain;                      // such a piece, as it was
        int full = 0;
        std::vector<std::pair<int, float>> steps;  // its coarser builds, up to how many pixels per unit of the merge
        Mat4 transform{1};
        Color color{1, 1, 1, 1};
    };
    auto kept = std::make_shared<std::vector<Kept>>();
    std::vector<float> breaks;
    for (const Piece& piece : pieces) {
        if (!piece.mesh) continue;
        const Mesh& m = *piece.mesh;
        Kept k;
        k.transform = piece.transform;
        k.color = piece.color;
        const Detail* d = m.detail_.get();
        const float stretch = Stretch(piece.transform);
        if (d && d->build && d->version == m.version_ && m.colors.size() == d->colours &&
            m.positions.size() == d->vertices && stretch > 0) {
            k.build = d->build;
            k.full = d->full;
            for (const auto& [n, pixels] : d->pieces) {
                const float perUnit = pixels / (d->curve * stretch);
                const float step =
                    std::exp2(std::floor(std::log2(perUnit) * MERGED_STEPS_PER_DOUBLING) / MERGED_STEPS_PER_DOUBLING);
                k.steps.emplace_back(n, step);
                breaks.push_back(step);
            }
        } else {
            k.plain = MergeNow({{&m, Mat4(1)}});
        }
        kept->push_back(std::move(k));
    }
    if (breaks.empty()) return;
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    auto detail = std::make_unique<Detail>();
    detail->curve = 1;
    detail->version = merged.version_;
    detail->vertices = merged.positions.size();
    detail->colours = merged.colors.size();
    detail->full = static_cast<int>(breaks.size());
    for (size_t i = 0; i < breaks.size(); ++i) detail->pieces.emplace_back(static_cast<int>(i), breaks[i]);
    detail->build = [kept, breaks](int level) {
        std::vector<std::shared_ptr<Mesh>> made;
        std::vector<Piece> parts;
        for (const Kept& k : *kept) {
            std::shared_ptr<Mesh> m = k.plain;
            if (!m) {
                int n = k.full;
                if (level >= 0 && static_cast<size_t>(level) < breaks.size())
                    for (const auto& [count, step] : k.steps)
                        if (breaks[static_cast<size_t>(level)] <= step) {
                            n = count;
                            break;
                        }
                m = k.build(n);
            }
            parts.push_back({m.get(), k.transform, k.color});
            made.push_back(std::move(m));
        }
        return MergeNow(parts);
    };
    detail->built.resize(detail->pieces.size());
    merged.detail_ = std::move(detail);
}

std::shared_ptr<Mesh> Mesh::MergeNow(const std::vector<Piece>& pieces) {
    auto merged = std::make_shared<Mesh>();
    // Sized once to the whole: grown piece by piece, the arrays would keep up to twice what they hold, and a
    // place's merges are most of its meshes.
    size_t vertexCount = 0, indexCount = 0, partCount = 0;
    for (const Piece& piece : pieces)
        if (piece.mesh) {
            vertexCount += piece.mesh->positions.size();
            indexCount += piece.mesh->indices.size() / 3 * 3;
            ++partCount;
        }
    merged->positions.reserve(vertexCount);
    merged->normals.reserve(vertexCount);
    merged->uvs.reserve(vertexCount);
    merged->colors.reserve(vertexCount);
    merged->indices.reserve(indexCount);
    merged->parts_.reserve(partCount);
    for (const Piece& piece : pieces) {
        if (!piece.mesh) continue;
        const Mesh& m = *piece.mesh;
        const auto base = static_cast<uint32_t>(merged->positions.size());
        Part part;
        part.first = static_cast<uint32_t>(merged->indices.size());
        part.bounds = {Vec3{1e30f}, Vec3{-1e30f}};
        for (size_t i = 0; i < m.positions.size(); ++i) {
            merged->positions.push_back(Vec3(piece.transform * Vec4(m.positions[i], 1)));
            part.bounds.min = glm::min(part.bounds.min, merged->positions.back());
            part.bounds.max = glm::max(part.bounds.max, merged->positions.back());
            merged->normals.push_back(
                TransformNormal(piece.transform, i < m.normals.size() ? m.normals[i] : Vec3{0, 1, 0}));
            merged->uvs.push_back(i < m.uvs.size() ? m.uvs[i] : Vec2{0});
            Color c = i < m.colors.size() ? m.colors[i] : Color{1, 1, 1, 1};
            merged->colors.push_back(
                {c.r * piece.color.r, c.g * piece.color.g, c.b * piece.color.b, c.a * piece.color.a});
        }
        // A mirroring transform turns the triangles inside out; swap two corners to keep them facing out.
        const bool mirrored = glm::determinant(glm::mat3(piece.transform)) < 0;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            merged->indices.push_back(base + m.indices[i]);
            merged->indices.push_back(base + m.indices[mirrored ? i + 2 : i + 1]);
            merged->indices.push_back(base + m.indices[mirrored ? i + 1 : i + 2]);
        }
        part.count = static_cast<uint32_t>(merged->indices.size()) - part.first;
        if (part.count > 0) merged->parts_.push_back(part);
    }
    merged->partsVersion_ = merged->version_;
    return merged;
}

}  // namespace engine
