// 2D bodies, their colliders, contacts and queries.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "physics_fixture.hpp"

using namespace engine;

namespace {

// Writes each contact and trigger event as a line with the other object's name, so a test can
// compare the whole course of events. The list belongs to the test and may be shared by several
// journals; it has to outlive the component.
class Journal2D : public Component, public CollisionHandler2D {
public:
    explicit Journal2D(std::vector<std::string>& lines) : lines_(lines) {}
    void OnCollisionEnter2D(const Collision2D& c) override {
        lines_.push_back("enter:" + c.Other()->name);
        // A copy is kept, so a test can look at the contact points after the simulation has moved
        // on.
        lastEnter = c;
    }
    void OnCollisionExit2D(const Collision2D& c) override { lines_.push_back("exit:" + c.Other()->name); }
    void OnTriggerEnter2D(Collider2D& o) override { lines_.push_back("trigger enter:" + o.Host().name); }
    void OnTriggerStay2D(Collider2D& o) override { lines_.push_back("trigger stay:" + o.Host().name); }
    void OnTriggerExit2D(Collider2D& o) override { lines_.push_back("trigger exit:" + o.Host().name); }
    Collision2D lastEnter;

private:
    std::vector<std::string>& lines_;
};

// Moves a body from Update, once per drawn frame rather than once per physics step. Its object
// must carry a Rigidbody2D, as the pointer is used without a check.
class Pusher2D : public Component {
public:
    Vec2 speed{0};
    void Update() override {
        auto* body = Host().Get<Rigidbody2D>();
        // Each move starts from the position the body reports. When several frames fall between
        // two steps, that position has to include the moves already asked for, or some of them
        // would be lost.
        body->MovePosition(body->Position() + speed * Time::Delta());
    }
};

}  // namespace

class Physics2DTest : public PhysicsTest {
protected:
    std::vector<std::string> journal;

    // Gives the tests a floor 40 wide whose top lies at y = 0, so the expected resting heights are
    // simply the sizes of the bodies.
    Object& Ground() {
        Object& ground = Root("Ground");
        ground.transform.SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider2D>().SetSize({40, 1});
        return ground;
    }
};

TEST_F(Physics2DTest, GravityScaleAndDragShapeTheFall) {
    struct Case {
        float gravityScale, drag;
        Vec2 launch;
        Vec2 speedAfterOneSecond;
    };
    // 50 steps of 0.02 s; drag keeps 1 / (1 + 0.02 drag) of the speed each step.
    const float kept = std::pow(1 / (1 + STEP * 1.f), 50.f);
    // The first two cases are one second of gravity, 9.81 and twice that, and the third coasts
    // without force. In the last, 50 steps of drag leave about 0.37 of the speed, so 10 drops to
    // roughly 3.7.
    const Case cases[] = {{1, 0, {0, 0}, {0, -9.81f}},
                          {2, 0, {0, 0}, {0, -19.62f}},
                          {0, 0, {3, 0}, {3, 0}},
                          {0, 1, {10, 0}, {10 * kept, 0}}};
    for (const Case& c : cases) {
        Object& o = Root("Candy");
        o.Add<CircleCollider2D>();
        auto& body = o.Add<Rigidbody2D>();
        body.SetGravityScale(c.gravityScale);
        body.SetLinearDrag(c.drag);
        body.SetVelocity(c.launch);
        RunSteps(50);
        EXPECT_NEAR(body.Velocity().x, c.speedAfterOneSecond.x, 0.05f) << c.gravityScale << " " << c.drag;
        EXPECT_NEAR(body.Velocity().y, c.speedAfterOneSecond.y, 0.25f) << c.gravityScale << " " << c.drag;
        Destroy(o);
        // The destroyed body is gone after this frame, so the next case falls alone.
        RunFrames(1);
    }
}

