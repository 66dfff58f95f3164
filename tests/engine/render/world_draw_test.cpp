// The world's drawing: sprite sorting, soft lighting, render textures, merged props and lines.
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "ui_fixture.hpp"

using namespace engine;
using namespace palette;

namespace {

Camera& LookingAlongZ(Object& o, bool orthographic = true) {
    auto& camera = o.Add<Camera>();
    camera.orthographic = orthographic;
    camera.orthographicSize = 5;
    camera.backgroundColor = kPaper;
    o.transform.SetPosition({0, 0, -10});
    return camera;
}

SpriteRenderer& Square(Object& parent, const std::string& name, Color color, Vec3 at, int order) {
    Object& o = parent.AddChild(name);
    o.transform.SetPosition(at);
    auto& r = o.Add<SpriteRenderer>();
    r.sprite = Sprites::FromTexture(Texture::Create(Image(100, 100, color)));
    r.sortingOrder = order;
    return r;
}

MeshRenderer& Shape(Object& o, std::shared_ptr<Mesh> mesh, Color color, bool lit = true) {
    auto& r = o.Add<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = Material::Create(color, lit);
    return r;
}

float Brightness(Color c) {
    return c.r + c.g + c.b;
}

}  // namespace

using WorldDraw = RenderTest;

TEST_F(WorldDraw, SpritesFollowSortingOrderNotDistance) {
    LookingAlongZ(Root("Camera"));
    Object& world = Root("World");
    // The nearer sprite has the lower order, so the farther one must still cover it.
    Square(world, "Near", kPink, {0, 0, -2}, -5);
    Square(world, "Far", kSky, {0.5f, 0, 3}, 2);
    Square(world, "Behind", kMint, {-0.5f, 0, 0}, -10);
    const Image frame = Draw();
    const Vec2 c{kWidth / 2.f, kHeight / 2.f};
    EXPECT_TRUE(Near(Pixel(frame, int(c.x + 12), int(c.y)), kSky)) << Pixel(frame, int(c.x + 12), int(c.y));
    EXPECT_TRUE(Near(Pixel(frame, int(c.x - 6), int(c.y)), kPink)) << "-5 draws over -10";
    EXPECT_TRUE(Near(Pixel(frame, int(c.x - 15), int(c.y)), kMint));
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 3) << "three textures, three draws";
}

TEST_F(WorldDraw, FlippedSpriteMirrorsItsPicture) {
    LookingAlongZ(Root("Camera"));
    Image halves(2, 1);
    halves.Set(0, 0, kPink);
    halves.Set(1, 0, kSky);
    Object& o = Root("Sprite");
    o.transform.SetLocalScale({40, 20, 1});
    auto& r = o.Add<SpriteRenderer>();
    r.sprite = Sprites::FromTexture(Texture::Create(halves, false), 1);
    const int y = kHeight / 2, left = kWidth / 2 - 100, right = kWidth / 2 + 100;
    Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, left, y), kPink));
    EXPECT_TRUE(Near(Pixel(frame, right, y), kSky));
    r.flipX = true;
    frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, left, y), kSky));
    EXPECT_TRUE(Near(Pixel(frame, right, y), kPink));
}

TEST_F(WorldDraw, RoundedBoxIsBrighterOnTheSideFacingTheLight) {
    Camera& camera = LookingAlongZ(Root("Camera"), false);
    camera.Xform().SetPosition({0, 0, -6});
    Object& sun = Root("Sun");
    sun.Add<Light>();
    sun.transform.SetEuler({0, 90, 0});  // shining along +x: the box's left side is lit
    Object& box = Root("Box");
    box.transform.SetEuler({0, 45, 0});  // show two faces, left and right
    Shape(box, Mesh::RoundedBox({2, 2, 2}, 0.3f), kPink);
    const Image frame = Draw();
    const int y = kHeight / 2;
    const Color lit = Pixel(frame, kWidth / 2 - 25, y), shaded = Pixel(frame, kWidth / 2 + 25, y);
    EXPECT_GT(Brightness(lit), Brightness(shaded) + 0.3f) << lit << " vs " << shaded;
    EXPECT_GT(shaded.r, shaded.b) << "the shade keeps the box's own hue";
    EXPECT_GT(Brightness(shaded), 0.6f) << "soft light: the far side is not dark";
}

