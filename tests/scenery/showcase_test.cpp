// Writes kit_showcase.png: a street with figures idling, walking and cheering, confetti and sparkles,
// rays behind a prize and coins on their way to a counter, for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/coin_counter.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/figure_blink.hpp"
#include "scenery/kit/flying_coins.hpp"
#include "scenery/kit/set_pieces.hpp"

using namespace engine;
using namespace knickets;

namespace {
// Builds scenes from the kit and writes each as a PNG for a person to look at. Both tests follow
// one path: reopen the display at the picture's size, place a camera and a set, start motions, run
// frames so that the motions advance, then draw and save. How many frames run before the drawing
// decides what the picture catches, so those numbers belong to the composition. The first test
// also puts a canvas over the set; the second freezes figures at chosen moments.
constexpr float SET_WIDTH = 24;

// The camera stands at positive z looking towards 0, so a smaller z is further away: hills at -5,
// clouds at -3 and -4, trees at -0.4 just behind the shop fronts at 0. Figures are placed at a z
// above 1.6, in front of the shops.
void Street(Object& set) {
    kit::Hills(set, SET_WIDTH, -5);
    kit::Cloud(set, {6, 5.6f, -3}, 1.6f);
    kit::Cloud(set, {-1, 6.4f, -4}, 1.2f);
    kit::Cloud(set, {-7, 5.2f, -3}, 1.8f);
    kit::Street(set, SET_WIDTH);
    kit::Tree(set, {6.6f, 0, -0.4f}, 2.6f);
    kit::Tree(set, {-6.6f, 0, -0.4f}, 2.6f);
    kit::ShopFront(set, {"Bakery", "Cake Drop", kit::Tone::Pink, 3.6f, {}, "Knickets/Discovered/1-003.png"},
                   {3.4f, 0, 0});
    kit::ShopFront(set, {"Sweets", "Candy Shop", kit::Tone::Lemon, 3.6f, {}, "Knickets/Discovered/3-009.png"},
                   {-3.4f, 0, 0});
}
}  // namespace

class Showcase : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Animators::Install();
        Tweens::Install();
        LayoutRebuilder::Install();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::RunFrame(false);
    }
};

TEST_F(Showcase, WritesALookingPicture) {
    // Closing first lets the display open again at the size this picture needs.
    Display::Close();
    ASSERT_TRUE(Display::Open({1280, 720, false, "Knickets kit"}));

    Object& cameraObject = Root("Camera");
    auto& camera = cameraObject.Add<Camera>();
    camera.backgroundColor = kit::SkyBlue();
    camera.fieldOfView = 32;
    cameraObject.transform.SetPosition({0, 2.6f, 15});
    cameraObject.transform.LookAt({0, 2.2f, 0});
    Object& sun = Root("Sun");
    sun.Add<Light>();
    sun.transform.SetEuler({45, 160, 0});

    Object& set = Root("Set");
    Street(set);
    kit::Figure(set, "1-023", {5.2f, 0, 1.8f});
    kit::Figure(set, "3-001", {2.2f, 0, 2.1f});
    kit::Figure(set, "1-001", {-5.4f, 0, 1.7f});  // no rig: a single picture that breathes
    Object& walker = kit::Figure(set, "2-072", {-1.2f, 0, 2.4f});
    kit::WalkTo(walker, -3.5f);
    Object& cheer = kit::Figure(set, "2-001", {0.3f, 0, 2.2f}, 1.5f);
    // The depths matter here: rays at z 2.0 lie behind the cheering figure at 2.2, and sparkles at
    // 2.3 lie in front of it.
    kit::RayBurst(set, {0.3f, 1.1f, 2.0f}, 1.5f);
    kit::Sparkles(set, {0.3f, 1.2f, 2.3f}, 1.1f, 0);

    Object& canvas = Root("Canvas");
    // The reference resolution equals the display size, so canvas units and picture pixels match
    // one to one.
    canvas.Add<Canvas>().referenceResolution = {1280, 720};
    canvas.Add<RectTransform>();
    kit::CoinCounter& coins = kit::Counter(canvas, {480, 300}, "Interface/coin.png", 120);
    Object& prize = canvas.AddChild("Prize");
    auto& prizeRect = prize.Add<RectTransform>();
    prizeRect.anchoredPosition = {-470, 230};
    prizeRect.sizeDelta = {150, 150};
    kit::RayBurst(prize, {0, 0, 0}, 130, kit::Tone::Lemon);
    Object& gift = prize.AddChild("Gift");
    gift.Add<RectTransform>().sizeDelta = {130, 130};
    gift.Add<UiImage>().sprite = Sprites::Get("Interface/gift.png");
    kit::PopIn(prize);
    Object& panelFigure = kit::PanelFigure(canvas, "3-005", {-500, -340}, 220);

    // The prize pops in during these 20 frames, before coins leave it. The coins start from {-470,
    // 230}, the prize's own position, so moving one means moving the other.
    Frames(20);
    kit::FlyingCoins(canvas, {-470, 230}, coins, 24);
    kit::Cheer(cheer);
    kit::Cheer(panelFigure, false);
    // Long enough for the coins and cheers to be under way, short enough that the counter has not
    // caught up. A longer run can break the expectation on Shown below.
    Frames(26);

    const Image frame = Draw();
    ASSERT_TRUE(frame.SavePng("kit_showcase.png"));
    std::printf("showcase: %d draws, %d triangles\n", Renderer::LastFrame().drawCalls, Renderer::LastFrame().triangles);
    EXPECT_LT(coins.Shown(), coins.Value());  // still counting when the picture was taken
    Display::Close();
}

