// The town map under a child's finger: it follows a drag, glides on after a fling and slows, never
// loses the town, and a tap on a street's marker flies there and opens the street once.
#include <cmath>

#include "hub/town/hub_interactable_overworld.hpp"
#include "hub/town/overworld_camera_ray_caster.hpp"
#include "scenery/places/hub_places_fixture.hpp"

using namespace knickets;
using engine::Vec2;
using engine::Vec3;

namespace {

// Tests watch two points: CameraAt is the camera itself, and ViewCentre is the caster's current
// position, which is what the town's limits are checked against.
class PipwickTest : public HubPlacesTest {
protected:
    void SetUp() override {
        HubPlacesTest::SetUp();
        Enter(Scenes::Pipwick);
    }
    static Vec3 CameraAt() { return MainCamera().Xform().Position(); }
    static Vec3 ViewCentre() { return OverworldCameraRayCaster::Instance()->currentWorldPosition; }
};

TEST_F(PipwickTest, TheGroundUnderTheFingerFollowsItAndAFlingGlidesToAStop) {
    const Vec3 start = CameraAt();
    Down({640, 560});
    Drag({640, 560}, {640, 360}, 12);  // a quick swipe down the screen
    Up({640, 360});
    // Read one frame after the lift, so nearly all of this distance comes from the drag and not
    // from the glide.
    const Vec3 atRelease = CameraAt();
    EXPECT_LT(atRelease.z, start.z - 1) << "pulling the map down shows what lies beyond";
    EXPECT_FLOAT_EQ(atRelease.y, start.y) << "the height never changes";

    std::vector<float> steps;
    for (int i = 0; i < 120; ++i) {
        const float before = CameraAt().z;
        RunFrames(1);
        // Positive while the map keeps going the way it was dragged, towards lower z: moving from
        // 5.0 to 4.8 gives 0.2.
        steps.push_back(before - CameraAt().z);
    }
    EXPECT_GT(steps.front(), 0.05f) << "it glides on after the finger lifts";
    // The small allowance absorbs rounding. ASSERT stops at the first step that speeds up instead
    // of reporting every later one.
    for (size_t i = 1; i < steps.size(); ++i) ASSERT_LE(steps[i], steps[i - 1] + 1e-4f) << "and only ever slows";
    EXPECT_LT(steps.back(), steps.front() * 0.1f);
}

TEST_F(PipwickTest, AFingerPutDownCatchesTheGlidingMapAndTwoFingersDoNotDragIt) {
    Down({640, 560});
    Drag({640, 560}, {640, 360}, 8);
    Up({640, 360});
    RunFrames(5);
    Down({300, 300});
    // Down has already run a frame, so the catch has taken effect when this is read.
    const float caught = CameraAt().z;
    RunFrames(30);
    EXPECT_NEAR(CameraAt().z, caught, 0.05f) << "a new finger stops the glide";
    Down({900, 300}, 1);
    // Finger 1 stays still while finger 0 travels 300 pixels, which would clearly move the map if
    // it were alone.
    Drag({300, 300}, {300, 600}, 10);
    EXPECT_NEAR(CameraAt().z, caught, 0.05f) << "two fingers do not drag the map";
}

TEST_F(PipwickTest, AWildFlingNeverLosesTheTownAndTheMapStillDrags) {
    // Each fling covers 600 pixels in six frames, 100 a frame, and the next begins while the map
    // may still be gliding, so the push towards the edge builds up.
    for (int i = 0; i < 6; ++i) {
        Down({640, 100});
        Drag({640, 100}, {640, 700}, 6);
        Up({640, 700});
    }
    RunSeconds(3);
    const Vec3 centre = ViewCentre();
    const auto& caster = *OverworldCameraRayCaster::Instance();
    // The ground limits are two-dimensional: their y is the world's z.
    EXPECT_LE(centre.z, caster.groundMax.y + 0.01f);
    EXPECT_GE(centre.z, caster.groundMin.y - 0.01f);

    const Vec3 before = CameraAt();
    Down({640, 600});
    // Pulls down, away from the edge the flings pushed towards, so there is room to move.
    Drag({640, 600}, {640, 300}, 12);
    Up({640, 300});
    EXPECT_LT(CameraAt().z, before.z - 1) << "dragging still works at the edge";
    Shot("pipwick_edge.png");
}

// Checks nothing about the look; it only writes the picture.
TEST_F(PipwickTest, LooksLikeATownToTouch) {
    RunSeconds(0.5f);
    Shot("pipwick.png");
}

TEST_F(PipwickTest, AFlightToAStreetWithNoMarkerLeavesTheMapFree) {
    auto& caster = *OverworldCameraRayCaster::Instance();
    bool arrived = false;
    caster.PanToStreet(Scenes::MyCollection, [&] { arrived = true; });  // a place with no marker
    RunSeconds(1);
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(caster.IsPanningLocked()) << "the map still drags";
    caster.PanToStreet(Scenes::FoodStreet, [&] { arrived = true; });
    RunSeconds(3);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(caster.IsPanningLocked()) << "a flight leaves the lock set until something frees it";
}

TEST_F(PipwickTest, AMarkerPopsUpNearTheViewsMiddleAndKeepsItsStateInTheDeadZone) {
    engine::Object& markerObject = Root("Probe");
    auto& marker = markerObject.Add<HubInteractableOverworld>();
    // The order matters, because 11 appears with both answers: coming from 10 the marker stays up,
    // coming from 12 it stays down. It drops by 12 and rises again only by 10.
    const std::pair<float, bool> steps[] = {{9, true}, {10, true}, {11, true}, {12, false}, {11, false}, {10, true}};
    for (const auto& [distance, up] : steps) {
        marker.SetCameraLocation(Vec3{distance, 0, 0});
        EXPECT_EQ(marker.IsPoppedUp(), up) << "at " << distance;
    }
}

}  // namespace