TEST_F(WorldDraw, MirroredProjectionStillShowsFrontFaces) {
    Camera& camera = LookingAlongZ(Root("Camera"), false);
    Object& box = Root("Box");
    Shape(box, Mesh::Quad({2, 2}), kMint, false);  // one-sided: it vanishes if culled the wrong way
    box.transform.SetPosition({2, 0, 0});
    Image frame = Draw();
    const Vec3 at = camera.WorldToScreen({2, 0, 0});
    EXPECT_TRUE(Near(Pixel(frame, int(at.x), int(at.y)), kMint));
    camera.SetProjectionMatrix(glm::scale(Mat4(1), Vec3{-1, 1, 1}) * camera.ProjectionMatrix());
    frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, kWidth - 1 - int(at.x), int(at.y)), kMint)) << "mirrored, and not culled away";
}

TEST_F(WorldDraw, PerRendererMaterialAlphaLeavesTheSharedOneAlone) {
    LookingAlongZ(Root("Camera"));
    auto shared = Material::Create(Color{0, 0, 0, 1}, false);
    Object& a = Root("A");
    a.transform.SetPosition({-2, 0, 0});
    Object& b = Root("B");
    b.transform.SetPosition({2, 0, 0});
    for (Object* o : {&a, &b}) {
        auto& r = o->Add<MeshRenderer>();
        r.mesh = Mesh::Quad({2, 2});
        r.material = shared;
    }
    a.Get<MeshRenderer>()->OwnMaterial().SetFloat("_Alpha", 0.5f);
    const Image frame = Draw();
    const int y = kHeight / 2;
    EXPECT_NEAR(Pixel(frame, kWidth / 2 - 36, y).r, 0.5f, 0.03f);
    EXPECT_NEAR(Pixel(frame, kWidth / 2 + 36, y).r, 0, 0.03f);
    EXPECT_FALSE(shared->HasFloat("_Alpha"));
}

TEST_F(WorldDraw, RenderTextureShowsWhatItsCameraSawInTheInterface) {
    auto target = RenderTexture::Create(64, 64);
    Object& eye = Root("FigureCamera");
    Camera& figureCamera = LookingAlongZ(eye);
    figureCamera.targetTexture = target;
    figureCamera.backgroundColor = kLemon;
    figureCamera.cullingMask = 1u << 5;
    figureCamera.depth = -1;
    Object& figure = Root("Figure");
    figure.layer = 5;
    Shape(figure, Mesh::Quad({5, 5}), kPink, false);
    Object& other = Root("Other");  // on the default layer: the figure camera must not see it
    other.transform.SetPosition({3.5f, 3.5f, 0});
    Shape(other, Mesh::Quad({2, 2}), kSky, false);

    // The figure camera alone: lemon around a pink middle, and no sky.
    const Image seen = figureCamera.Capture(false);
    ASSERT_EQ(seen.width, 64);
    EXPECT_TRUE(Near(seen.At(32, 32), kPink));
    EXPECT_TRUE(Near(seen.At(2, 2), kLemon));
    EXPECT_TRUE(Near(seen.At(58, 5), kLemon)) << "the other layer is culled";
    EXPECT_EQ(seen.At(2, 2).a, 1.f) << "a 24-bit read is opaque";

    // Shown on a screen canvas through an interface graphic.
    class Picture : public Graphic {
    public:
        std::shared_ptr<Texture> texture;
        void Populate(UiMesh& mesh) override {
            const engine::Rect r = Rect().LocalRect();
            mesh.texture = texture;
            const Color c{1, 1, 1, 1};
            mesh.AddQuad({{r.x, r.y}, {0, 0}, c}, {{r.x, r.y + r.height}, {0, 1}, c},
                         {{r.x + r.width, r.y + r.height}, {1, 1}, c}, {{r.x + r.width, r.y}, {1, 0}, c});
        }
    };
    Object& canvas = ScreenCanvas(Root("Canvas"));
    Element(canvas, "View", {200, 20, 100, 100}).Add<Picture>().texture = target->ColorTexture();
    const Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 250, 70), kPink)) << Pixel(frame, 250, 70);
    EXPECT_TRUE(Near(Pixel(frame, 205, 25), kLemon));
}