TEST_F(Physics2DTest, LandingReportsNormalsAndEveryColliderOfTheBodyCounts) {
    Ground();
    Object& sled = Root("Sled");
    sled.transform.SetPosition({0, 3, 0});
    // The outline and the child circle are not balanced about the centre, so without this the sled
    // could tip over on landing.
    sled.Add<Rigidbody2D>().SetConstraints(FREEZE_2D_ROTATION);
    sled.Add<Journal2D>(journal);
    // An L-shaped outline: not convex, so it is split into pieces.
    sled.Add<PolygonCollider2D>().SetPoints({{-1, 0}, {1, 0}, {1, 0.5f}, {-0.5f, 0.5f}, {-0.5f, 2}, {-1, 2}});
    // The child has no body of its own, so its circle belongs to the sled's body and moves with
    // it.
    Object& runner = sled.AddChild("Runner");
    // With a radius of 0.25 the circle's lowest point is level with the underside of the sled, so
    // both touch the ground together.
    runner.transform.SetLocalPosition({2, 0.25f, 0});
    runner.Add<CircleCollider2D>().SetRadius(0.25f);
    // Two seconds; a fall from 3 takes about 0.8, which leaves time to come to rest.
    RunSteps(100);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "enter:Ground");
    const auto& lastEnter = sled.Get<Journal2D>()->lastEnter;
    ASSERT_FALSE(lastEnter.contacts.empty());
    EXPECT_NEAR(lastEnter.contacts[0].normal.y, 1, 1e-3f) << "the normal points from the ground to the sled";
    EXPECT_NEAR(sled.transform.Position().y, 0, 0.05f);
    EXPECT_NEAR(runner.transform.Position().y, 0.25f, 0.05f) << "the child circle rests on the ground too";
    // Inside the upright arm of the L, which covers x from -1 to -0.5 and reaches up to y = 2.
    EXPECT_TRUE(Physics2D::OverlapPoint({-0.75f, 1.5f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({0.5f, 1.5f})) << "the notch of the L is empty";
}

// The bag passes through the mouth twice: first pushed as a kinematic body, then without a body,
// by changing its transform. Both ways must give the same events.
TEST_F(Physics2DTest, TriggersHearKinematicBodiesAndTransformMoves) {
    for (bool withBody : {true, false}) {
        // Clearing at the start of a round also removes lines written while the objects of the
        // round before were destroyed.
        journal.clear();
        Object& mouth = Root("Mouth");
        mouth.Add<BoxCollider2D>().SetTrigger(true);
        mouth.Add<Journal2D>(journal);
        Object& bag = Root("Bag");
        bag.transform.SetPosition({-3, 0, 0});
        bag.Add<CircleCollider2D>().SetRadius(0.25f);
        if (withBody) {
            auto& body = bag.Add<Rigidbody2D>();
            body.SetBodyType(BodyType2D::Kinematic);
            bag.Add<Pusher2D>().speed = {3, 0};
        }
        for (int frame = 0; frame < 130; ++frame) {
            // The same pace as the pushed body, whose speed of 3 makes 0.05 per frame at 60 frames
            // a second.
            if (!withBody) bag.transform.SetPosition(bag.transform.Position() + Vec3{0.05f, 0, 0});
            RunFrames(1);
        }
        EXPECT_EQ(Runs(journal),
                  (std::vector<std::string>{"trigger enter:Bag", "trigger stay:Bag", "trigger exit:Bag"}))
            << "with body " << withBody;
        // 130 frames of 0.05 are 6.5, so from -3 the bag should reach about 3.5. Lost moves would
        // leave it short of 2.5.
        EXPECT_GT(bag.transform.Position().x, 2.5f) << "moves made every frame add up";
        Destroy(mouth);
        Destroy(bag);
        RunFrames(1);
    }
}

TEST_F(Physics2DTest, QueriesIncludeTriggersAndTheAskerButCastsSkipWhatTheyStartIn) {
    Object& piece = Root("Piece");
    auto& neighbourhood = piece.Add<CircleCollider2D>();
    neighbourhood.SetRadius(1);
    neighbourhood.SetTrigger(true);
    // Scales the collider's radius of 1 to 3 in the world, which is the value WorldRadius must
    // give.
    piece.transform.SetLocalScale({3, 3, 1});
    Object& other = Root("Other");
    other.transform.SetPosition({2, 0, 0});
    other.Add<BoxCollider2D>();
    Object& hidden = Root("Hidden");
    hidden.transform.SetPosition({5, 0, 0});
    hidden.layer = IGNORE_RAYCAST_LAYER;
    hidden.Add<BoxCollider2D>();
    Object& wall = Root("Wall");
    wall.transform.SetPosition({8, 0, 0});
    wall.Add<EdgeCollider2D>().SetPoints({{0, -1}, {0, 1}});

    EXPECT_NEAR(neighbourhood.WorldRadius(), 3, 1e-5f);
    // The box at x = 2 begins at 1.5, so a radius of 1.6 touches it and 1.4 does not. If the query
    // were scaled like the asker, both would reach it.
    const auto around = Physics2D::OverlapCircleAll({0, 0}, 1.6f);
    EXPECT_EQ(around.size(), 2u) << "the asker's own trigger and its neighbour";
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.4f).size(), 1u) << "query radii are world units";
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.6f, ALL_LAYERS, Triggers::Ignore).size(), 1u);

    RaycastHit2D hit;
    // The ray starts inside the box at x = 2 and also inside the large trigger, and the hidden box
    // stands in its way at x = 5. The first thing it may report is the wall at x = 8, a distance
    // of 6.
    ASSERT_TRUE(Physics2D::Raycast({2, 0}, {1, 0}, hit));
    EXPECT_EQ(hit.collider->Host().name, "Wall") << "skips the box it starts in and the ignored layer";
    EXPECT_NEAR(hit.distance, 6, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    // The limit of 5 ends the ray one unit in front of the wall.
    EXPECT_FALSE(Physics2D::Raycast({2, 0}, {1, 0}, hit, 5));
}

