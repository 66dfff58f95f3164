// Particle effects: bursts and rates, lifetimes, stopping, children, and drawing in the world and
// inside an interface canvas.
#include "engine/render/particle_system.hpp"

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "ui_fixture.hpp"

using namespace engine;
using namespace palette;

using Particles = RenderTest;

TEST_F(Particles, BurstsAndRateEmitOnScheduleAndDieAfterTheirLifetime) {
    auto& fx = Root("Fx").Add<ParticleSystem>();
    fx.loop = false;
    // The schedule in numbers: 30 a second gives 3 particles by 0.1 s, which with the opening
    // burst of 10 makes 13.
    fx.duration = 1;
    fx.rateOverTime = 30;
    fx.bursts = {{0, 10}, {0.5f, 5}};
    fx.startLifetime = 0.15f;
    fx.Play();
    fx.Simulate(0.1f);
    EXPECT_EQ(fx.ParticleCount(), 13) << "the opening burst and 0.1 s at 30 a second";
    fx.Simulate(0.2f);  // the first ones are 0.2 s old: gone
    // The 0.2 s step emits 0.2 * 30 = 6. The step is longer than the 0.15 s lifetime, yet all six
    // are expected to be there still: a particle does not age out in the step that emits it.
    EXPECT_EQ(fx.ParticleCount(), 6);
    fx.Simulate(0.25f);
    // A quarter second of rate is 7.5 particles, so the bound takes the whole 7 and leaves room
    // for a carried fraction.
    EXPECT_GE(fx.ParticleCount(), 5 + 7) << "the second burst, plus the last quarter second of rate";
    // Two more seconds, well past both the one-second duration and the last lifetime.
    for (int i = 0; i < 40; ++i) fx.Simulate(0.05f);
    EXPECT_EQ(fx.ParticleCount(), 0);
    EXPECT_FALSE(fx.IsAlive());
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(Particles, LoopingRestartsBurstsEachCycle) {
    auto& fx = Root("Fx").Add<ParticleSystem>();
    fx.duration = 0.5f;
    fx.rateOverTime = 0;
    fx.bursts = {{0.1f, 4}};
    // Far longer than the 1.5 s simulated, so none die and the count is the sum of the bursts: 3 *
    // 4 = 12.
    fx.startLifetime = 10;
    fx.Play();
    for (int i = 0; i < 30; ++i) fx.Simulate(0.05f);  // 1.5 s: three cycles
    EXPECT_EQ(fx.ParticleCount(), 12);
}

TEST_F(Particles, StopLetsParticlesFinishUnlessCleared) {
    auto& fx = Root("Fx").Add<ParticleSystem>();
    fx.startLifetime = 1;
    fx.Play();
    fx.Simulate(0.5f);
    ASSERT_GT(fx.ParticleCount(), 0);
    fx.Stop();
    const int left = fx.ParticleCount();
    // The oldest is now 0.6 s old, within its one-second lifetime, so a changed count could only
    // come from new emission.
    fx.Simulate(0.1f);
    EXPECT_EQ(fx.ParticleCount(), left) << "no new ones";
    EXPECT_TRUE(fx.IsAlive());
    fx.Stop(true, true);
    EXPECT_EQ(fx.ParticleCount(), 0);
    EXPECT_FALSE(fx.IsAlive());
}

TEST_F(Particles, IsAliveWithChildrenCountsAChildStillShowing) {
    Object& root = Root("Fx");
    auto& parent = root.Add<ParticleSystem>();
    parent.playOnAwake = false;
    auto& child = root.AddChild("Trail").Add<ParticleSystem>();
    child.playOnAwake = false;
    // Emitted by hand without Play, so the particles alone keep the child alive.
    child.Emit(3);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true));
    parent.Play();  // reaches the child too
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop(true, true);
    EXPECT_FALSE(parent.IsAlive(true));
}

TEST_F(Particles, GravityPullsThemDownAndTheFrameMovesThem) {
    auto& fx = Root("Fx").Add<ParticleSystem>();
    fx.playOnAwake = false;
    fx.shape = ParticleSystem::Shape::Point;
    fx.startSpeed = 0;
    fx.gravityModifier = 1;
    fx.startLifetime = 5;
    fx.simulationSpace = ParticleSystem::Space::World;
    fx.startColor = kInk;
    fx.startSize = 1;
    fx.Emit(1);
    Object& eye = Root("Camera");
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.backgroundColor = kPaper;
    eye.transform.SetPosition({0, 0, -10});
    // Half of 9.81 * 0.5 * 0.5 is about 1.2 units. At roughly 18 pixels a unit that is 22 pixels
    // below the middle, where the next check looks.
    RunFrames(30);  // half a second: about 1.2 units down
    const Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, kWidth / 2, kHeight / 2 - 22), kInk, 0.15f))
        << Pixel(frame, kWidth / 2, kHeight / 2 - 22);
    EXPECT_TRUE(Near(Pixel(frame, kWidth / 2, kHeight / 2 + 10), kPaper));
}

TEST_F(Particles, DrawInsideACanvasInInterfaceUnitsAndFadeWithItsGroup) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    Object& holder = Element(canvas, "Sparkles", {100, 50, 10, 10});
    holder.Add<CanvasGroup>().alpha = 1;
    auto& fx = holder.Add<ParticleSystem>();
    fx.playOnAwake = false;
    fx.shape = ParticleSystem::Shape::Point;
    fx.startSpeed = 0;
    fx.startSize = 40;  // interface units
    fx.startColor = kPink;
    fx.sprite = nullptr;
    fx.Emit(1);
    Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 100, 50), kPink, 0.1f)) << Pixel(frame, 100, 50);
    // A 40-unit particle centred on x = 100 ends at 120, so 140 is clear of it.
    EXPECT_TRUE(Near(Pixel(frame, 140, 50), kPaper));
    // Nothing is emitted again: the group's alpha has to act on the particle already showing.
    holder.Get<CanvasGroup>()->alpha = 0;
    frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 100, 50), kPaper));
}
