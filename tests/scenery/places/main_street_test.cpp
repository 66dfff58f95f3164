// Main Street under a child's finger: the street follows a drag, stops at its ends, springs back
// inside them, and a short still tap on a shop opens its game once.
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "hub/streets/cam_scroll.hpp"
#include "hub/streets/camera_pan.hpp"
#include "hub/streets/hub_controller.hpp"
#include "hub/streets/hub_interactable_building.hpp"
#include "scenery/places/hub_places_fixture.hpp"

using namespace knickets;
using engine::Vec2;

namespace {

/// The biggest change of speed from one frame to the next, in world units per frame; also whether the
/// path ever turned back.
struct Glide {
    // These defaults also stand for a path of fewer than three points, which has no change of
    // speed to measure.
    float biggestJolt = 0;
    bool turnedBack = false;
};
constexpr float STILL = 1e-3f;  // world units a frame that nobody would see
// Compares each step with the one before it, so it needs three positions. For 0, 1, 3, 2 the steps
// are 1, 2 and -1: the biggest jolt is 3, and the change of sign marks a turn back.
Glide Measure(const std::vector<float>& xs) {
    Glide g;
    for (size_t i = 2; i < xs.size(); ++i) {
        const float a = xs[i - 1] - xs[i - 2], b = xs[i] - xs[i - 1];
        g.biggestJolt = std::max(g.biggestJolt, std::abs(b - a));
        // Both steps must be larger than STILL, or the tiny wobble of a camera at rest would count
        // as turning back.
        if (a * b < 0 && std::abs(a) > STILL && std::abs(b) > STILL) g.turnedBack = true;
    }
    return g;
}

class MainStreetTest : public HubPlacesTest {
protected:
    void SetUp() override {
        HubPlacesTest::SetUp();
        Enter(Scenes::MainStreet);
    }
    // Where the camera really is. It trails the position of Scroll(), which is the target a drag
    // moves, so the two differ until the camera has caught up.
    static float CameraX() { return MainCamera().Xform().Position().x; }
    static CamScroll& Scroll() { return *CamScroll::Instance(); }
};

TEST_F(MainStreetTest, TheStreetFollowsTheFingerAndGlidesToRest) {
    const Vec2 shopBefore = OnScreen("Glazelle");
    const Vec2 from{900, 300};
    Down(from);
    Drag(from, from - Vec2{300, 0}, 20);
    RunSeconds(0.5f);  // finger held still: the camera catches up
    const Vec2 shopAfter = OnScreen("Glazelle");
    EXPECT_LT(shopAfter.x, shopBefore.x - 100) << "the shop went the finger's way";
    Up(from - Vec2{300, 0});

    // After the release the camera eases on to the target without jolts or turning back.
    std::vector<float> xs;
    // One sample a frame, because Measure takes neighbouring values to be one frame apart.
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        xs.push_back(CameraX());
    }
    const Glide glide = Measure(xs);
    EXPECT_FALSE(glide.turnedBack);
    EXPECT_LT(glide.biggestJolt, 0.1f) << "no sudden change of speed";
    Shot("main_street_dragged.png");
}

TEST_F(MainStreetTest, TheHardEndHoldsUnderTheFingerAndTheStreetSpringsBackInside) {
    Down({100, 300});
    Drag({100, 300}, {1250, 300}, 12);
    // An exact comparison is meant: the target is held at the limit itself, not eased towards it.
    EXPECT_EQ(Scroll().Xform().Position().x, Scroll().maxX) << "pulled far, the target rests exactly on a hard end";
    for (int sweep = 0; sweep < 3; ++sweep) {  // a long street takes a few sweeps to cross
        Drag({1250, 300}, {30, 300}, 12);
        Up({30, 300});
        // Puts the finger back on the right for the next sweep. After the last round it stays
        // down, and the drag below the loop uses it, so the target is read at its end before any
        // release.
        Down({1250, 300});
    }
    Drag({1250, 300}, {30, 300}, 12);
    EXPECT_EQ(Scroll().Xform().Position().x, Scroll().minX) << "and on the other";
    RunSeconds(1);  // the finger rests there while the camera catches up
    Up({30, 300});
    std::vector<float> xs;
    // Three seconds at 60 frames each, long enough for the spring back to finish before the
    // resting place is checked.
    for (int i = 0; i < 180; ++i) {
        RunFrames(1);
        xs.push_back(CameraX());
    }
    // The soft limits bound where the street may rest, while the hard ones bound how far a finger
    // can pull it. The 0.05 allows for an ease that has not quite arrived.
    EXPECT_GE(CameraX(), Scroll().softMinX - 0.05f);
    EXPECT_LE(CameraX(), Scroll().softMaxX + 0.05f);
    const Glide glide = Measure(xs);
    EXPECT_FALSE(glide.turnedBack) << "it comes back without bouncing";
    EXPECT_LT(glide.biggestJolt, 0.1f) << "the spring back is smooth";
}

TEST_F(MainStreetTest, WhileAPanelLocksTheWorldADragMovesNothing) {
    HubController::Instance()->DisableCameraPanning(true);
    const float before = CameraX();
    Down({900, 300});
    Drag({900, 300}, {300, 300}, 20);
    Up({300, 300});
    RunSeconds(0.5f);
    // Allows only for rounding, so even a slight creep of the camera fails.
    EXPECT_FLOAT_EQ(CameraX(), before);
}

}  // namespace

namespace {}  // namespace

