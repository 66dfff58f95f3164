// 3D bodies: falling, resting, forces, moves, and how they are drawn between steps.
#include <gtest/gtest.h>

#include "physics_fixture.hpp"

using namespace engine;

namespace {

// Each test builds its objects at given places, runs frames, and compares poses and speeds with
// values worked out by hand from the size, mass and time used. Ball makes the usual subject: an
// object placed first, then given a sphere collider of the wanted radius, then a Rigidbody, whose
// reference it returns. Frames run at 60 a second while physics steps at 50, so a step count is
// turned into frames: 150 steps are 180 frames, or 3 s. Where gravity would blur a result, the
// test sets it to zero before it makes a body.
Rigidbody& Ball(Object& o, Vec3 at, float radius = 0.5f) {
    o.transform.SetPosition(at);
    o.Add<SphereCollider>().SetRadius(radius);
    return o.Add<Rigidbody>();
}

/// Moves its body by a speed each frame with MovePosition, as a runner or a bag would.
class Pusher : public Component {
public:
    // In metres per second, since Update multiplies it by the frame's time. Zero leaves the body
    // where it is.
    Vec3 speed{0};
    void Update() override {
        auto* body = Host().Get<Rigidbody>();
        // Builds on the body's own Position, so moves made in two frames with no step between them
        // must both count. If the second replaced the first, 60 moves of 0.1 would give about 5
        // instead of 6. The host needs a Rigidbody, as the pointer is used unchecked.
        body->MovePosition(body->Position() + speed * Time::Delta());
    }
};

}  // namespace

TEST_F(PhysicsTest, FallingBoxLandsOnTheFloorAndRests) {
    std::vector<std::string> journal;
    Floor();
    Object& box = Root("Box");
    box.transform.SetPosition({0, 4, 0});
    box.Add<BoxCollider>();
    auto& body = box.Add<Rigidbody>();
    auto& ears = box.Add<ContactJournal>(journal);
    RunSteps(150);
    EXPECT_NEAR(box.transform.Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(body.Velocity()), 0, 0.05f);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "enter:Floor");
    // Stays are folded together by Runs, so "enter" and "stay" make 2. A bounce would add an
    // "exit" and a second "enter".
    EXPECT_EQ(Runs(journal).size(), 2u) << "one landing, then resting: no bounce back into the air";
    EXPECT_NEAR(ears.lastEnter.contacts.at(0).normal.y, 1, 1e-3f) << "the normal points from the floor to the box";
}

TEST_F(PhysicsTest, MoreRestingBodiesThanTheContactPoolHoldAllLand) {
    // 24 x 24 balls apart from each other: each one's touch of the floor is a contact of its own, over twice
    // as many as the world keeps ready.
    Floor();
    std::vector<Object*> balls;
    for (int x = 0; x < 24; ++x)
        for (int z = 0; z < 24; ++z) {
            Object& o = Root("Ball");
            // The grid runs from -18 to 16.5 on both axes, inside the floor's 40 x 40. Balls 0.8
            // wide stand 1.5 apart, so none touches a neighbour, and three starting heights (1,
            // 1.5 and 2) spread the landings over several steps.
            Ball(o, {-18 + x * 1.5f, 1 + (x + z) % 3 * 0.5f, -18 + z * 1.5f}, 0.4f);
            balls.push_back(&o);
        }
    RunSteps(150);
    int resting = 0;
    // A ball at rest has its centre one radius, 0.4, above the floor. One that got no contact
    // would have fallen far below and is not counted.
    for (Object* o : balls)
        if (std::abs(o->transform.Position().y - 0.4f) < 0.03f) ++resting;
    EXPECT_EQ(resting, static_cast<int>(balls.size()));
}