TEST_F(WorldDraw, StaticBatchMergesPropsIntoOneDrawThatLooksTheSame) {
    LookingAlongZ(Root("Camera"));
    Object& street = Root("Street");
    const Color colours[] = {kPink, kSky, kMint, kLemon};
    for (int i = 0; i < 4; ++i) {
        Object& prop = street.AddChild("Prop");
        prop.transform.SetPosition({-3.f + 2 * i, 0, 0});
        Shape(prop, Mesh::Quad({1.5f, 1.5f}), colours[i], false);
    }
    const Image before = Draw();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 4);
    EXPECT_EQ(StaticBatch::Combine(street), 4);
    const Image after = Draw();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
    for (int i = 0; i < 4; ++i) {
        const int x = kWidth / 2 + (-3 + 2 * i) * 18;
        EXPECT_TRUE(Near(Pixel(after, x, kHeight / 2), colours[i])) << i;
        EXPECT_TRUE(Near(Pixel(before, x, kHeight / 2), Pixel(after, x, kHeight / 2)));
    }
}

// A ground sorted after what stands on it stays after it once merged. Where two faces lie at one depth the later
// one shows, which makes the order plain to see: the ground, made first but sorted last, must still win.
TEST_F(WorldDraw, StaticBatchKeepsRenderersOfDifferentSortingApartAndInTheirOrder) {
    LookingAlongZ(Root("Camera"));
    Object& set = Root("Set");
    for (int i = 0; i < 2; ++i) {
        Object& ground = set.AddChild("Ground");
        ground.transform.SetPosition({-2.f + 4 * i, 0, 0});
        Shape(ground, Mesh::Quad({1.5f, 1.5f}), kPink, false).sortingOrder = 1;
    }
    for (int i = 0; i < 2; ++i) {
        Object& prop = set.AddChild("Prop");
        prop.transform.SetPosition({-2.f + 4 * i, 0, 0});
        Shape(prop, Mesh::Quad({1.5f, 1.5f}), kSky, false);
    }
    const Image before = Draw();
    EXPECT_EQ(StaticBatch::Combine(set), 4);
    const Image after = Draw();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 2);
    for (int i = 0; i < 2; ++i) {
        const int x = kWidth / 2 + (-2 + 4 * i) * 18;
        EXPECT_TRUE(Near(Pixel(before, x, kHeight / 2), kPink)) << i;
        EXPECT_TRUE(Near(Pixel(after, x, kHeight / 2), kPink)) << i;
    }
}

// Meshes without vertex colours are drawn by a build of the shader that reads none: both must agree.
TEST_F(WorldDraw, VertexColoursTintALitMeshAsTheMaterialColourDoes) {
    Camera& camera = LookingAlongZ(Root("Camera"), false);
    camera.Xform().SetPosition({0, 0, -6});
    Root("Sun").Add<Light>().Xform().SetEuler({30, 60, 0});
    Object& ball = Root("Ball");
    MeshRenderer& renderer = Shape(ball, Mesh::Sphere(1.5f), kPink);
    const Image plain = Draw();
    auto tinted = Mesh::Merge({{Mesh::Sphere(1.5f).get(), Mat4(1)}});  // a copy: the sphere itself is shared
    tinted->colors.assign(tinted->positions.size(), kPink);
    renderer.mesh = tinted;
    renderer.material = Material::Create(Color{1, 1, 1, 1});
    const Image coloured = Draw();
    const Vec3 centre = camera.WorldToScreen({0, 0, 0});
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{-20, 16}, Vec2{24, -14}, Vec2{0, 30}}) {
        const int x = int(centre.x + offset.x), y = int(centre.y + offset.y);
        EXPECT_TRUE(Near(Pixel(plain, x, y), Pixel(coloured, x, y), 0.01f))
            << Pixel(plain, x, y) << " vs " << Pixel(coloured, x, y);
        EXPECT_GT(Pixel(coloured, x, y).r, Pixel(coloured, x, y).b) << "pink, lit";
    }
}