namespace {

TEST_F(MainStreetTest, ATappedPropWigglesAtOnceWithoutARing) {
    engine::Object& prop = *engine::FindObject("Prop0");
    auto* animator = prop.Get<engine::Animator>();
    // Aims 0.35 above the prop's position. OnScreen with a name would aim 1.2 above it, a height
    // that suits shops.
    Tap(OnScreen(prop.transform.Position() + engine::Vec3{0, 0.35f, 0}));
    RunFrames(3);
    EXPECT_NE(animator->CurrentStateName(), "Idle") << "it wiggles";
    EXPECT_EQ(engine::FindObjectOfType<HubTouchIndicator>(), nullptr) << "rings are for shops";
    RunSeconds(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "and settles again";
}

TEST_F(MainStreetTest, APanToAShopThatIsNotHereLocksNothing) {
    CameraPan& pan = *engine::FindObjectOfType<CameraPan>();
    bool ran = false;
    // Main Street has no bowling shop, so the pan finds no goal: it must neither call back nor
    // leave the camera marked as panning.
    pan.PanToGame(
        Scenes::Bowling, [&] { ran = true; }, 30, engine::Ease::OutQuart);
    RunSeconds(1);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(pan.IsPanning());
    // Groverly does stand on this street. Using the same CameraPan shows that the failed pan left
    // nothing behind to block it.
    pan.PanToGame(
        Scenes::Groverly, [&] { ran = true; }, 30, engine::Ease::OutQuart);
    RunSeconds(2);
    EXPECT_TRUE(ran) << "the next pan goes ahead";
}

}  // namespace

namespace {

// Enters no place in SetUp, since its test walks through several streets itself.
class StreetsTest : public HubPlacesTest {};

TEST_F(StreetsTest, EveryShopOfAStreetStandsThereNamedForItsGame) {
    const std::pair<Scenes, std::vector<Scenes>> streets[] = {
        {Scenes::MainStreet,
         {Scenes::CandyShop, Scenes::Glazelle, Scenes::StationeryShop, Scenes::VendingMachine, Scenes::Homewares,
          Scenes::Groverly}},
        {Scenes::FoodStreet,
         {Scenes::Cookaroo, Scenes::CakeDrop, Scenes::Batterly, Scenes::Dorezur, Scenes::TrolleyStack}},
    };
    for (const auto& [street, shops] : streets) {
        Enter(street);
        // Fetched after each Enter, because every street brings its own controller; the check on
        // `game` proves it is the new one.
        HubController& hub = *HubController::Instance();
        EXPECT_EQ(hub.game, street);
        for (Scenes shop : shops) {
            HubInteractableBuilding* building = hub.GetShopForGame(shop);
            // Stops the test here, as the next line reads through the pointer.
            ASSERT_NE(building, nullptr) << EnumText(shop);
            EXPECT_EQ(building->Host().name, EnumText(shop)) << "taps find a shop by its game's name";
        }
        Shot(EnumText(street) + ".png");
    }
}

}  // namespace

namespace {

TEST_F(MainStreetTest, ATapUnderAButtonOrAHeldFingerMovesNoCameraToTheShop) {
    // One way of touching the shop. `goes` is the expected outcome for both the ring and the
    // camera, which must agree.
    struct Case {
        const char* what;
        bool underAButton;
        float holdSeconds;
        bool goes;
    };
    const Case cases[] = {
        {"a tap", false, 0, true},
        {"a tap on a button over the shop", true, 0, false},
        {"a finger held still for half a second", false, 0.5f, false},
    };
    // The shop's game, as far as the street can tell.
    const std::string game = SceneName(Scenes::Glazelle);
    // A tap that goes through needs a scene to open, so an empty one is registered under the
    // game's name unless there is one already.
    if (!engine::SceneManager::Exists(game)) engine::SceneManager::Register(game, [](engine::Scene&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh street, so no ring or camera move is left over from the last one.
        // The framework's own SetUp and TearDown still pair up around the loop.
        TearDown();
        SetUp();
        const Vec2 shop = OnScreen("Glazelle");
        if (c.underAButton) {
            engine::Object& canvas = Root("Canvas");
            canvas.Add<engine::Canvas>();
            canvas.Add<engine::RectTransform>();
            engine::Object& button = canvas.AddChild("Button");
            auto& rect = button.Add<engine::RectTransform>();
            // Anchoring to the bottom left corner makes the position count from there, as the
            // pixels from OnScreen do, so the button lies over the shop.
            rect.anchorMin = rect.anchorMax = {0, 0};
            rect.anchoredPosition = shop;
            rect.sizeDelta = {200, 200};
            button.Add<engine::UiImage>();
            RunFrames(1);
        }
        const float shopX = engine::FindObject("Glazelle")->transform.Position().x;
        Down(shop);
        // Half a second runs 31 frames. Zero has to be skipped, since RunSeconds(0) would still
        // hold the finger for one more frame.
        if (c.holdSeconds > 0) RunSeconds(c.holdSeconds);
        Up(shop);
        RunFrames(2);
        EXPECT_EQ(engine::FindObjectOfType<HubTouchIndicator>() != nullptr, c.goes) << "the ring";
        RunSeconds(2);
        // Going to the shop means standing level with it in x. The cases that must not go rely on
        // the camera starting further than 0.05 from there.
        EXPECT_EQ(std::abs(CameraX() - shopX) < 0.05f, c.goes) << "the camera went to the shop";
    }
}

}  // namespace