TEST_F(Physics2DTest, ForcesImpulsesAndSpinInDegrees) {
    // Without gravity the forces applied below are the only cause of motion, so speeds can be
    // worked out exactly.
    Physics2D::SetGravity({0, 0});
    Object& o = Root("Piece");
    o.Add<BoxCollider2D>();
    auto& body = o.Add<Rigidbody2D>();
    body.SetMass(2);
    body.SetAngularDrag(0);
    body.AddForce({0, 10}, ForceMode2D::Impulse);
    // An impulse of 10 on a mass of 2 gives a speed of 5, and it shows at once, before any step
    // has run.
    EXPECT_NEAR(body.Velocity().y, 5, 1e-4f);
    body.SetAngularVelocity(90);
    EXPECT_NEAR(body.AngularVelocity(), 90, 1e-3f);
    RunSteps(50);
    // 50 steps make one second, so 90 degrees per second turn the body by 90 degrees.
    EXPECT_NEAR(body.Rotation(), 90, 1);
    // One step is worth 1.8 degrees here, so a tolerance of 3 allows the transform to lag by one
    // step but not by two.
    EXPECT_NEAR(o.transform.Euler().z, 90, 3) << "the drawn turn follows, a step behind at most";
    body.SetAngularVelocity(0);
    // The push goes up at half a unit to the right of the centre, which turns the body
    // counter-clockwise, the positive direction.
    body.AddForceAtPosition({0, 1}, body.Position() + Vec2{0.5f, 0}, ForceMode2D::Impulse);
    EXPECT_GT(body.AngularVelocity(), 0) << "a push off the centre turns the body";
}

TEST_F(Physics2DTest, BodiesAreDrawnSmoothlyBetweenSteps) {
    Object& note = Root("Note");
    auto& body = note.Add<Rigidbody2D>();
    body.SetBodyType(BodyType2D::Kinematic);
    body.SetVelocity({0, -3});
    // The first frames are left out, as the smoothing needs earlier steps to work from.
    RunFrames(5);
    float last = note.transform.Position().y;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        const float now = note.transform.Position().y;
        // There are 50 steps but 60 frames a second. Drawn straight from the steps, the body would
        // move 0.06 in most frames and not at all in some; smoothed, it moves 0.05 in each.
        EXPECT_NEAR(last - now, 3.f / 60, 0.005f) << "frame " << frame;
        last = now;
    }
}