// A mesh whose colours change across its triangles blends them there; one whose triangles each have one colour
// (a merge) is drawn by a build that does not, and must look the same as blending alike colours would.
TEST_F(WorldDraw, VertexColoursBlendAcrossATriangleOnlyWhereTheyDiffer) {
    LookingAlongZ(Root("Camera"));
    Object& card = Root("Card");
    auto mesh = Mesh::Quad({8, 8});
    mesh->colors = {kPink, kPink, kSky, kSky};  // bottom pink, top sky
    Shape(card, mesh, Color{1, 1, 1, 1}, false);
    const Image blended = Draw();
    const Color middle = Pixel(blended, kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(middle, Color{(kPink.r + kSky.r) / 2, (kPink.g + kSky.g) / 2, (kPink.b + kSky.b) / 2, 1}, 0.05f))
        << middle;
    EXPECT_FALSE(mesh->ColoursByFace());

    card.Get<MeshRenderer>()->mesh =
        Mesh::Merge({{Mesh::Quad({4, 8}).get(), glm::translate(Mat4(1), Vec3{-2, 0, 0}), kPink},
                     {Mesh::Quad({4, 8}).get(), glm::translate(Mat4(1), Vec3{2, 0, 0}), kSky}});
    EXPECT_TRUE(card.Get<MeshRenderer>()->mesh->ColoursByFace());
    const Image pieces = Draw();
    EXPECT_TRUE(Near(Pixel(pieces, kWidth / 2 - 20, kHeight / 2), kPink));
    EXPECT_TRUE(Near(Pixel(pieces, kWidth / 2 + 20, kHeight / 2), kSky));
}

// Far off, a rounded shape's edges span a pixel or two, and a coarser build of it draws the same picture.
TEST_F(WorldDraw, ShapesFarAwayDrawFewerPiecesAndLookTheSame) {
    Camera& camera = LookingAlongZ(Root("Camera"), false);
    camera.Xform().SetPosition({0, 0, -6});
    Root("Sun").Add<Light>().Xform().SetEuler({30, 60, 0});
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Mesh>()> make;
    };
    const Case cases[] = {{"rounded box",
                           [] {
                               return Mesh::RoundedBox({2, 1, 1}, 0.2f, 6);
                           }},
                          {"sphere", [] { return Mesh::Sphere(0.8f, 32); }},
                          {"cylinder", [] { return Mesh::Cylinder(0.2f, 1.5f, 32); }}};
    for (const Case& c : cases) {
        Object& shape = Root(c.name);
        shape.transform.SetPosition({0, 0, 30});
        MeshRenderer& renderer = Shape(shape, c.make(), kPink);
        const Image coarse = Draw();
        const int drawn = Renderer::LastFrame().triangles;
        // A changed copy (never the shared shape itself) is drawn as it stands.
        renderer.mesh = Mesh::Merge({{c.make().get(), Mat4(1)}});
        renderer.mesh->MarkChanged();
        const Image full = Draw();
        EXPECT_LT(drawn, renderer.mesh->TriangleCount() / 2) << c.name;
        EXPECT_EQ(Renderer::LastFrame().triangles, renderer.mesh->TriangleCount()) << c.name;
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) differing += !Near(Pixel(coarse, x, y), Pixel(full, x, y), 0.03f);
        EXPECT_LE(differing, 6) << c.name << ": at most a few pixels of its outline";
        shape.SetActive(false);
    }
    Object& near = Root("Near");
    near.transform.SetPosition({0, 0, -4});  // over a hundred pixels round: past every coarser build
    const std::shared_ptr<Mesh> ball = Mesh::Sphere(0.8f, 32);
    Shape(near, ball, kPink);
    Draw();
    EXPECT_EQ(Renderer::LastFrame().triangles, ball->TriangleCount()) << "near, it keeps every piece";
}

