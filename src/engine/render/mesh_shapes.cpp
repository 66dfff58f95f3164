// The procedural shapes of the scenery kit.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/render/mesh.hpp"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Collects vertices and turns every triangle to face the way its vertex normals point.
struct Builder {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();

    uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
        mesh->positions.push_back(p);
        mesh->normals.push_back(n);
        mesh->uvs.push_back(uv);
        return static_cast<uint32_t>(mesh->positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& p = mesh->positions;
        const auto& n = mesh->normals;
        const Vec3 facing = glm::cross(p[b] - p[a], p[c] - p[a]);
        if (glm::dot(facing, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        mesh->indices.insert(mesh->indices.end(), {a, b, c});
    }
    /// a b on one row, c d above them.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, d);
        Triangle(a, d, c);
    }
};

/// Grid lines along one axis of a rounded box face: tight near the rounded edges, so that the
/// normals turn in even steps, and with `tile` > 0 the flat part between them cut into even pieces no longer.
std::vector<float> EdgeSpacedCoordinates(float half, float radius, int segments, float tile) {
    const float flat = half - std::max(radius, 0.f);
    const auto acrossFlat = [&](std::vector<float>& c) {
        const int pieces = tile > 0 ? static_cast<int>(std::ceil(2 * flat / tile)) : 1;
        for (int k = 1; k < pieces; ++k) c.push_back(-flat + 2 * flat * static_cast<float>(k) / pieces);
    };
    std::vector<float> c;
    if (radius <= 0) {
        c.push_back(-half);
        acrossFlat(c);
        c.push_back(half);
        return c;
    }
    for (int k = 0; k <= segments; ++k) c.push_back(-flat - radius * std::tan(kPi / 4 * (segments - k) / segments));
    if (flat > 0) acrossFlat(c);
    // With no flat part left (the radius is the half size) both edges meet in one line, put in once.
    for (int k = flat > 0 ? 0 : 1; k <= segments; ++k) c.push_back(flat + radius * std::tan(kPi / 4 * k / segments));
    return c;
}

std::shared_ptr<Mesh> BuildRoundedBox(Vec3 size, float radius, int segments, float tile) {
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 inner = half - Vec3{radius};
    Builder b;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.f, 1.f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const std::vector<float> cu = EdgeSpacedCoordinates(half[u], radius, segments, tile);
            const std::vector<float> cv = EdgeSpacedCoordinates(half[v], radius, segments, tile);
            const auto first = static_cast<uint32_t>(b.mesh->positions.size());
            for (float y : cv)
                for (float x : cu) {
                    Vec3 p{0};
                    p[axis] = side * half[axis];
                    p[u] = x;
                    p[v] = y;
                    const Vec3 core = glm::clamp(p, -inner, inner);
                    Vec3 n = Normalized(p - core);
                    if (radius <= 0 || glm::length(p - core) < 1e-6f) {
                        n = Vec3{0};
                        n[axis] = side;
                    }
                    const Vec3 pos = radius > 0 ? core + n * radius : p;
                    b.Vertex(pos, n, {x / (2 * half[u]) + 0.5f, y / (2 * half[v]) + 0.5f});
                }
            const auto w = static_cast<uint32_t>(cu.size());
            for (uint32_t j = 0; j + 1 < cv.size(); ++j)
                for (uint32_t i = 0; i + 1 < w; ++i) {
                    const uint32_t a = first + j * w + i;
                    b.Quad(a, a + 1, a + w, a + w + 1);
                }
        }
    return b.mesh;
}

std::shared_ptr<Mesh> BuildCylinder(float radius, float height, int sides) {
    const float h = height / 2;
    Builder b;
    for (int i = 0; i <= sides; ++i) {
        const float a = 2 * kPi * i / sides;
        const Vec3 n{std::sin(a), 0, std::cos(a)};
        b.Vertex(n * radius + Vec3{0, -h, 0}, n, {static_cast<float>(i) / sides, 0});
        b.Vertex(n * radius + Vec3{0, h, 0}, n, {static_cast<float>(i) / sides, 1});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(sides); ++i) b.Quad(2 * i, 2 * i + 2, 2 * i + 1, 2 * i + 3);
    for (float side : {-1.f, 1.f}) {
        const Vec3 n{0, side, 0};
        const uint32_t centre = b.Vertex({0, side * h, 0}, n, {0.5f, 0.5f});
        for (int i = 0; i < sides; ++i) {
            const float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
            const uint32_t p = b.Vertex({std::sin(a0) * radius, side * h, std::cos(a0) * radius}, n,
                                        {0.5f + std::sin(a0) / 2, 0.5f + std::cos(a0) / 2});
            const uint32_t q = b.Vertex({std::sin(a1) * radius, side * h, std::cos(a1) * radius}, n,
                                        {0.5f + std::sin(a1) / 2, 0.5f + std::cos(a1) / 2});
            b.Triangle(centre, p, q);
        }
    }
    return b.mesh;
}