TEST_F(Showcase, WritesThePoses) {
    // One figure per motion, caught mid-way: breathing, blinking, stepping, sulking, cheering.
    Display::Close();
    ASSERT_TRUE(Display::Open({1280, 400, false, "Knickets poses"}));
    Object& cameraObject = Root("Camera");
    auto& camera = cameraObject.Add<Camera>();
    camera.backgroundColor = kit::Colours(kit::Tone::Sky).tint;
    camera.fieldOfView = 32;
    cameraObject.transform.SetPosition({0, 1.1f, 6.5f});
    cameraObject.transform.LookAt({0, 1.1f, 0});
    Object& set = Root("Set");
    struct Pose {
        const char* state;
        float at;  // normalized time
    };
    // The order matters: the second entry is the blinking figure, picked out by its address in the
    // loop and by Child(1) afterwards.
    const Pose poses[] = {{"Idle", 0.5f}, {"Idle", 0}, {"Walk", 0.25f}, {"Sulk", 0.5f}, {"Celebrate", 0.4f}};
    // Steps of 1.8 from 3.6 give 3.6, 1.8, 0, -1.8 and -3.6, so five figures stand centred before
    // the camera.
    float x = 3.6f;
    for (const Pose& pose : poses) {
        Object& figure = kit::Figure(set, "3-001", {x, 0, 0}, 1.6f);
        kit::FigureAnimator(figure)->Play(pose.state, 0, pose.at);
        // With speed 0 the animator holds the moment that Play jumped to, however many frames run.
        kit::FigureAnimator(figure)->speed = 0;
        // With its Blinker off, nothing swaps this figure's eyes back after they are set by hand
        // below.
        if (&pose == &poses[1]) figure.Get<kit::Blinker>()->SetEnabled(false);
        x -= 1.8f;
    }
    // The frames let the frozen poses reach the figures before the parts are switched and the
    // picture is drawn.
    Frames(2);
    set.Child(1).Find("Rig/Art/Blink")->SetActive(true);
    set.Child(1).Find("Rig/Art/Face")->SetActive(false);
    const Image frame = Draw();
    ASSERT_TRUE(frame.SavePng("kit_poses.png"));
    Display::Close();
}
