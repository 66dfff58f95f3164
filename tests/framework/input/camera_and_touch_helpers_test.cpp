// The touch reader and the small helpers that keep cameras and things in place.
#include "engine/anim/tweens.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_fixture.hpp"
#include "framework/input/follow_shadow_projector.hpp"
#include "framework/input/follow_target.hpp"
#include "framework/input/input_helper.hpp"
#include "framework/input/move_based_on_aspect.hpp"
#include "framework/input/pinch_zoom.hpp"

using namespace knickets;
using engine::Vec2;
using engine::Vec3;

namespace {

class TouchHelpersTest : public UiTest {};

TEST_F(TouchHelpersTest, ReadsTouchesAndTellsWhenOneIsOnTheInterface) {
    EXPECT_TRUE(InputHelper::GetTouches().empty());
    EXPECT_FALSE(InputHelper::IsPointerOverUI()) << "no touch is over nothing";

    auto& canvas = MakeCanvas();
    Box(canvas, "Button", {-400, 0}, {200, 200});
    // The button is 200 wide around x = -400, so a finger at x = 400 lands well clear of it.
    Press(Screen({400, 0}));
    ASSERT_EQ(InputHelper::touchCount(), 1);
    EXPECT_EQ(InputHelper::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_FALSE(InputHelper::IsPointerOverUI()) << "a finger on the world";
    Release(Screen({400, 0}));
    // The released touch needs a frame to go away; otherwise it would add to the two fingers
    // counted below.
    RunFrames(1);

    Press(Screen({-400, 0}));
    EXPECT_TRUE(InputHelper::IsPointerOverUI());
    Press(Screen({400, 0}), 1);
    EXPECT_TRUE(InputHelper::IsPointerOverUI()) << "any finger on the interface counts";
    EXPECT_EQ(InputHelper::GetTouches().size(), 2u);
    // Two fingers have the indices 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(InputHelper::GetTouch(2), std::out_of_range);
}

TEST_F(TouchHelpersTest, AThingMovesToThePlaceOfTheNarrowestScreenShapeThatHoldsIt) {
    auto& mover = Root("Sign").Add<MoveBasedOnAspect>();
    mover.sixteenByNinePos = {1, 0, 0};
    mover.sixteenByTenPos = {2, 0, 0};
    mover.threeByTwoPos = {3, 0, 0};
    mover.fourByThreePos = {4, 0, 0};
    // The place belongs to the smallest listed shape that is at least as wide as the screen: 1.7
    // is under 16:9 (1.78) but over 16:10 (1.6), so it takes x = 1, while 1.4 fits under 3:2 (1.5)
    // and takes x = 3.
    const std::pair<float, float> cases[] = {{1.7f, 1}, {1.6f, 2}, {1.4f, 3}, {1.33f, 4}, {16.f / 9, 1}};
    for (const auto& [aspect, x] : cases) {
        // Starting from a place that none of the four shapes uses keeps the result of the round
        // before from passing for this one.
        mover.Xform().SetPosition(Vec3{9});
        mover.PlaceFor(aspect);
        EXPECT_FLOAT_EQ(mover.Xform().Position().x, x) << "aspect " << aspect;
    }
    mover.Xform().SetPosition(Vec3{9});
    mover.PlaceFor(2.0f);
    EXPECT_EQ(mover.Xform().Position(), Vec3{9}) << "a wider screen keeps the scene's place";
}

TEST_F(TouchHelpersTest, AFollowerCatchesUpAtItsStepSpeedOnGameTime) {
    engine::Object& target = Root("Target");
    target.transform.SetPosition({10, 0, 0});
    auto& follower = Root("Follower").Add<FollowTarget>();
    follower.followTarget = target;
    follower.stepSpeed = 2;
    // Sixty frames make one second, so the follower covers 2 of the 10 units; the tolerance is a
    // little more than one frame's step of 2/60.
    RunFrames(60);
    EXPECT_NEAR(follower.Xform().Position().x, 2, 0.05f) << "two units in a second";
    engine::Time::SetScale(0);
    RunFrames(30);
    EXPECT_NEAR(follower.Xform().Position().x, 2, 0.05f) << "still while time stands";
    engine::Time::SetScale(1);

    // JUMP covers the whole distance in a single frame. The follower starts at z = 7 and the
    // target is at z = 5, so keeping 7 shows that only x and y were followed.
    follower.stepSpeed = FollowTarget::JUMP;
    follower.Xform().SetPosition({0, 0, 7});
    target.transform.SetPosition({3, 4, 5});
    RunFrames(1);
    EXPECT_EQ(follower.Xform().Position(), (Vec3{3, 4, 7})) << "z is locked by default";
}

TEST_F(TouchHelpersTest, AShadowFollowsItsOwnerAndGoesWithIt) {
    engine::Object& owner = Root("Donut");
    owner.transform.SetPosition({1, 2, 0});
    engine::Object& shadow = owner.AddChild("Shadow");
    // Two below the owner at (1, 2) is (1, 0) in the world. That offset must outlive the cut from
    // the owner, so an owner at (5, 2) puts the shadow at (5, 0).
    shadow.transform.SetLocalPosition({0, -2, 0});
    shadow.Add<FollowShadowProjector>();
    RunFrames(1);
    EXPECT_EQ(shadow.Parent(), nullptr) << "cut loose from its owner";
    owner.transform.SetPosition({5, 2, 0});
    RunFrames(1);
    EXPECT_NEAR(shadow.transform.Position().x, 5, 1e-4f);
    EXPECT_NEAR(shadow.transform.Position().y, 0, 1e-4f);
    // The shadow is no longer a child and does not die with the owner's hierarchy; its own
    // component has to notice the loss and remove it within the next two frames.
    engine::Destroy(owner);
    RunFrames(2);
    EXPECT_EQ(engine::FindObject("Shadow"), nullptr);
}

TEST_F(TouchHelpersTest, OneFingerNeverZoomsButTheMapStillHoldsTheView) {
    engine::Object& cameraObject = Root("Camera");
    auto& camera = cameraObject.Add<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 12;
    // Without the written reference type the lambda would deduce a plain object and return a copy
    // instead of the one in the scene.
    const auto corner = [&](const char* name, Vec3 at) -> engine::Object& {
        engine::Object& o = Root(name);
        o.transform.SetPosition(at);
        return o;
    };
    auto& zoom = cameraObject.Add<PinchZoom>();
    zoom.camera = camera;
    zoom.topLeft = corner("TopLeft", {-60, 0, 40});
    zoom.bottomLeft = corner("BottomLeft", {-60, 0, -40});
    zoom.topRight = corner("TopRight", {60, 0, 40});
    // The map spans x from -60 to 60, so the camera starts far outside it and the clamp has to
    // bring it back even though a single finger leaves the zoom alone.
    cameraObject.transform.SetPosition({500, 10, 0});
    Press(Screen({0, 0}));
    MoveTo(Screen({200, 0}));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 12);
    EXPECT_LT(cameraObject.transform.Position().x, 60) << "pulled back over the map";
    Release(Screen({200, 0}));

    Press(Screen({-100, 0}), 0);
    Press(Screen({100, 0}), 1);
    // The fingers go from 200 apart to 120 apart. A larger orthographic size shows more of the
    // map, which is why closing them must raise it above 12.
    MoveTo(Screen({-20, 0}), 0);
    EXPECT_GT(camera.orthographicSize, 12) << "fingers closing zoom out";
}

}  // namespace
