// Casts against 3D colliders: what they hit, what they skip, and the walker that stops at walls.
#include <gtest/gtest.h>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider_2d.hpp"
#include "physics_fixture.hpp"

using namespace engine;

namespace {

// Each test places crates, sends a ray, sphere or walker through them and checks what is hit and
// how far away. Names turns hits into object names in the order they were returned, so comparing
// lists checks order as well as content. A crate is one unit wide, which puts its faces half a
// unit from its centre and gives most expected distances. Several tests change a transform and
// cast again without running a frame, so casts have to see such changes at once.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.HitObject().name);
    return names;
}

}  // namespace

class Casts : public PhysicsTest {
protected:
    // The box keeps its default size, so a crate at x 9 has its near face at 8.5. The defaults
    // give a solid crate on layer 0.
    Object& Crate(const std::string& name, Vec3 at, int layer = 0, bool trigger = false) {
        Object& o = Root(name);
        o.transform.SetPosition(at);
        o.layer = layer;
        o.Add<BoxCollider>().SetTrigger(trigger);
        return o;
    }
};

TEST_F(Casts, RaysSkipTheIgnoredLayerAndWhatTheyStartInside) {
    Crate("Start", {0, 0, 0});
    Crate("Hidden", {3, 0, 0}, IGNORE_RAYCAST_LAYER);
    Crate("Zone", {6, 0, 0}, 0, true);
    Crate("Wall", {9, 0, 0}, 5);
    const Ray ray{{0, 0, 0}, {1, 0, 0}};
    // The defaults let triggers be hit, and the nearest comes first: Zone's face is at 5.5, Wall's
    // at 8.5. Start holds the ray's origin and is left out.
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"Zone", "Wall"}));
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 100, ALL_LAYERS, Triggers::Ignore)), (std::vector<std::string>{"Wall"}));
    // The mask drops just the wall's layer and the trigger filter drops Zone. Hidden has to stay
    // out under this mask too.
    EXPECT_TRUE(Physics::RaycastAll(ray, 100, ~LayerBit(5), Triggers::Ignore).empty());
    EXPECT_TRUE(Physics::RaycastAll(ray, 8).size() == 1) << "a short ray stops before the wall";

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, ALL_LAYERS, Triggers::Ignore));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    // The ray starts at x 0 with a direction of length 1, so the point's x equals the distance.
    EXPECT_NEAR(hit.point.x, 8.5f, 1e-3f);

    ASSERT_TRUE(Physics::SphereCast(ray, 0.25f, hit, 100, ALL_LAYERS, Triggers::Ignore));
    EXPECT_EQ(hit.HitObject().name, "Wall");
    // The distance is how far the sphere's centre travels: it stops one radius before the face,
    // 8.5 - 0.25 = 8.25.
    EXPECT_NEAR(hit.distance, 8.25f, 0.02f);
}

TEST_F(Casts, OverlapSphereAndRayAgainstPlane) {
    Crate("Near", {0, 0, 0});
    Crate("Zone", {2, 0, 0}, 0, true);
    Crate("Hidden", {0, 2, 0}, IGNORE_RAYCAST_LAYER);
    // The sphere covers x 0.4 to 1.6, which reaches 0.1 into Near (face at 0.5) and 0.1 into Zone
    // (face at 1.5).
    EXPECT_EQ(Physics::OverlapSphere({1, 0, 0}, 0.6f).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({1, 0, 0}, 0.6f, ALL_LAYERS, Triggers::Ignore).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 1.2f, 0}, 0.3f).empty());

    float enter = 0;
    EXPECT_TRUE(Plane::Through({0, 1, 0}, {0, 0, 0}).Raycast(Ray{{0, 10, -10}, {0, -1, 1}}, enter));
    // Checked through At, so the result does not depend on whether the slanted direction, of
    // length about 1.41, is normalised: the ray crosses the plane at the origin either way.
    EXPECT_NEAR(Ray({0, 10, -10}, {0, -1, 1}).At(enter).z, 0, 1e-4f);
    // A ray parallel to the plane, 10 above it, has no crossing to report.
    EXPECT_FALSE(Plane::Through({0, 1, 0}, {0, 0, 0}).Raycast(Ray{{0, 10, 0}, {1, 0, 0}}, enter));
}

TEST_F(Casts, CollidersFollowTheirTransforms) {
    Object& crate = Crate("Crate", {0, 0, 0});
    RaycastHit hit;
    const Ray down{{4, 10, 0}, {0, -1, 0}};
    EXPECT_FALSE(Physics::Raycast(down, hit));
    crate.transform.SetPosition({4, 0, 0});
    // No frame runs between the move and this cast, so the cast itself has to take in the new
    // position.
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    crate.transform.SetLocalScale({1, 4, 1});
    ASSERT_TRUE(Physics::Raycast(down, hit));
    // The unit box stretched to 4 high reaches 2 above its centre.
    EXPECT_NEAR(hit.point.y, 2, 1e-3f) << "scaling the object scales its collider";
}

