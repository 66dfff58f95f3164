// The decorations run from the values set on them: clouds wrap, lightning strikes inside its range,
// layers slide by their depth, windows pick their band by height, fireworks stop with their launcher,
// and a tap wakes Sucrette only from her doze.
#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine_fixture.hpp"
#include "hub/decor/cloud_scrolling.hpp"
#include "hub/decor/fire_works_manager.hpp"
#include "hub/decor/hub_lightning.hpp"
#include "hub/decor/parrallax.hpp"
#include "hub/decor/sucrette_hub_controller.hpp"
#include "hub/decor/window_scroller.hpp"

using namespace knickets;
using engine::Vec3;

namespace {

class DecorTest : public EngineTest {
protected:
    static void RunSeconds(float s) { RunFrames(static_cast<int>(s * 60) + 1); }
};

TEST_F(DecorTest, CloudsDriftTheirWayAndComeRoundFromTheOtherSideInTheSameFrame) {
    struct Case {
        CloudScrolling::Direction direction;
        float startX, wrappedX;
    };
    // Left moves towards +x; Right towards -x. Each starts just short of its limit of 10.
    for (const Case c :
         {Case{CloudScrolling::Direction::Left, 9.95f, -10}, Case{CloudScrolling::Direction::Right, -9.95f, 10}}) {
        engine::Object& o = Root("Cloud");
        o.transform.SetPosition({c.startX, 3, -2});
        auto& cloud = o.Add<CloudScrolling>();
        cloud._speed = 6;  // 0.1 a frame
        cloud._xLimit = 10;
        cloud._direction = c.direction;
        RunFrames(1);
        EXPECT_FLOAT_EQ(o.transform.Position().x, c.wrappedX);
        EXPECT_EQ(o.transform.Position().y, 3);
        EXPECT_EQ(o.transform.Position().z, -2);
        RunFrames(1);
        EXPECT_NE(o.transform.Position().x, c.wrappedX) << "and drifts on from there";
    }
}

TEST_F(DecorTest, LightningFlashesBrieflyAndOnlyInsideItsRange) {
    // Built switched off, as a scene is: the storm starts when it is first switched on, with its values.
    engine::Object& storm = Root("Storm");
    storm.SetActive(false);
    storm.transform.SetPosition({0, 4, -12});
    engine::Object& flash = storm.AddChild("Flash");
    auto& lightning = storm.Add<HubLightning>();
    lightning.lightning = flash;
    lightning.minTimeBetweenStrikes = 0.5f;
    lightning.maxTimeBetweenStrikes = 1;
    lightning.lightningDuration = 0.1f;
    lightning.minX = -3;
    lightning.maxX = 5;
    storm.SetActive(true);
    int strikes = 0, litFrames = 0;
    bool wasLit = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        RunFrames(1);
        const bool lit = flash.ActiveSelf();
        if (lit && !wasLit) {
            ++strikes;
            EXPECT_GE(storm.transform.Position().x, -3);
            EXPECT_LE(storm.transform.Position().x, 5);
            EXPECT_EQ(storm.transform.Position().y, 4);
        }
        litFrames += lit;
        wasLit = lit;
    }
    EXPECT_GE(strikes, 14);  // one every 0.6 to 1.1 s over 20 s
    EXPECT_LE(strikes, 34);
    EXPECT_LT(litFrames, strikes * 8) << "each flash lasts about 0.1 s";

    // Switched off and on, the storm starts again rather than stopping for good.
    storm.SetActive(false);
    storm.SetActive(true);
    const int before = strikes;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        RunFrames(1);
        if (flash.ActiveSelf() && !wasLit) ++strikes;
        wasLit = flash.ActiveSelf();
    }
    EXPECT_GT(strikes, before);
}

TEST_F(DecorTest, ParallaxLayersSlideByTheMastersPlaceAndTheirDepth) {
    engine::Object& camera = Root("Camera");
    auto& master = camera.Add<ParrallaxMaster>();
    master.topLeftBounds = {10, 0};
    master.bottomRightBounds = {-10, 4};
    master.maxParrallax = {6, 2};
    master.distanceMultiplier = 8;
    engine::Object& near = Root("Near");
    near.transform.SetPosition({1, 2, -4});
    engine::Object& far = Root("Far");
    far.transform.SetPosition({1, 2, -16});
    for (engine::Object* layer : {&near, &far}) layer->Add<ParrallaxChild>();
    camera.transform.SetPosition({0, 2, 15});  // half way across, half way up
    RunFrames(1);
    // x: 0.5 x 6 x 8/z; y: 0.5 x 2 x 8/z.
    EXPECT_NEAR(near.transform.Position().x, 1 + 3 * -2.f, 1e-4f);
    EXPECT_NEAR(near.transform.Position().y, 2 + 1 * -2.f, 1e-4f);
    EXPECT_NEAR(far.transform.Position().x, 1 + 3 * -0.5f, 1e-4f);
    camera.transform.SetPosition({10, 0, 15});  // at the top-left corner nothing is offset
    RunFrames(2);
    EXPECT_NEAR(far.transform.Position().x, 1, 1e-4f);
    EXPECT_NEAR(far.transform.Position().y, 2, 1e-4f);
}