TEST_F(PhysicsTest, ForceActsForOneStepWhileImpulsesActAtOnce) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        float mass;
        float speedAtOnce, speedAfterSteps;
    };
    // A push of 10 on a body of 2 kg: a force over one 0.02 s step gives 0.1 m/s, an impulse 5 m/s.
    const Case cases[] = {{ForceMode::Force, 2, 0, 0.1f},
                          {ForceMode::Acceleration, 2, 0, 0.2f},
                          {ForceMode::Impulse, 2, 5, 5},
                          {ForceMode::VelocityChange, 2, 10, 10}};
    for (const Case& c : cases) {
        Object& o = Root("Body");
        auto& body = Ball(o, {0, 0, 0});
        body.SetMass(c.mass);
        RunFrames(1);
        body.AddForce({10, 0, 0}, c.mode);
        // Read before another frame runs, so just the two immediate modes show a speed here. An
        // impulse is divided by the mass, 10 / 2 = 5, while a velocity change ignores it and gives
        // 10.
        EXPECT_NEAR(body.Velocity().x, c.speedAtOnce, 1e-3f) << int(c.mode);
        RunSteps(10);
        // Ten steps later the force has still added just 10 / 2 * 0.02 = 0.1. Had it stayed on for
        // the ten steps, the speed would be 1. The acceleration ignores mass: 10 * 0.02 = 0.2.
        EXPECT_NEAR(body.Velocity().x, c.speedAfterSteps, 1e-3f) << int(c.mode);
        // The next case puts its ball at the same origin, so this one is destroyed and a frame is
        // run first.
        Destroy(o);
        RunFrames(1);
    }
}

TEST_F(PhysicsTest, ExplosionAndTorquePushAwayAndSpin) {
    Physics::SetGravity({0, 0, 0});
    Object& near = Root("Near");
    auto& a = Ball(near, {1, 0, 0});
    Object& far = Root("Far");
    auto& b = Ball(far, {-3, 0, 0});
    RunFrames(1);
    a.AddExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::Impulse);
    b.AddExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::Impulse);
    EXPECT_NEAR(a.Velocity().x, 7.5f, 1e-3f) << "a quarter of the radius away keeps three quarters of the push";
    // At distance 3 of a radius of 4 a quarter of the push is left, 10 * 0.25 = 2.5, and it points
    // away from the centre, towards negative x.
    EXPECT_NEAR(b.Velocity().x, -2.5f, 1e-3f);
    a.AddTorque({0, 1, 0}, ForceMode::Impulse);
    EXPECT_GT(a.AngularVelocity().y, 0);
}

TEST_F(PhysicsTest, ConstraintsFreezeChosenAxes) {
    Object& o = Root("Slider");
    auto& body = Ball(o, {0, 3, 0});
    body.SetConstraints(FREEZE_POSITION_Y | FREEZE_ROTATION);
    RunFrames(1);
    body.SetVelocity({2, 0, 0});
    // Set after the constraints, so the test also covers a spin given to a body whose rotation is
    // already frozen: the steps must bring it to zero.
    body.SetAngularVelocity({0, 3, 0});
    RunSteps(50);
    EXPECT_NEAR(o.transform.Position().y, 3, 1e-4f) << "gravity cannot pull along a frozen axis";
    // The free axis is unaffected: 50 steps are one second at 2 m/s.
    EXPECT_NEAR(o.transform.Position().x, 2, 0.05f);
    EXPECT_NEAR(glm::length(body.AngularVelocity()), 0, 1e-4f);
}

TEST_F(PhysicsTest, BodiesAreDrawnSmoothlyBetweenSteps) {
    // 50 steps against 60 frames: without interpolation every sixth frame would not move at all.
    Physics::SetGravity({0, 0, 0});
    Object& o = Root("Glider");
    auto& body = Ball(o, {0, 0, 0});
    RunFrames(1);
    body.SetVelocity({3, 0, 0});
    // Gets the glide under way before the first position is taken, so the start of the motion is
    // not measured.
    RunFrames(5);
    float last = o.transform.Position().x;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        const float now = o.transform.Position().x;
        // A frame should show 3 / 60 = 0.05 of travel. Drawing raw steps would show 0.06 or 0, and
        // the tolerance of 0.005 rejects both.
        EXPECT_NEAR(now - last, 3.f / 60, 0.005f) << "frame " << frame;
        last = now;
    }
    EXPECT_NEAR(body.Position().x - o.transform.Position().x, 3 * STEP, 3 * STEP)
        << "the simulation keeps its own pose, at most a step ahead of the drawn one";
}

