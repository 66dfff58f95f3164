// Who hears contacts and triggers, in which order, and that their hooks may change anything.
#include <gtest/gtest.h>

#include "physics_fixture.hpp"

using namespace engine;

namespace {

/// Moves its object by a fixed step every frame, as tweens and walkers do.
class Slide : public Component {
public:
    // Distance per frame, not per second: it is added as it is, without the frame's time.
    Vec3 step{0};
    // Writes the transform even when the object has a body, so the physics has to pick the
    // movement up from there.
    void Update() override { Xform().SetPosition(Xform().Position() + step); }
};

/// On its first contact, switches another collider off and destroys its own object.
class Spoiler : public Component, public CollisionHandler {
public:
    explicit Spoiler(int& heard) : heard_(heard) {}
    Ref<Collider> victim;
    // Counts first, so the call is recorded whatever follows. The victim may be unset and is
    // checked. Its own object is destroyed last, while the step's contacts are still being
    // reported.
    void OnCollisionEnter(const Collision&) override {
        ++heard_;
        if (victim) victim->SetEnabled(false);
        Destroy(Host());
    }

private:
    // Refers to the test's own counter, which can still be read after this component's object is
    // destroyed. The counter has to outlive the component.
    int& heard_;
};

/// Inside its trigger hook, switches the visitor off, moves it away and switches it back on.
class Bouncer : public Component, public CollisionHandler {
public:
    void OnTriggerEnter(Collider& other) override {
        Object& visitor = other.Host();
        visitor.SetActive(false);
        // Moved while switched off. Ten units up is far outside the gate, so when it comes back on
        // it is not inside the trigger again.
        visitor.transform.SetPosition(visitor.transform.Position() + Vec3{0, 10, 0});
        visitor.SetActive(true);
    }
};

}  // namespace

class Contacts : public PhysicsTest {
protected:
    // GoogleTest makes a new fixture for each test, so it starts empty. A test that checks several
    // phases clears it in between.
    std::vector<std::string> journal;
};

TEST_F(Contacts, TriggerHearsEnterStayExitFromKinematicAndTransformMovedBodies) {
    // The same walk is made with a kinematic body and with a bare collider, and both have to be
    // heard alike.
    for (bool withBody : {true, false}) {
        journal.clear();
        Object& gate = Root("Gate");
        gate.Add<BoxCollider>().SetTrigger(true);
        gate.Add<ContactJournal>(journal);
        Object& walker = Root("Walker");
        walker.transform.SetPosition({-3, 0, 0});
        walker.Add<SphereCollider>().SetRadius(0.25f);
        if (withBody) walker.Add<Rigidbody>().SetKinematic(true);
        walker.Add<Slide>().step = {0.05f, 0, 0};
        // Goes from x -3 to 3.5 in steps of 0.05. The sphere of 0.25 touches the unit box between
        // -0.75 and 0.75, about 30 frames, so there is time for stays between the entry and the
        // exit.
        RunFrames(130);
        EXPECT_EQ(Runs(journal),
                  (std::vector<std::string>{"trigger enter:Walker", "trigger stay:Walker", "trigger exit:Walker"}))
            << "with body " << withBody;
        Destroy(gate);
        Destroy(walker);
        RunFrames(1);
    }
}

TEST_F(Contacts, SwitchingOffInsideATriggerSendsNoExit) {
    Object& gate = Root("Gate");
    gate.Add<BoxCollider>().SetTrigger(true);
    gate.Add<ContactJournal>(journal);
    Object& pin = Root("Pin");
    pin.Add<SphereCollider>().SetRadius(0.25f);
    // Without gravity the pin stays where it starts, inside the gate, so leaving by falling cannot
    // be the cause of an exit.
    pin.Add<Rigidbody>().SetUseGravity(false);
    RunSteps(3);
    EXPECT_EQ(Runs(journal), (std::vector<std::string>{"trigger enter:Pin", "trigger stay:Pin"}));
    // Drops the entry and stays heard so far, so any line found afterwards comes from the
    // switching off.
    journal.clear();
    pin.SetActive(false);
    RunSteps(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Contacts, ChildColliderContactReachesTheBodyObjectAndNamesTheChild) {
    std::vector<std::string> floorJournal;
    Floor().Add<ContactJournal>(floorJournal);
    Object& donut = Root("Donut");
    donut.transform.SetPosition({0, 2, 0});
    auto& rootEars = donut.Add<ContactJournal>(journal);
    donut.Add<Rigidbody>();
    Object& ring = donut.AddChild("Ring");
    auto& ringCollider = ring.Add<SphereCollider>();
    std::vector<std::string> ringJournal;
    ring.Add<ContactJournal>(ringJournal);
    RunSteps(60);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "enter:Floor");
    // The listener sits on the root, which has no collider, so its side of the contact has to name
    // the child's collider that touched.
    EXPECT_EQ(rootEars.lastEnter.thisCollider.Get(), &ringCollider);
    ASSERT_FALSE(ringJournal.empty());
    // The child's own listener hears the same landing as the root's, so one contact reaches both
    // objects.
    EXPECT_EQ(ringJournal.front(), "enter:Floor");
    ASSERT_FALSE(floorJournal.empty());
    EXPECT_EQ(floorJournal.front(), "enter:Ring") << "the floor is told which child touched it";
    EXPECT_NEAR(donut.transform.Position().y, 0.5f, 0.05f) << "the child's shape carries the body";
}