TEST_F(DecorTest, EachWindowTakesItsOwnBandByItsHeightOnce) {
    auto shared = engine::Material::Create({1, 1, 1, 1});
    std::vector<engine::MeshRenderer*> windows;
    for (float y : {0.f, 2.5f, 5.f}) {
        engine::Object& w = Root("Window");
        w.transform.SetPosition({0, y, 0});
        auto& r = w.Add<engine::MeshRenderer>();
        r.material = shared;
        auto& scroller = w.Add<WindowScroller>();
        scroller.windowRenderers = {r};
        scroller.minHeight = 0;
        scroller.maxHeight = 5;
        windows.push_back(&r);
    }
    RunFrames(1);
    EXPECT_FLOAT_EQ(windows[0]->material->offset.y, 0);
    EXPECT_FLOAT_EQ(windows[1]->material->offset.y, 0.2f);
    EXPECT_FLOAT_EQ(windows[2]->material->offset.y, 0.4f);
    EXPECT_FLOAT_EQ(shared->offset.y, 0) << "the shared material is left alone";
    windows[2]->Host().transform.SetPosition({0, 0, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(windows[2]->material->offset.y, 0.4f) << "worked out once";
}

TEST_F(DecorTest, AFireworkWhoseLauncherIsSwitchedOffFinishesItsBurstAndGoesUpNoMore) {
    engine::Object& show = Root("Show");
    show.SetActive(false);  // the manager takes its launchers when it wakes, as in a built scene
    engine::Object& spot = show.AddChild("Spot");
    spot.transform.SetPosition({2, 6, -4});
    engine::Object& launcherObject = show.AddChild("Launcher");
    auto& launcher = launcherObject.Add<engine::ParticleSystem>();
    launcher.startLifetime = {0.5f, 0.5f};
    launcher.duration = 0.3f;  // so a launch shows as a short spell of playing
    launcher.rateOverTime = 0;
    launcher.bursts = {{0, 5}};
    auto& fireworks = show.Add<FireWorksManager>();
    fireworks.delayOnFire = {0.2f, 0.2f};
    fireworks.delayAfterFire = 0.2f;
    fireworks.fireworksPositions = {spot};
    fireworks.fireworkLaunchers = {launcher};
    show.SetActive(true);
    RunSeconds(0.3f);
    EXPECT_FALSE(launcher.loop) << "each launch is one burst";
    EXPECT_TRUE(launcher.IsPlaying());
    EXPECT_EQ(launcherObject.transform.Position(), Vec3(2, 6, -4)) << "it went up from its launch point";
    RunSeconds(0.5f);  // mid-cycle
    launcherObject.SetActive(false);
    RunSeconds(1);
    launcherObject.SetActive(true);
    // A new launch starts the effect's clock again; the burst it was in only runs on.
    bool wentUp = false;
    for (int frame = 0; frame < 120; ++frame) {
        const float before = launcher.Time();
        RunFrames(1);
        wentUp |= launcher.Time() < before;
    }
    EXPECT_FALSE(wentUp) << "its routine ended with the cycle it was in";
}

TEST_F(DecorTest, ATapOnSucretteAlwaysPicksAMoodButOnlyWakesHerFromHerDoze) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddInt(SucretteHubController::STATE_INT).AddTrigger(SucretteHubController::TAPPED_TRIGGER);
    auto& base = controller->AddLayer("Base");
    base.AddState("Idle");
    base.AddState(SucretteHubController::SLOW_IDLE_STATE);
    engine::Object& o = Root("Sucrette");
    auto& animator = o.Add<engine::Animator>();
    animator.controller = controller;
    auto& sucrette = o.Add<SucretteHubController>();
    RunFrames(1);
    bool sawOne = false, sawZero = false;
    for (int i = 0; i < 20; ++i) {
        animator.SetInt(SucretteHubController::STATE_INT, 7);
        sucrette.OnTapped();
        const int mood = animator.GetInt(SucretteHubController::STATE_INT);
        EXPECT_TRUE(mood == 0 || mood == 1);
        sawZero |= mood == 0;
        sawOne |= mood == 1;
        EXPECT_FALSE(animator.GetTrigger(SucretteHubController::TAPPED_TRIGGER)) << "awake, she only changes mood";
    }
    EXPECT_TRUE(sawZero && sawOne);
    animator.Play(SucretteHubController::SLOW_IDLE_STATE);
    RunFrames(1);
    sucrette.OnTapped();
    EXPECT_TRUE(animator.GetTrigger(SucretteHubController::TAPPED_TRIGGER));
}

}  // namespace