/// A sphere split at its equator and pulled apart by `stretch`; a capsule when stretch > 0.
std::shared_ptr<Mesh> StretchedSphere(float radius, float stretch, int sides) {
    const int rings = std::max(2, sides / 2) & ~1;  // even, so the equator is a ring
    Builder b;
    const int columns = sides + 1;
    for (int r = 0; r <= rings; ++r) {
        const float polar = kPi * r / rings;  // 0 at the top
        const float y = std::cos(polar), ring = std::sin(polar);
        const float shift = (r <= rings / 2 ? 1.f : -1.f) * stretch / 2;
        for (int s = 0; s <= sides; ++s) {
            const float a = 2 * kPi * s / sides;
            const Vec3 n{ring * std::sin(a), y, ring * std::cos(a)};
            b.Vertex(n * radius + Vec3{0, shift, 0}, n,
                     {static_cast<float>(s) / sides, 1 - static_cast<float>(r) / rings});
        }
        if (r == rings / 2 && stretch > 0) {  // the lower copy of the equator starts the bottom half
            for (int s = 0; s <= sides; ++s) {
                const float a = 2 * kPi * s / sides;
                const Vec3 n{std::sin(a), 0, std::cos(a)};
                b.Vertex(n * radius + Vec3{0, -stretch / 2, 0}, n, {static_cast<float>(s) / sides, 0.5f});
            }
        }
    }
    const int rows = rings + (stretch > 0 ? 1 : 0);
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s < sides; ++s) {
            const auto a = static_cast<uint32_t>(r * columns + s);
            const auto below = a + static_cast<uint32_t>(columns);
            // At a pole a row's two corners meet, and half of its quad would be a triangle of no size.
            if (r == 0) {
                b.Triangle(below, below + 1, a + 1);
            } else if (r == rows - 1) {
                b.Triangle(below, a + 1, a);
            } else {
                b.Quad(below, below + 1, a, a + 1);
            }
        }
    return b.mesh;
}

/// A sphere as a cube blown round: each face a grid whose lines are an equal angle apart, so its triangles are
/// much the same size all over. A latitude-longitude sphere crowds thin slivers at its poles, and a camera looking
/// down on one sees a fan of them, each costing the rasteriser far more than the few pixels it covers.
/// `sides` counts the pieces around a great circle, as for the other round shapes.
std::shared_ptr<Mesh> EvenSphere(float radius, int sides) {
    const int n = std::max(1, (sides + 2) / 4);  // pieces along one face's edge
    std::vector<float> grid;
    for (int k = 0; k <= n; ++k) grid.push_back(std::tan(kPi / 4 * (2.f * static_cast<float>(k) / n - 1)));
    Builder b;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.f, 1.f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto first = static_cast<uint32_t>(b.mesh->positions.size());
            for (int j = 0; j <= n; ++j)
                for (int i = 0; i <= n; ++i) {
                    Vec3 d{0};
                    d[axis] = side;
                    d[u] = grid[static_cast<size_t>(i)];
                    d[v] = grid[static_cast<size_t>(j)];
                    const Vec3 normal = Normalized(d);
                    b.Vertex(
                        normal * radius, normal,
                        {static_cast<float>(i) / static_cast<float>(n), static_cast<float>(j) / static_cast<float>(n)});
                }
            const auto w = static_cast<uint32_t>(n + 1);
            for (uint32_t j = 0; j + 1 < w; ++j)
                for (uint32_t i = 0; i + 1 < w; ++i) {
                    const uint32_t a = first + j * w + i;
                    // Cut each cell along the diagonal that runs towards the face's middle, so the four quarters
                    // of a face mirror one another and no corner of the cube is cut twice the same way.
                    const bool lowerLeft = (2 * i + 1 < w - 1) == (2 * j + 1 < w - 1);
                    if (lowerLeft) {
                        b.Quad(a, a + 1, a + w, a + w + 1);
                    } else {
                        b.Triangle(a, a + 1, a + w);
                        b.Triangle(a + 1, a + w + 1, a + w);
                    }
                }
        }
    return b.mesh;
}

/// What picks one shape out: its kind and the arguments it was built from, bit for bit.
struct ShapeKey {
    char kind;
    int pieces;
    std::array<uint32_t, 5> sizes;
    auto operator<=>(const ShapeKey&) const = default;
};