TEST_F(Physics2DTest, AColliderOfNoSizeHasNoShapeUntilItGrows) {
    // A sled whose solid parts are off, carrying a ball that grows from nothing, as after a crash.
    Ground();
    Object& sled = Root("Sled");
    sled.transform.SetPosition({0, 3, 0});
    auto& body = sled.Add<Rigidbody2D>();
    body.SetMass(4);
    // Switched off, the box adds no shape, so with the ball at scale zero the body has no solid
    // part at all.
    sled.Add<BoxCollider2D>().SetEnabled(false);
    Object& ball = sled.AddChild("Ball");
    ball.transform.SetLocalPosition({0, 1.8f, 0});
    ball.transform.SetLocalScale(Vec3{0});
    ball.Add<CircleCollider2D>().SetRadius(1);
    Object& dot = Root("Dot");
    dot.transform.SetPosition({10, 5, 0});
    dot.Add<CircleCollider2D>().SetRadius(0);

    RunSteps(1);
    EXPECT_TRUE(Physics2D::OverlapCircleAll(Vec2(ball.transform.Position()), 0.5f).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({10, 5}, 0.5f).empty()) << "nor is a circle of radius zero";
    // A body without shapes has nothing to derive its resistance to turning from. The torque must
    // still give a finite spin rather than a division by zero.
    body.AddTorque(-50);
    RunSteps(10);
    EXPECT_TRUE(std::isfinite(body.Position().y) && std::isfinite(body.AngularVelocity())) << "it falls and turns";
    EXPECT_LT(body.Position().y, 3);
    EXPECT_NE(body.AngularVelocity(), 0);

    // Changing the scale alone has to bring the shape into being; the collider itself is not
    // touched again.
    ball.transform.SetLocalScale(Vec3{1});
    RunSteps(100);
    const std::vector<Collider2D*> near = Physics2D::OverlapCircleAll(Vec2(ball.transform.Position()), 0.5f);
    // The ball's centre rests 1 above the ground and the query reaches only 0.5, so the ground is
    // out of range; the sled's box is still off.
    ASSERT_EQ(near.size(), 1u) << "grown, the ball is solid";
    EXPECT_EQ(near[0]->Host().name, "Ball");
    EXPECT_NEAR(ball.transform.Position().y, 1, 0.1f) << "and rolls on the ground";
}

TEST_F(Physics2DTest, ACollisionGroupPassesThroughItselfAndStillLandsOnTheRest) {
    Ground();
    // Three balls stacked at one spot: the two of a group fall through each other, the third rests on top.
    auto ball = [&](const char* name, float y, int group) -> Object& {
        Object& o = Root(name);
        o.transform.SetPosition({0, y, 0});
        o.Add<Rigidbody2D>().SetConstraints(FREEZE_2D_ROTATION);
        o.Add<CircleCollider2D>().SetRadius(0.5f);
        o.Get<CircleCollider2D>()->SetCollisionGroup(group);
        return o;
    };
    // Each ball is 1 across and the centres are 1 apart, so the stack starts just touching, with
    // the lowest ball on the ground.
    Object& low = ball("Low", 0.5f, -1);
    Object& high = ball("High", 1.5f, -1);
    Object& apart = ball("Apart", 2.5f, 0);
    RunSteps(150);
    EXPECT_NEAR(low.transform.Position().y, 0.5f, 0.05f);
    // Both balls of the group end at the same height, the upper one lying right inside the lower.
    EXPECT_NEAR(high.transform.Position().y, 0.5f, 0.05f) << "through its own group, onto the ground";
    // Its centre is the ball's width of 1 above the centre of the group at 0.5.
    EXPECT_NEAR(apart.transform.Position().y, 1.5f, 0.05f) << "a collider outside the group still lands on it";
    // Zero means no group. The two now overlap completely with nothing to exempt them, and the
    // solver has to separate them.
    high.Get<CircleCollider2D>()->SetCollisionGroup(0);
    RunSteps(100);
    // The two offsets added together are never less than the straight distance, which is 1 for
    // balls that just touch; 0.9 leaves room for a slight overlap.
    EXPECT_GT(std::abs(high.transform.Position().x - low.transform.Position().x) +
                  std::abs(high.transform.Position().y - low.transform.Position().y),
              0.9f)
        << "out of the group, the two push apart again";
}
