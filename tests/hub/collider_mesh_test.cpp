// Shapes drawn from a 2D outline: the filled shape covers the outline exactly with texture coordinates
// over its box, and the band hangs rows under the outline's top.
#include <algorithm>
#include <numeric>

#include "engine/physics/collider_2d.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine_fixture.hpp"
#include "hub/decor/collider_to_gradient_mesh.hpp"
#include "hub/decor/collider_to_mesh.hpp"
#include "hub/decor/ear_clipping.hpp"

using namespace knickets;
using engine::Vec2;

namespace {

class ColliderMeshTest : public EngineTest {
protected:
    template <class T>
    T& Shape(std::vector<Vec2> outline) {
        engine::Object& o = Root("Shape");
        o.Add<engine::MeshRenderer>();
        o.Add<engine::PolygonCollider2D>().SetPoints(std::move(outline));
        return o.Add<T>();
    }
    static const engine::Mesh& MeshOf(const engine::Component& c) {
        return *c.Host().Get<engine::MeshRenderer>()->mesh;
    }

    /// The area the triangles cover, with the sign of their turning (positive counter-clockwise).
    static float CoveredArea(const engine::Mesh& mesh) {
        float area = 0;
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const auto a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                       c = mesh.positions[mesh.indices[t + 2]];
            area += ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        }
        return area;
    }
};

TEST_F(ColliderMeshTest, ASquareIsTwoTrianglesWithItsPictureStretchedCornerToCorner) {
    auto& shape = Shape<ColliderToMesh>({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    const engine::Mesh& mesh = MeshOf(shape);
    ASSERT_EQ(mesh.TriangleCount(), 2);
    EXPECT_FLOAT_EQ(CoveredArea(mesh), 8);
    const std::vector<Vec2> corners{{0, 1}, {1, 1}, {1, 0}, {0, 0}};  // v runs down from the top
    EXPECT_EQ(mesh.uvs, corners);
    for (const auto& n : mesh.normals) EXPECT_NEAR(n.z, 1, 1e-5f) << "it faces +z";
}

TEST_F(ColliderMeshTest, EarsAreCutFromAHollowShapeWoundEitherWay) {
    // An L with a dent, clockwise: the triangles fill exactly its area and turn counter-clockwise.
    std::vector<Vec2> l{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1.5f}, {3, 1}, {3, 0}};
    const float area = -ear_clipping::SignedArea(l) / 2;
    auto& shape = Shape<ColliderToMesh>(l);
    EXPECT_EQ(MeshOf(shape).TriangleCount(), static_cast<int>(l.size()) - 2);
    EXPECT_NEAR(CoveredArea(MeshOf(shape)), area, 1e-4f);
    EXPECT_TRUE(ear_clipping::Triangulate({{0, 0}, {1, 1}}).empty()) << "two points make no triangle";
}

TEST_F(ColliderMeshTest, RoundedRowsSnapTheLowerHalfToOneAndTheUpperToZero) {
    auto& shape = Shape<ColliderToMesh>({{0, 0}, {2, 0}, {2, 0.9f}, {2, 1}, {2, 3.1f}, {2, 4}, {0, 4}});
    shape.roundToInt = true;
    shape.UpdateMesh();
    const std::vector<float> expected{1, 1, 1, 1, 0, 0, 0};  // y 1 gives v 0.75, y 3.1 gives 0.225
    std::vector<float> vs;
    for (const Vec2 uv : MeshOf(shape).uvs) vs.push_back(uv.y);
    EXPECT_EQ(vs, expected);
    // A half rounds to the even edge: y 2 of 4 gives v 0.5, which becomes 0.
    shape.UpdateMesh({{0, 0}, {2, 0}, {2, 2}, {2, 4}, {0, 4}});
    EXPECT_EQ(MeshOf(shape).uvs[2].y, 0);
    EXPECT_EQ(shape.Host().Get<engine::PolygonCollider2D>()->Points().size(), 5u)
        << "the new outline is the collider's";
}

TEST_F(ColliderMeshTest, ABandOfTwoRowsUnderFivePointsHangsFiftyBelowWithEightTriangles) {
    auto& band = Shape<ColliderToGradientMesh>({{5, 2}, {4, 2.5f}, {3, 2}, {2, 2.5f}, {1, 2}, {1, -9}, {5, -9}});
    band.ignorePointsBetween = {0, 10};  // the two low points close the outline and are left out
    band.UpdateMesh();
    const engine::Mesh& mesh = MeshOf(band);
    ASSERT_EQ(mesh.positions.size(), 10u);
    EXPECT_EQ(mesh.TriangleCount(), 8);
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(mesh.positions[static_cast<size_t>(5 + k)].y, mesh.positions[k].y - 50);
    EXPECT_FLOAT_EQ(mesh.uvs[0].y, 1);
    EXPECT_FLOAT_EQ(mesh.uvs[5].y, 0);
    EXPECT_FLOAT_EQ(mesh.uvs[4].x, 4.f / 9) << "across, the band counts every vertex of both rows";
    EXPECT_EQ(band.mesh.get(), &mesh);
    EXPECT_GT(CoveredArea(mesh), 0) << "listed right to left on screen (x falling), it faces the camera at +z";
}

TEST_F(ColliderMeshTest, TheBuiltShapeGoesWithItsComponent) {
    auto& shape = Shape<ColliderToMesh>({{0, 0}, {1, 0}, {0, 1}});
    engine::Object& host = shape.Host();
    engine::Destroy(shape);
    RunFrames(1);
    EXPECT_EQ(host.Get<engine::MeshRenderer>()->mesh, nullptr);
}

}  // namespace