// A merge of shapes is drawn with each of them at the build it would be drawn from on its own, near and far.
TEST_F(WorldDraw, MergedShapesDrawAsFewPiecesAsTheyWouldApart) {
    Camera& camera = LookingAlongZ(Root("Camera"), false);
    camera.Xform().SetPosition({0, 0, -6});
    Root("Sun").Add<Light>().Xform().SetEuler({30, 60, 0});
    const Vec3 ballAt{0.7f, 0, 0}, barAt{-0.6f, 0, 0};
    for (const float z : {-3.f, 4.f, 30.f}) {
        Object& apart = Root("Apart");
        apart.transform.SetPosition({0, 0, z});
        Object& ball = apart.AddChild("Ball");
        ball.transform.SetLocalPosition(ballAt);
        Shape(ball, Mesh::Sphere(0.6f, 32), kPink);
        Object& bar = apart.AddChild("Bar");
        bar.transform.SetLocalPosition(barAt);
        Shape(bar, Mesh::RoundedBox({1.2f, 0.5f, 0.5f}, 0.2f, 6), kSky);
        const Image separate = Draw();
        const int separateTriangles = Renderer::LastFrame().triangles;
        apart.SetActive(false);

        Object& merged = Root("Merged");
        merged.transform.SetPosition({0, 0, z});
        const auto sphere = Mesh::Sphere(0.6f, 32);
        const auto box = Mesh::RoundedBox({1.2f, 0.5f, 0.5f}, 0.2f, 6);
        const auto mesh = Mesh::Merge({{sphere.get(), glm::translate(Mat4(1), ballAt), kPink},
                                       {box.get(), glm::translate(Mat4(1), barAt), kSky}});
        Shape(merged, mesh, Color{1, 1, 1, 1});
        const Image together = Draw();
        const int triangles = Renderer::LastFrame().triangles;
        EXPECT_GE(triangles, separateTriangles) << z << ": never coarser than apart";
        EXPECT_LE(triangles, separateTriangles * 5 / 4) << z;
        if (z > 10) {
            EXPECT_LT(triangles, mesh->TriangleCount() / 2) << "far off, fewer pieces";
        }
        // A place is mostly merges: each, and each coarser build of it, keeps no more room than it fills.
        for (const Mesh* m : {mesh.get(), &mesh->ForCurvePixels(1)}) {
            EXPECT_EQ(m->positions.capacity(), m->positions.size()) << z;
            EXPECT_EQ(m->colors.capacity(), m->colors.size()) << z;
            EXPECT_EQ(m->indices.capacity(), m->indices.size()) << z;
        }
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) differing += !Near(Pixel(separate, x, y), Pixel(together, x, y), 0.03f);
        EXPECT_LE(differing, 6) << z;
        merged.SetActive(false);
    }
}

// A merge that is only partly in view sends the pieces that are; one changed since it was made is sent whole.
TEST_F(WorldDraw, MergeSendsOnlyThePiecesInView) {
    LookingAlongZ(Root("Camera"));
    const auto box = Mesh::Box({1, 1, 1});
    const auto ball = Mesh::Sphere(1, 32);  // far more triangles than are worth drawing for the sake of one draw
    const Mat4 left = glm::translate(Mat4(1), {-2, 0, 0}), right = glm::translate(Mat4(1), {2, 0, 0});
    const Mat4 away = glm::translate(Mat4(1), {40, 0, 0});
    const auto mesh = Mesh::Merge({{box.get(), left, kPink},
                                   {ball.get(), away, kSky},
                                   {box.get(), right, kMint},
                                   {box.get(), glm::translate(Mat4(1), {0, 30, 0}), kSky}});
    Shape(Root("Merged"), mesh, Color{1, 1, 1, 1}, false);
    Image frame = Draw();
    EXPECT_EQ(Renderer::LastFrame().triangles, 2 * box->TriangleCount());
    const int y = kHeight / 2, step = kHeight / 10;  // pixels per unit
    EXPECT_TRUE(Near(Pixel(frame, kWidth / 2 - 2 * step, y), kPink));
    EXPECT_TRUE(Near(Pixel(frame, kWidth / 2 + 2 * step, y), kMint));

    mesh->positions[0] += Vec3{0.01f, 0, 0};
    mesh->MarkChanged();
    frame = Draw();
    EXPECT_EQ(Renderer::LastFrame().triangles, mesh->TriangleCount());
    EXPECT_TRUE(Near(Pixel(frame, kWidth / 2 + 2 * step, y), kMint));
}

// A sphere is made of triangles of much the same size everywhere, at every build, all facing out from its surface.
TEST_F(WorldDraw, SpheresAreEvenAllOver) {
    for (const int sides : {4, 8, 12, 16, 24, 32}) {
        const auto sphere = Mesh::Sphere(2, sides);
        const auto& p = sphere->positions;
        float smallest = 1e30f, largest = 0;
        for (size_t i = 0; i + 2 < sphere->indices.size(); i += 3) {
            const Vec3 a = p[sphere->indices[i]], b = p[sphere->indices[i + 1]], c = p[sphere->indices[i + 2]];
            const Vec3 facing = glm::cross(b - a, c - a);
            EXPECT_GT(glm::dot(facing, a + b + c), 0) << sides << ": triangle " << i / 3 << " faces inwards";
            smallest = std::min(smallest, glm::length(facing));
            largest = std::max(largest, glm::length(facing));
        }
        for (const Vec3& q : p) EXPECT_NEAR(glm::length(q), 2, 1e-4f) << sides;
        EXPECT_LT(largest, 3 * smallest) << sides;
        EXPECT_LE(sphere->TriangleCount(), sides * sides) << sides;
    }
}