TEST_F(Casts, WalkerStopsAtWallsAndStandsOnTheGround) {
    Floor();
    Object& wall = Root("Wall");
    wall.transform.SetPosition({3, 1, 0});
    wall.Add<BoxCollider>().SetSize({1, 2, 4});
    Object& walker = Root("Walker");
    walker.transform.SetPosition({0, 1.2f, 0});
    auto& controller = walker.Add<CharacterController>();
    controller.SetHeight(2);
    controller.SetRadius(0.5f);
    RunFrames(1);
    // The moves ask for 6 along x, far more than the way to the wall. The part downwards closes
    // the starting gap of 0.2 and then presses the walker to the ground, which has to leave the
    // sliding along x free.
    for (int i = 0; i < 60; ++i) controller.Move({0.1f, -0.1f, 0});
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_NEAR(walker.transform.Position().y, 1, 0.05f);
    // The capsule's centre stays one radius from the face: 2.5 - 0.5 = 2.
    EXPECT_NEAR(walker.transform.Position().x, 2, 0.05f) << "stopped by the wall's face at x 2.5";

    std::vector<std::string> journal;
    Object& zone = Crate("Zone", {0, 1, 0}, 0, true);
    zone.Add<ContactJournal>(journal);
    // Takes the walker from x 2 to -2.5. With its radius of 0.5 it touches the zone, which spans
    // -0.5 to 0.5, between x 1 and -1. A frame follows each move so that steps run and the hooks
    // are sent along the way.
    for (int i = 0; i < 45; ++i) {
        controller.Move({-0.1f, 0, 0});
        RunFrames(1);
    }
    EXPECT_EQ(Runs(journal),
              (std::vector<std::string>{"trigger enter:Walker", "trigger stay:Walker", "trigger exit:Walker"}))
        << "a walker passing through a trigger is heard";
}

TEST_F(Casts, PointerRaysPickTheNearestThingInEitherWorld) {
    Crate("Door", {0, 0, 5});
    Object& sticker = Root("Sticker");
    sticker.transform.SetPosition({0, 0, 2});
    sticker.Add<CircleCollider2D>();
    Object& hidden = Root("Hidden");
    hidden.transform.SetPosition({3, 0, 1});
    hidden.layer = IGNORE_RAYCAST_LAYER;
    hidden.Add<CircleCollider2D>();

    PickHit hit;
    ASSERT_TRUE(Physics::PickObject(Ray{{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.object->name, "Sticker");
    EXPECT_TRUE(hit.flat);
    // From z -10 to the flat sticker at z 2. The door's face, at 4.5, would be 14.5 away, so the
    // 2D hit wins by distance.
    EXPECT_NEAR(hit.distance, 12, 1e-3f);
    sticker.SetActive(false);
    // Switching the sticker off takes effect without a frame, and the pick falls through to the 3D
    // door behind it.
    ASSERT_TRUE(Physics::PickObject(Ray{{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.object->name, "Door");
    EXPECT_FALSE(Physics::PickObject(Ray{{3, 0, -10}, {0, 0, 1}}, hit)) << "the ignored layer is not tappable";
}

TEST_F(Casts, MeshCollidersAreScenery) {
    Object& ground = Root("Ground");
    ground.transform.SetPosition({0, 1, 0});
    ground.transform.SetLocalScale({2, 1, 2});
    // A flat square of two triangles, wound so that both face up. Its corners at 1 become 2
    // through the object's scale.
    ground.Add<MeshCollider>().SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2});
    const auto hits = Physics::RaycastAll(Ray{{1.5f, 5, 1.5f}, {0, -1, 0}});
    // The point (1.5, 1.5) lies on the diagonal that both triangles share, yet the collider counts
    // as one hit. It is also outside the unscaled square, so a hit proves that the scale was
    // applied.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.y, 1, 1e-4f);
    EXPECT_TRUE(Physics::RaycastAll(Ray{{2.5f, 5, 0}, {0, -1, 0}}).empty()) << "outside the scaled mesh";

    Floor(-2);  // a ball dropped on the mesh rests on it, above the floor
    Object& ball = Root("Ball");
    ball.transform.SetPosition({0, 3, 0});
    ball.Add<SphereCollider>();
    ball.Add<Rigidbody>();
    RunSteps(100);
    // The mesh at 1 plus the ball's radius of 0.5. A ball that fell through would rest on the
    // lower floor at -1.5.
    EXPECT_NEAR(ball.transform.Position().y, 1.5f, 0.05f);
}