TEST_F(Contacts, HooksMayDestroyAndSwitchOffAndNothingIsReportedForWhatWentOff) {
    Floor();
    Object& first = Root("First");
    first.transform.SetPosition({-2, 2, 0});
    first.Add<SphereCollider>();
    first.Add<Rigidbody>();
    int heard = 0;
    auto& spoiler = first.Add<Spoiler>(heard);
    Object& second = Root("Second");
    // Same height, radius and gravity as the first ball, so both land in the same step. The first
    // has to be reported first for its hook to silence the second in time.
    second.transform.SetPosition({2, 2, 0});
    auto& secondCollider = second.Add<SphereCollider>();
    second.Add<Rigidbody>();
    second.Add<ContactJournal>(journal);
    spoiler.victim = &secondCollider;
    RunSteps(60);
    // One call, though the ball had other steps ahead of it: after Destroy no further landing
    // reaches the hook.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(journal.empty()) << "the second ball was switched off in the step both landed";
    EXPECT_EQ(SceneManager::Active().FindAnywhere("First"), nullptr);
}

TEST_F(Contacts, ThrowingHookIsAFaultAndTheStepGoesOn) {
    struct Thrower : Component, CollisionHandler {
        // Only the entry throws. The stays that follow while the ball rests use the default hook,
        // so one landing makes one fault.
        void OnCollisionEnter(const Collision&) override { throw std::runtime_error("bad landing"); }
    };
    Floor();
    Object& ball = Root("Ball");
    ball.transform.SetPosition({0, 1, 0});
    ball.Add<SphereCollider>();
    ball.Add<Rigidbody>();
    // Added before the journal, so the exception comes up while a later listener on the same
    // object is still waiting for its call.
    ball.Add<Thrower>();
    ball.Add<ContactJournal>(journal);
    ExpectFaults(1);
    RunSteps(50);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "enter:Floor") << "the next listener still hears it";
}

TEST_F(Contacts, GrowingTriggerKeepsWhatIsInsideAndTriggersMeetTriggers) {
    Object& zone = Root("Zone");
    auto& box = zone.Add<BoxCollider>();
    box.SetTrigger(true);
    zone.Add<ContactJournal>(journal);
    Object& doll = Root("Doll");
    doll.Add<SphereCollider>().SetRadius(0.25f);
    doll.Add<Rigidbody>().SetKinematic(true);
    Object& sensor = doll.AddChild("Sensor");
    // A trigger inside a trigger, on a child of the doll's body. It has to be reported under its
    // own name, apart from the doll's solid sphere.
    sensor.Add<SphereCollider>().SetTrigger(true);
    for (int frame = 0; frame < 20; ++frame) {
        // Grows from 1 to 1.95 on all three axes over 20 frames, with both spheres at its centre
        // throughout. If a resize made the zone forget its visitors, each frame could add new
        // entries.
        box.SetSize(Vec3{1.f + frame * 0.05f});
        RunFrames(1);
    }
    std::vector<std::string> enters;
    // Stays repeat for as long as the doll is inside, so just the entries are kept for the
    // comparison.
    for (const auto& line : journal)
        if (line.starts_with("trigger enter")) enters.push_back(line);
    EXPECT_EQ(enters, (std::vector<std::string>{"trigger enter:Doll", "trigger enter:Sensor"}))
        << "one entry each, however often the zone is resized";
}

TEST_F(Contacts, TriggerHookMaySwitchOffMoveAndSwitchOnWhatEntered) {
    Object& gate = Root("Gate");
    gate.Add<BoxCollider>().SetTrigger(true);
    // Added before the journal, so the ball has already been switched off, moved and switched on
    // again when the journal's turn comes.
    gate.Add<Bouncer>();
    gate.Add<ContactJournal>(journal);
    Object& ball = Root("Ball");
    ball.transform.SetPosition({0, 0, -3});
    ball.Add<SphereCollider>().SetRadius(0.25f);
    ball.Add<Rigidbody>().SetKinematic(true);
    ball.Add<Slide>().step = {0, 0, 0.1f};
    // The ball touches the gate at z -0.75, after about 23 frames, which leaves the rest to show
    // any late stay or exit.
    RunFrames(40);
    // Compared without Runs, so even a single stay or a repeated entry would fail.
    EXPECT_EQ(journal, (std::vector<std::string>{"trigger enter:Ball"}))
        << "the journal after the bouncer still hears the entry; switching off sends no exit";
    // Slide adds its step to the current position and moves along z alone, so the lift of 10 given
    // in the hook has to survive the frames after it.
    EXPECT_GT(ball.transform.Position().y, 9);
}