// A rounded box has no triangle without area, however far its rounding goes, down to a ball-like cube.
TEST_F(WorldDraw, RoundedBoxesHaveNoFlatTriangles) {
    struct Case {
        Vec3 size;
        float radius;
    };
    for (const Case& c : {Case{{2, 1, 1}, 0.2f}, Case{{2, 1, 1}, 0.5f}, Case{{1, 1, 1}, 0.5f}, Case{{3, 2, 1}, 9}}) {
        const auto box = Mesh::RoundedBox(c.size, c.radius, 4);
        const auto& p = box->positions;
        for (size_t i = 0; i + 2 < box->indices.size(); i += 3) {
            const Vec3 a = p[box->indices[i]], b = p[box->indices[i + 1]], d = p[box->indices[i + 2]];
            ASSERT_GT(glm::length(glm::cross(b - a, d - a)), 1e-7f)
                << c.size.x << "x" << c.size.y << "x" << c.size.z << " r " << c.radius << ": triangle " << i / 3;
        }
    }
}

// A rounded box in tiles, for a material lit at its corners, is the same shape with its flat faces cut up: no flat
// triangle spans more than a tile, and none is without area.
TEST_F(WorldDraw, RoundedBoxesInTilesAreTheSameShapeCutSmall) {
    struct Case {
        Vec3 size;
        float radius;
        float tile;
    };
    for (const Case& c : {Case{{10, 0.3f, 3}, 0.1f, 2}, Case{{5, 1, 2.2f}, 0, 0.7f}, Case{{1, 1, 1}, 0.5f, 0.2f}}) {
        const auto whole = Mesh::RoundedBox(c.size, c.radius, 3);
        const auto tiled = Mesh::RoundedBox(c.size, c.radius, 3, c.tile);
        ASSERT_NE(tiled, whole);
        EXPECT_EQ(Mesh::RoundedBox(c.size, c.radius, 3, c.tile), tiled);
        EXPECT_GE(tiled->TriangleCount(), whole->TriangleCount());
        EXPECT_NEAR(glm::length(tiled->GetBounds().Size() - whole->GetBounds().Size()), 0, 1e-5f);
        const auto& p = tiled->positions;
        const auto& n = tiled->normals;
        for (size_t i = 0; i + 2 < tiled->indices.size(); i += 3) {
            const uint32_t a = tiled->indices[i], b = tiled->indices[i + 1], d = tiled->indices[i + 2];
            ASSERT_GT(glm::length(glm::cross(p[b] - p[a], p[d] - p[a])), 1e-7f) << "triangle " << i / 3;
            if (n[a] != n[b] || n[a] != n[d]) continue;
            const Vec3 span = glm::max(glm::max(p[a], p[b]), p[d]) - glm::min(glm::min(p[a], p[b]), p[d]);
            EXPECT_LE(std::max({span.x, span.y, span.z}), c.tile + 1e-4f)
                << c.size.x << "x" << c.size.y << "x" << c.size.z << ": triangle " << i / 3;
        }
    }
}

