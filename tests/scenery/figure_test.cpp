#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/tween.hpp"
#include "engine/core/assets.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/figure_blink.hpp"
#include "scenery_fixture.hpp"

using namespace engine;
using namespace knickets;

namespace {

constexpr const char* RIGGED = "2-001";
constexpr const char* PLAIN = "1-001";  // a figure with a single picture only

/// The world point of a picture's pixel (counted from its top left), through where its sprite is drawn.
Vec3 PixelInWorld(const SpriteRenderer& r, Vec2 px) {
    Vec3 c[4];  // bottom left, top left, top right, bottom right
    r.WorldCorners(c);
    const Vec2 uv = px / r.sprite->size;
    const Vec3 top = glm::mix(c[1], c[2], uv.x), bottom = glm::mix(c[0], c[3], uv.x);
    return glm::mix(top, bottom, uv.y);
}

Vec2 Point(const nlohmann::json& json, const char* key) {
    return {json.at(key).at(0).get<float>(), json.at(key).at(1).get<float>()};
}

/// The top left of the box a rig picture was cut at, on the rig's frame.
Vec2 CutAt(const nlohmann::json& json, const char* box) {
    return json.contains(box) ? Point(json, box) : Vec2{0};
}

const SpriteRenderer& Part(Object& figure, const char* path) {
    Object* o = figure.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->Get<SpriteRenderer>();
}

/// Parts stand a little in front of or behind one another, so only the picture plane is compared.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_LT(glm::length(Vec2{a} - Vec2{b}), 0.01f)
        << what << ": " << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

Object& Screen() {
    Object& canvas = SceneManager::Active().CreateRoot("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>();
    return canvas;
}

}  // namespace

using FigureRig = SceneryTest;

TEST_F(FigureRig, PartsSitWhereTheRigSaysOnTheBody) {
    const auto json = nlohmann::json::parse(*Assets::Text(std::string("Knickets/Rig/") + RIGGED + "/rig.json"));
    Object& street = Root("Street");
    Object& figure = kit::Figure(street, RIGGED, {2, 0, 1}, 1.5f);
    const SpriteRenderer& body = Part(figure, "Rig/Art/Body");

    // Body and faces are cut from one frame: the face point on either face is the one on the body.
    const Vec2 bodyAt = CutAt(json, "bodyBox"), faceAt = CutAt(json, "faceBox");
    const Vec2 face = Point(json, "face");
    ExpectNear(PixelInWorld(Part(figure, "Rig/Art/Face"), face - faceAt), PixelInWorld(body, face - bodyAt), "face");
    ExpectNear(PixelInWorld(Part(figure, "Rig/Art/Blink"), face - faceAt), PixelInWorld(body, face - bodyAt), "blink");

    // Each arm hangs from its shoulder by its pivot; each foot from its hip.
    struct Limb {
        const char* joint;
        const char* picture;
        const char* point;
        const char* pivot;
    };
    for (const Limb& limb : {Limb{"Rig/Art/ArmL", "Rig/Art/ArmL/Swing/Picture", "leftShoulder", "armPivot"},
                             Limb{"Rig/Art/ArmR", "Rig/Art/ArmR/Swing/Picture", "rightShoulder", "armPivot"},
                             Limb{"Rig/Art/FootL", "Rig/Art/FootL/Step/Picture", "leftHip", "footPivot"},
                             Limb{"Rig/Art/FootR", "Rig/Art/FootR/Step/Picture", "rightHip", "footPivot"}}) {
        SCOPED_TRACE(limb.joint);
        const Vec3 joint = figure.Find(limb.joint)->transform.Position();
        ExpectNear(joint, PixelInWorld(body, Point(json, limb.point) - bodyAt), "joint on the body");
        const SpriteRenderer& picture = Part(figure, limb.picture);
        ExpectNear(PixelInWorld(picture, Point(json, limb.pivot)), joint, "picture's pivot on the joint");
    }

    // Arms reach outwards, away from the body (screen right is -x in the street).
    auto reach = [&](const char* arm) {
        return figure.Find(std::string(arm) + "/Swing/Picture")->transform.Position().x -
               figure.Find(arm)->transform.Position().x;
    };
    EXPECT_GT(reach("Rig/Art/ArmL"), 0.05f);
    EXPECT_LT(reach("Rig/Art/ArmR"), -0.05f);
    // The figure stands on its feet, about as tall as asked.
    Vec3 min, max;
    ASSERT_TRUE(Part(figure, "Rig/Art/FootR/Step/Picture").WorldBox(min, max));
    EXPECT_NEAR(min.y, 0, 0.01f);
    ASSERT_TRUE(body.WorldBox(min, max));
    EXPECT_LT(max.y, 1.5f * 1.3f);
    EXPECT_GT(max.y, 1.5f * 0.8f);
}

TEST_F(FigureRig, ReducedCutsAreHalvedAsOftenAsTheirWholeFrame) {
    // Cut smaller than the side asked for, a part must still be halved as the whole frame is, or it would
    // show sharper than the rest and its texels would fall elsewhere.
    Object& street = Root("Street");
    Object& whole = kit::Figure(street, RIGGED, {0, 0, 0}, 1.5f);
    Object& reduced = kit::Figure(street, RIGGED, {1, 0, 0}, 1.5f, 256);
    for (const char* part : {"Rig/Art/Body", "Rig/Art/Face", "Rig/Art/Blink"}) {
        SCOPED_TRACE(part);
        const SpriteRenderer &a = Part(whole, part), &b = Part(reduced, part);
        EXPECT_EQ(a.sprite->size, b.sprite->size);
        EXPECT_EQ(b.sprite->texture->Width() * 2, a.sprite->texture->Width());
        EXPECT_EQ(b.sprite->texture->Height() * 2, a.sprite->texture->Height());
        Vec3 minA, maxA, minB, maxB;
        ASSERT_TRUE(a.WorldBox(minA, maxA));
        ASSERT_TRUE(b.WorldBox(minB, maxB));
        ExpectNear(minA + Vec3{1, 0, 0}, minB, "lower corner");
        ExpectNear(maxA + Vec3{1, 0, 0}, maxB, "upper corner");
    }
}

TEST_F(FigureRig, TriggersPlayTheirStateAndComeBackToIdle) {
    struct Case {
        const char* id;
        const char* trigger;
        float seconds;  // the motion's length, roughly
        bool panel = false;
    };
    for (const Case& c :
         {Case{RIGGED, kit::CELEBRATE, 1.2f}, Case{RIGGED, kit::CELEBRATE_SHORT, 0.6f}, Case{RIGGED, kit::SULK, 1.8f},
          Case{PLAIN, kit::CELEBRATE, 1.2f}, Case{PLAIN, kit::SULK, 1.8f}, Case{RIGGED, kit::CELEBRATE, 1.2f, true},
          Case{PLAIN, kit::CELEBRATE_SHORT, 0.6f, true}}) {
        SCOPED_TRACE(std::string(c.id) + " " + c.trigger + (c.panel ? " on a panel" : ""));
        Object& figure =
            c.panel ? kit::PanelFigure(Screen(), c.id, {0, -100}, 300) : kit::Figure(Root("Street"), c.id, {0, 0, 0});
        auto& animator = *kit::FigureAnimator(figure);
        RunFrames(3);
        EXPECT_EQ(animator.CurrentStateName(), "Idle");

        animator.SetTrigger(c.trigger);
        const Object& rig = *animator.Host().Find("Rig");
        float highest = 0, least = 1, most = 1;
        for (int i = 0; i < static_cast<int>(c.seconds * 30); ++i) {
            RunFrames(1);
            EXPECT_EQ(animator.CurrentStateName(), c.trigger);
            highest = std::max(highest, rig.transform.LocalPosition().y);
            least = std::min(least, rig.transform.LocalScale().y);
            most = std::max(most, rig.transform.LocalScale().y);
        }
        // Cheers leave the ground; every motion squashes, rigged or not.
        if (c.trigger != std::string(kit::SULK)) {
            EXPECT_GT(highest, 0.1f);
        }
        EXPECT_LT(least, 0.93f);
        RunSeconds(c.seconds);
        EXPECT_EQ(animator.CurrentStateName(), "Idle");
        EXPECT_FALSE(animator.GetTrigger(c.trigger));
        Destroy(figure.Root());
    }
}

TEST_F(FigureRig, WalksToItsSpotHoppingAndThenBreathes) {
    Object& figure = kit::Figure(Root("Street"), RIGGED, {3, 0, 0.5f});
    auto& animator = *kit::FigureAnimator(figure);
    kit::WalkTo(figure, -1, 2);  // two seconds to the screen's right
    RunSeconds(0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    EXPECT_LT(figure.transform.LocalPosition().x, 3);
    EXPECT_GT(figure.Find("Rig/Art")->transform.LocalScale().x, 0);  // facing the way it goes

    // A cheer on the way is fitted in, and the walk goes on after it.
    animator.SetTrigger(kit::CELEBRATE_SHORT);
    RunSeconds(0.3f);
    EXPECT_EQ(animator.CurrentStateName(), kit::CELEBRATE_SHORT);
    RunSeconds(0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");

    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(figure.transform.LocalPosition().x, -1);
    EXPECT_FLOAT_EQ(figure.transform.LocalPosition().z, 0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    kit::WalkTo(figure, 2, 2);
    RunSeconds(0.2f);
    EXPECT_LT(figure.Find("Rig/Art")->transform.LocalScale().x, 0);  // turned round

    // Sent somewhere else on the way, it hops on to the new spot and only stops there.
    kit::WalkTo(figure, 1.5f, 2);  // about a second from where it is
    RunSeconds(0.8f);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(figure.transform.LocalPosition().x, 1.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(FigureRig, BlinksNowAndThenAndNeverShowsTwoFaces) {
    Object& figure = kit::Figure(Root("Street"), RIGGED, {0, 0, 0});
    const Object& face = *figure.Find("Rig/Art/Face");
    const Object& blink = *figure.Find("Rig/Art/Blink");
    int shutFrames = 0, blinks = 0;
    bool wasShut = false;
    for (int i = 0; i < 60 * 12; ++i) {
        RunFrames(1);
        EXPECT_NE(face.ActiveSelf(), blink.ActiveSelf());
        if (blink.ActiveSelf()) ++shutFrames;
        if (blink.ActiveSelf() && !wasShut) ++blinks;
        wasShut = blink.ActiveSelf();
    }
    EXPECT_GE(blinks, 12 / 6);
    EXPECT_LE(blinks, 12 / 2 + 1);
    EXPECT_LT(shutFrames, blinks * 10);  // quick blinks, not naps
}

TEST_F(FigureRig, ACheerBringsConfettiAndSparklesThatGoAgain) {
    Object& street = Root("Street");
    Object& figure = kit::Figure(street, RIGGED, {1, 0, 0});
    Object& panelFigure = kit::PanelFigure(Screen(), PLAIN, {0, -100}, 300);
    kit::Cheer(figure);
    kit::Cheer(panelFigure, false);
    RunFrames(2);
    EXPECT_EQ(kit::FigureAnimator(figure)->CurrentStateName(), kit::CELEBRATE);
    EXPECT_EQ(kit::FigureAnimator(panelFigure)->CurrentStateName(), kit::CELEBRATE_SHORT);
    EXPECT_NE(street.Find("Confetti"), nullptr);
    EXPECT_NE(street.Find("Sparkles"), nullptr);
    EXPECT_NE(panelFigure.Parent()->Find("Sparkles"), nullptr);
    EXPECT_EQ(panelFigure.Parent()->Find("Confetti"), nullptr);  // a short cheer has no confetti

    kit::Sulk(figure);
    RunFrames(2);
    EXPECT_EQ(kit::FigureAnimator(figure)->CurrentStateName(), kit::SULK);
    RunSeconds(4);
    EXPECT_EQ(street.ChildCount(), 1);  // only the figure is left
    EXPECT_EQ(panelFigure.Parent()->ChildCount(), 1);
    EXPECT_EQ(kit::FigureAnimator(figure)->CurrentStateName(), kit::IDLE);
}

TEST_F(FigureRig, AShadowLiesUnderItsFigureWhereverTheFigureStands) {
    // The speech bubble's figures stand on a stage far below the town; a shadow placed from the figure's
    // local height would lie across the middle of the street instead.
    Object& stage = SceneManager::Active().CreateRoot("Stage");
    stage.transform.SetPosition({0, -500, 0});
    Object& figure = kit::Figure(stage, RIGGED, {2, 1, 0}, 1.5f);
    const auto* shadow = figure.Find("Shadow")->Get<BlobShadow>();
    EXPECT_NEAR(shadow->SortPoint().y, -499, 0.01f);
}

TEST_F(FigureRig, AFigureForAKeptPanelHoldsItsPicturesOnlyWhileItShows) {
    auto holdsRig = [] {
        const std::vector<std::string> held = Sprites::HeldPictures();
        return std::find(held.begin(), held.end(), std::string("Knickets/Rig/") + RIGGED + "/body.png") != held.end();
    };
    Object& panel = Screen().AddChild("Panel");
    panel.Add<RectTransform>();
    panel.SetActive(false);
    Object& figure = kit::PanelFigureOnShow(panel, RIGGED, {0, -100}, 300);
    RunFrames(1);
    EXPECT_FALSE(holdsRig()) << "built before it ever shows";

    panel.SetActive(true);
    RunFrames(1);
    ASSERT_TRUE(holdsRig());
    ASSERT_NE(figure.Find("Stage/Rig/Art/Body"), nullptr);
    EXPECT_EQ(kit::FigureAnimator(figure)->CurrentStateName(), kit::IDLE);

    panel.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(holdsRig()) << "kept while hidden";
    panel.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(holdsRig());
    EXPECT_EQ(figure.ChildCount(), 1) << "one rig, not one per showing";
}