ShapeKey Key(char kind, int pieces, float a, float b = 0, float c = 0, float d = 0, float e = 0) {
    return {kind,
            pieces,
            {std::bit_cast<uint32_t>(a), std::bit_cast<uint32_t>(b), std::bit_cast<uint32_t>(c),
             std::bit_cast<uint32_t>(d), std::bit_cast<uint32_t>(e)}};
}

/// A street repeats its lamps, benches and windows dozens of times. Each shape is built once and shared for as
/// long as anything draws it, so its arrays, its copy on the graphics card and its coarser builds exist once.
/// Shapes are made and dropped on the main thread only.
template <class Build>
std::shared_ptr<Mesh> Shared(const ShapeKey& key, Build build) {
    static std::map<ShapeKey, std::weak_ptr<Mesh>> shapes;
    if (auto it = shapes.find(key); it != shapes.end())
        if (std::shared_ptr<Mesh> held = it->second.lock()) return held;
    std::shared_ptr<Mesh> mesh = build();
    std::erase_if(shapes, [](const auto& entry) { return entry.second.expired(); });  // the last place's
    shapes[key] = mesh;
    return mesh;
}

}  // namespace

// Each shape also says how to build it with fewer pieces, for when it is drawn too small for them to show.
// A rounded box's edge turns through a quarter circle, an eighth of it on each face, in `segments` steps.
std::shared_ptr<Mesh> Mesh::RoundedBox(Vec3 size, float radius, int segments, float tile) {
    const Vec3 half = glm::abs(size) * 0.5f;
    radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
    segments = std::max(1, segments);
    tile = std::max(tile, 0.f);
    return Shared(Key('b', segments, size.x, size.y, size.z, radius, tile), [&] {
        std::shared_ptr<Mesh> mesh = BuildRoundedBox(size, radius, segments, tile);
        AddDetail(*mesh, radius, kPi / 4, segments, {1, 2, 3, 4},
                  [size, radius, tile](int fewer) { return BuildRoundedBox(size, radius, fewer, tile); });
        return mesh;
    });
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int sides) {
    sides = std::max(3, sides);
    return Shared(Key('c', sides, radius, height), [&] {
        std::shared_ptr<Mesh> mesh = BuildCylinder(radius, height, sides);
        AddDetail(*mesh, radius, 2 * kPi, sides, {8, 12, 16, 24},
                  [radius, height](int fewer) { return BuildCylinder(radius, height, fewer); });
        return mesh;
    });
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int sides) {
    return Capsule(radius, 2 * radius, sides);
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int sides) {
    sides = std::max(4, sides);
    const float stretch = std::max(0.f, height - 2 * radius);
    return Shared(Key('s', sides, radius, stretch), [&] {
        // A capsule with no length between its ends is a sphere, built even all over.
        const auto build = [radius, stretch](int pieces) {
            return stretch > 0 ? StretchedSphere(radius, stretch, pieces) : EvenSphere(radius, pieces);
        };
        std::shared_ptr<Mesh> mesh = build(sides);
        AddDetail(*mesh, radius, 2 * kPi, sides, {8, 12, 16, 20, 24}, build);
        return mesh;
    });
}

std::shared_ptr<Mesh> Mesh::Plane(Vec2 size) {
    return Shared(Key('p', 1, size.x, size.y), [&] {
        Builder b;
        const Vec2 h = size / 2.f;
        const Vec3 up{0, 1, 0};
        const uint32_t a = b.Vertex({-h.x, 0, -h.y}, up, {0, 0}), c = b.Vertex({h.x, 0, -h.y}, up, {1, 0});
        const uint32_t d = b.Vertex({-h.x, 0, h.y}, up, {0, 1}), e = b.Vertex({h.x, 0, h.y}, up, {1, 1});
        b.Quad(a, c, d, e);
        return b.mesh;
    });
}

std::shared_ptr<Mesh> Mesh::Quad(Vec2 size) {
    return Shared(Key('q', 1, size.x, size.y), [&] {
        Builder b;
        const Vec2 h = size / 2.f;
        const Vec3 n{0, 0, -1};
        const uint32_t a = b.Vertex({-h.x, -h.y, 0}, n, {0, 0}), c = b.Vertex({h.x, -h.y, 0}, n, {1, 0});
        const uint32_t d = b.Vertex({-h.x, h.y, 0}, n, {0, 1}), e = b.Vertex({h.x, h.y, 0}, n, {1, 1});
        b.Quad(a, c, d, e);
        return b.mesh;
    });
}

}  // namespace engine