// A street repeats its props: the same shape is one mesh, with one set of coarser builds, while anything holds it.
TEST_F(WorldDraw, TheSameShapeIsOneMeshWhileItIsHeld) {
    const std::shared_ptr<Mesh> box = Mesh::RoundedBox({2, 1, 1}, 0.2f, 6);
    EXPECT_EQ(Mesh::RoundedBox({2, 1, 1}, 0.2f, 6), box);
    EXPECT_EQ(&Mesh::RoundedBox({2, 1, 1}, 0.2f, 6)->ForCurvePixels(1), &box->ForCurvePixels(1));
    EXPECT_EQ(Mesh::Sphere(0.8f), Mesh::Capsule(0.8f, 1.6f)) << "a sphere is the capsule it is built as";
    for (const std::shared_ptr<Mesh>& other :
         {Mesh::RoundedBox({2, 1, 1}, 0.25f, 6), Mesh::RoundedBox({2, 1, 1.5f}, 0.2f, 6),
          Mesh::RoundedBox({2, 1, 1}, 0.2f, 4), Mesh::Box({2, 1, 1}), Mesh::Cylinder(0.2f, 1.5f),
          Mesh::Cylinder(0.2f, 1.5f, 12), Mesh::Capsule(0.2f, 1.5f), Mesh::Quad({2, 1}), Mesh::Plane({2, 1})})
        EXPECT_NE(other, box);
    EXPECT_NE(Mesh::Cylinder(0.2f, 1.5f), Mesh::Cylinder(0.2f, 1.5f, 12));
    EXPECT_NE(Mesh::Quad({2, 1}), Mesh::Plane({2, 1}));
    // Once nothing holds a shape, the next one asked for is built afresh, as it was.
    const size_t triangles = box->TriangleCount();
    std::weak_ptr<Mesh> gone = Mesh::Cylinder(0.3f, 1.1f);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(Mesh::Cylinder(0.3f, 1.1f)->TriangleCount(), Mesh::Cylinder(0.3f, 1.1f, 32)->TriangleCount());
    EXPECT_EQ(Mesh::RoundedBox({2, 1, 1}, 0.2f, 6)->TriangleCount(), static_cast<int>(triangles));
}

// Flat faces are lit by a build that makes the normal unit once per corner, not at every pixel: the picture
// must be the one the curved build draws, under a stretch that scales the normals too.
TEST_F(WorldDraw, FlatFacesLightAsCurvedOnesWouldUnderAStretch) {
    EXPECT_TRUE(Mesh::Box({1, 1, 1})->Faceted());
    EXPECT_TRUE(Mesh::Plane({2, 2})->Faceted());
    EXPECT_FALSE(Mesh::Sphere(1)->Faceted());
    EXPECT_FALSE(Mesh::RoundedBox({1, 1, 1}, 0.2f)->Faceted());
    EXPECT_TRUE(Mesh::Merge({{Mesh::Box({1, 1, 1}).get(), Mat4(1)}, {Mesh::Quad({1, 1}).get(), Mat4(1)}})->Faceted());

    Camera& camera = LookingAlongZ(Root("Camera"), false);
    camera.Xform().SetPosition({0, 1.5f, -6});
    camera.Xform().SetEuler({15, 0, 0});
    Root("Sun").Add<Light>().Xform().SetEuler({40, 120, 0});
    Object& box = Root("Box");
    box.transform.SetEuler({0, 35, 0});
    box.transform.SetLocalScale({2.5f, 0.6f, 1.2f});
    const std::shared_ptr<Mesh> flat = Mesh::Box({1.5f, 1.5f, 1.5f});
    Shape(box, flat, kSky);
    const Image faceted = Draw();
    // One corner's normal off by a hair makes the mesh curved to the renderer, and its light no different.
    flat->normals[flat->indices[0]].x += 1e-5f;
    flat->MarkChanged();
    ASSERT_FALSE(flat->Faceted());
    const Image curved = Draw();
    int differing = 0, drawn = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            drawn += !Near(Pixel(curved, x, y), kPaper, 0.01f);
            differing += !Near(Pixel(faceted, x, y), Pixel(curved, x, y), 1.5f / 255);
        }
    EXPECT_GT(drawn, kWidth * kHeight / 20) << "the box fills a good part of the picture";
    EXPECT_EQ(differing, 0);
}

// A large flat surface cut into small tiles may take its highlight and rim from the corners: the picture must
// be the one the pixels work out, sheen and all, textured or not.
TEST_F(WorldDraw, GlossAtTheCornersOfSmallTilesLooksAsAtEachPixel) {
    Camera& camera = LookingAlongZ(Root("Camera"), false);
    camera.Xform().SetPosition({0, 0, -10});
    Root("Sun").Add<Light>().Xform().SetEuler({10, 10, 0});  // behind the camera: the wall shines back at it
    const std::shared_ptr<Mesh> tile = Mesh::Quad({0.5f, 0.5f});
    std::vector<Mesh::Piece> tiles;
    for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 24; ++i)
            tiles.push_back({tile.get(), glm::translate(Mat4(1), Vec3{i * 0.5f - 5.75f, j * 0.5f - 5.75f, 0})});
    MeshRenderer& wall = Shape(Root("Wall"), Mesh::Merge(tiles), kSky);
    for (const bool textured : {false, true}) {
        wall.material->texture = textured ? Texture::Create(Image(2, 2, Color{1, 1, 1, 1})) : nullptr;
        wall.material->glossAtCorners = false;
        const Image eachPixel = Draw();
        wall.material->glossAtCorners = true;
        const Image corners = Draw();
        int differing = 0;
        float darkest = 3, brightest = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                differing += !Near(Pixel(corners, x, y), Pixel(eachPixel, x, y), 2.5f / 255);
                darkest = std::min(darkest, Brightness(Pixel(corners, x, y)));
                brightest = std::max(brightest, Brightness(Pixel(corners, x, y)));
            }
        EXPECT_EQ(differing, 0) << (textured ? "textured" : "plain");
        EXPECT_GT(brightest - darkest, 0.1f) << "the sheen shows across the wall";
    }
}

