#pragma once
// Triangles with normals, texture coordinates and vertex colours, kept on the graphics card once drawn.
// The shapes that the scenery is built from are made here, and many static props merge into one mesh.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Bounds {
    Vec3 min{0}, max{0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;  // optional; white when empty
    std::vector<uint32_t> indices;

    /// Call after changing the arrays; the next draw uploads them again.
    void MarkChanged() { ++version_; }
    Bounds GetBounds() const;
    /// The bounds as of the last MarkChanged, for the cameras' culling each frame: what is drawn is also
    /// only what was there at that call.
    Bounds DrawnBounds() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// What the mesh holds: its arrays, the copy sent to the graphics card (with a software renderer, in this
    /// process) and the coarser builds made of it so far.
    size_t BytesHeld() const;
    /// Whether any vertex colour is other than white, as of the last MarkChanged: the shaders skip
    /// them when none is.
    bool HasColours() const;
    /// Whether every triangle's three vertex colours are alike, as of the last MarkChanged (a merge of pieces,
    /// each in a colour of its own): the colour then needs no blending across a triangle.
    bool ColoursByFace() const;
    /// Whether every triangle is flat, its three normals alike, as of the last MarkChanged: the light over
    /// such a face needs no normal made unit again at each pixel.
    bool Faceted() const;

    // Shapes, centred on the origin, counter-clockwise seen from outside. Everyone who asks for the same shape
    // while it is drawn gets the same mesh: to tint or reshape one, change a copy (Merge makes one), never the shape.
    /// With `tile` > 0 its flat faces, and its rounded edges along them, are cut into pieces no longer than `tile`:
    /// for a large face lit at its corners (Material::glossAtCorners).
    static std::shared_ptr<Mesh> RoundedBox(Vec3 size, float radius, int segments = 4, float tile = 0);
    static std::shared_ptr<Mesh> Box(Vec3 size) { return RoundedBox(size, 0, 1); }
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int sides = 32);
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int sides = 24);
    static std::shared_ptr<Mesh> Sphere(float radius, int sides = 24);
    /// Flat on the ground (y up), `size` across x and z.
    static std::shared_ptr<Mesh> Plane(Vec2 size);
    /// Upright, facing -z (towards a camera looking along +z), `size` across x and y.
    static std::shared_ptr<Mesh> Quad(Vec2 size);

    struct Piece {
        const Mesh* mesh;
        Mat4 transform;
        Color color{1, 1, 1, 1};
    };
    /// One mesh of many, each placed by its transform and tinted through its vertex colours. Pieces that are
    /// shapes keep their coarser builds: drawn small, the merge is drawn from one in which each shape is at the
    /// build it would be drawn from on its own.
    static std::shared_ptr<Mesh> Merge(const std::vector<Piece>& pieces);

    /// Engine-internal: binds the vertex arrays, uploading them first when they changed.
    void Bind();

    /// A run of a merge's indices that came from one piece, and the box around that piece in mesh units: a merge
    /// only partly in view draws the runs that are.
    struct Part {
        uint32_t first = 0, count = 0;
        Bounds bounds;
    };
    /// The merge's pieces, in drawing order; empty for a mesh that is no merge or was changed since it was made.
    const std::vector<Part>& Parts() const;

    /// A shape drawn small needs fewer pieces to look the same: the build to draw when its tightest curve
    /// spans `pixels` on screen. Itself for meshes that are not shapes, or that were changed since made.
    Mesh& ForCurvePixels(float pixels);
    /// The radius of the tightest curve of a shape, in mesh units; 0 when it is no shape.
    float CurveRadius() const { return detail_ ? detail_->curve : 0; }

private:
    /// How a shape is built again with fewer pieces: `build(pieces[i].first)` suits a curve of up to
    /// `pieces[i].second` pixels; fewest pieces first.
    struct Detail {
        float curve = 0;
        uint64_t version = 0;  // the mesh's own, when it was made
        size_t vertices = 0;
        std::vector<std::pair<int, float>> pieces;
        std::function<std::shared_ptr<Mesh>(int)> build;
        std::vector<std::shared_ptr<Mesh>> built;  // by entry of `pieces`, made when first drawn
        int full = 0;                              // what `build` takes for the shape as first made
        size_t colours = 0;                        // a merge is made with its vertex colours; a shape with none
    };
    /// A merge's own coarser builds, from what is kept of its pieces.
    static void AddMergedDetail(Mesh& merged, const std::vector<Piece>& pieces);
    static std::shared_ptr<Mesh> MergeNow(const std::vector<Piece>& pieces);
    /// `arc` (radians) is what the shape's `pieces` split each curve into; each of `fewer` that is below
    /// `pieces` becomes a coarser build.
    static void AddDetail(Mesh& mesh, float curve, float arc, int pieces, std::initializer_list<int> fewer,
                          std::function<std::shared_ptr<Mesh>(int)> build);

    std::unique_ptr<Detail> detail_;
    std::vector<Part> parts_;
    uint64_t partsVersion_ = 0;
    uint64_t version_ = 1;
    uint64_t uploaded_ = 0;
    mutable uint64_t boundsVersion_ = 0;
    mutable Bounds bounds_;
    mutable uint64_t coloursVersion_ = 0;
    mutable bool hasColours_ = false;
    mutable uint64_t colourFacesVersion_ = 0;
    mutable bool colourFaces_ = false;
    mutable uint64_t facetsVersion_ = 0;
    mutable bool faceted_ = false;
    uint32_t vao_ = 0, buffer_ = 0, indexBuffer_ = 0;
    uint32_t generation_ = 0;  // of the GL context its buffers live in
};

}  // namespace engine