TEST_F(PhysicsTest, MovesMadeEveryFrameAddUpBetweenSteps) {
    for (bool kinematic : {true, false}) {
        Physics::SetGravity({0, 0, 0});
        Object& o = Root("Runner");
        auto& body = Ball(o, {0, 0, 0});
        body.SetKinematic(kinematic);
        o.Add<Pusher>().speed = {6, 0, 0};
        RunFrames(60);
        // One second at 6 m/s gives 6. The tolerance, 6 * 2 * 0.02 = 0.24, is two steps of travel,
        // enough for a last move not yet stepped but too small to hide lost moves.
        EXPECT_NEAR(body.Position().x, 6, 6 * 2 * STEP) << "kinematic " << kinematic;
        Destroy(o);
        RunFrames(1);
    }
}

TEST_F(PhysicsTest, TransformWritesTeleportBodies) {
    Physics::SetGravity({0, 0, 0});
    Object& o = Root("Ball");
    auto& body = Ball(o, {0, 0, 0});
    RunFrames(2);
    o.transform.SetPosition({5, 5, 5});
    // With no gravity and no speed the body has no reason to leave the new place, so a body still
    // at the origin would mean that the step overwrote the transform's write.
    RunSteps(2);
    EXPECT_NEAR(glm::distance(body.Position(), Vec3{5, 5, 5}), 0, 1e-3f);
}

TEST_F(PhysicsTest, BouncinessIsSharedBetweenTouchingMaterials) {
    Floor().Get<BoxCollider>()->SetMaterial({0.8f, 0.6f});
    Object& ball = Root("Ball");
    // Ball returns the body, so the way to the collider it made leads back through the host
    // object. The dull ball below keeps the default material.
    Ball(ball, {0, 3, 0}).Host().Get<SphereCollider>()->SetMaterial({0.8f, 0.6f});
    Object& dull = Root("Dull");
    Ball(dull, {3, 3, 0});
    float highest = 0, dullHighest = 0;
    bool landed = false, dullLanded = false;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        // A resting centre is at 0.5. The mark is a little higher, so that a bounce whose lowest
        // point falls between two frames is still noticed.
        landed |= ball.transform.Position().y < 0.6f;
        dullLanded |= dull.transform.Position().y < 0.6f;
        // Heights count only after landing, or the drop height of 3 would be the maximum for both
        // balls.
        if (landed) highest = std::max(highest, ball.transform.Position().y);
        if (dullLanded) dullHighest = std::max(dullHighest, dull.transform.Position().y);
    }
    // The centre falls 2.5, from 3 to 0.5. A height of 1.5 is 1 above rest, so the bounce has to
    // give back over 40% of the fall.
    EXPECT_GT(highest, 1.5f) << "two bouncy surfaces keep most of the height";
    EXPECT_LT(dullHighest, 1.5f) << "a dull ball on a bouncy floor keeps less";
}

TEST_F(PhysicsTest, ChildCollidersMayComeGoAndChangeWhileTheBodyMoves) {
    Floor();
    Object& cart = Root("Cart");
    cart.transform.SetPosition({0, 3, 0});
    // The cart has no collider of its own and rests on its children's shapes. Once the right one
    // is gone the support lies 1 to the side, and without frozen rotation the cart would tip over.
    cart.Add<Rigidbody>().SetConstraints(FREEZE_ROTATION);
    Object& left = cart.AddChild("Left");
    left.transform.SetLocalPosition({-1, 0, 0});
    auto& leftBox = left.Add<BoxCollider>();
    Object& right = cart.AddChild("Right");
    right.transform.SetLocalPosition({1, 0, 0});
    right.Add<SphereCollider>();
    // Six frames, about 0.1 s of falling, so both changes below reach a body still in the air.
    RunSteps(5);
    leftBox.SetSize({1, 2, 1});  // the box now reaches 1 below the cart
    Destroy(right);
    RunSteps(100);
    EXPECT_NEAR(cart.transform.Position().y, 1, 0.05f);
    leftBox.SetEnabled(false);
    RunSteps(50);
    // One second without support is a fall of nearly 5, well past the floor's top at 0.
    EXPECT_LT(cart.transform.Position().y, 0) << "with no collider left the body falls through the floor";
}