TEST_F(WorldDraw, LineDrawsAlongItsPointsAtItsWidth) {
    LookingAlongZ(Root("Camera"));
    auto& line = Root("Line").Add<LineRenderer>();
    line.positions = {{-4, 0, 0}, {4, 0, 0}, {4, 3, 0}};
    line.startWidth = line.endWidth = 0.5f;
    line.startColor = line.endColor = kInk;
    const Image frame = Draw();
    const int cx = kWidth / 2, cy = kHeight / 2;
    EXPECT_TRUE(Near(Pixel(frame, cx, cy), kInk));
    EXPECT_TRUE(Near(Pixel(frame, cx, cy + 3), kInk)) << "half of 9 pixels each side";
    EXPECT_TRUE(Near(Pixel(frame, cx, cy + 7), kPaper));
    EXPECT_TRUE(Near(Pixel(frame, cx + 72, cy + 36), kInk)) << "the upright leg";
}

TEST_F(WorldDraw, BlobShadowDarkensTheGroundUnderItsObject) {
    Object& eye = Root("Camera");
    auto& camera = eye.Add<Camera>();
    eye.transform.SetPosition({0, 6, -6});
    eye.transform.LookAt({0, 0, 0});
    Object& ground = Root("Ground");
    Shape(ground, Mesh::Plane({20, 20}), kMint, false);
    Object& ball = Root("Ball");
    ball.transform.SetPosition({0, 1, 0});
    ball.Add<BlobShadow>().opacity = 0.5f;
    const Image frame = Draw();
    const Vec3 under = camera.WorldToScreen({0, 0, 0});
    const Vec3 aside = camera.WorldToScreen({3, 0, 0});
    EXPECT_LT(Brightness(Pixel(frame, int(under.x), int(under.y))), Brightness(kMint) - 0.3f);
    EXPECT_TRUE(Near(Pixel(frame, int(aside.x), int(aside.y)), kMint));
}

TEST_F(WorldDraw, MaterialTilingRepeatsTheTextureAndRenderersKnowTheyWereSeen) {
    Camera& camera = LookingAlongZ(Root("Camera"));
    Image halves(2, 1);
    halves.Set(0, 0, kPink);
    halves.Set(1, 0, kSky);
    Object& wall = Root("Wall");
    MeshRenderer& r = Shape(wall, Mesh::Quad({8, 2}), {1, 1, 1, 1}, false);
    r.material->texture = Texture::Create(halves, false);
    r.material->tiling = {2, 1};
    Object& hidden = Root("Hidden");
    hidden.layer = 3;
    MeshRenderer& unseen = Shape(hidden, Mesh::Quad({1, 1}), kInk, false);
    Object& away = Root("Away");
    away.transform.SetPosition({40, 0, 0});
    MeshRenderer& outOfView = Shape(away, Mesh::Quad({1, 1}), kInk, false);
    camera.cullingMask = ~(1u << 3);
    const Image frame = Draw();
    // Eight units are 144 pixels: four stripes of 36.
    const int left = kWidth / 2 - 72, y = kHeight / 2;
    const Color want[] = {kPink, kSky, kPink, kSky};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(Pixel(frame, left + 18 + 36 * i, y), want[i])) << i;
    EXPECT_TRUE(r.IsVisible());
    EXPECT_FALSE(unseen.IsVisible()) << "on a layer the camera skips";
    EXPECT_FALSE(outOfView.IsVisible()) << "outside the view";
}
