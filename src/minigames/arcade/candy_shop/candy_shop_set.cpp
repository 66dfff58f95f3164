/*
 * Builds the fixed scenery out of simple meshes and cutouts, and separately the round's overlay on
 * a canvas. The overlay builder creates the CandyShopUI component and hands it references to the
 * images and animators it has just made, so that the component can later swap the sweet and fire
 * the triggers. All four popping pieces go through Pops and share one animator controller. They
 * start at scale zero and stay unseen until OPEN_TRIGGER arrives.
 */
#include "minigames/arcade/candy_shop/candy_shop_set.hpp"

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "minigames/arcade/candy_shop/candy_pictures.hpp"
#include "minigames/arcade/candy_shop/candy_shop_ui.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/motion.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/kit/widgets/element.hpp"

namespace knickets::candy_shop {

using namespace engine;
using kit::Tone;

namespace {
using kit::Block;
// The stripes, awning, shelves and sign take their depth from this value, but the counter and the
// keepers have depths of their own and do not follow when it changes.
constexpr float WALL_Z = -1.6f;
constexpr float WALL_WIDTH = 16;
constexpr float STRIPE_STEP = 0.9f;
constexpr float SHELF_X = 4.1f;  // beyond the falling field on both sides
constexpr float POP_SECONDS = 0.35f;
constexpr float CLOSE_SECONDS = 0.22f;

void Wall(Object& set) {
    Block(set, "Wall", Mesh::Box({WALL_WIDTH, 9, 0.2f}), kit::Colours(Tone::Pink).tint, {0, 0.5f, WALL_Z});
    // Only even steps get a stripe, so stripes 0.45 wide repeat every 1.8 units. The offset of
    // 0.12 is half the wall's depth (0.1) plus half the stripe's (0.02), which lays a centred box
    // right on the front face.
    int i = 0;
    for (float x = -WALL_WIDTH / 2; x <= WALL_WIDTH / 2; x += STRIPE_STEP, ++i)
        if (i % 2 == 0)
            Block(set, "Stripe", Mesh::Box({STRIPE_STEP * 0.5f, 9, 0.04f}), kit::Paper(), {x, 0.5f, WALL_Z + 0.12f});
}

void Awning(Object& set) {
    Block(set, "AwningRail", Mesh::RoundedBox({WALL_WIDTH, 0.3f, 0.5f}, 0.12f, 4), kit::Colours(Tone::Pink).shade,
          {0, 3.05f, WALL_Z + 0.5f});
    int i = 0;
    for (float x = -WALL_WIDTH / 2; x <= WALL_WIDTH / 2; x += 0.8f, ++i) {
        // The counter i only alternates the colours: even scallops are pink, odd ones paper.
        const Color colour = i % 2 ? kit::Paper() : kit::Colours(Tone::Pink).main;
        Object& scallop = Block(set, "Scallop", Mesh::Sphere(0.42f, 18), colour, {x, 2.85f, WALL_Z + 0.55f});
        // Squashes the ball to 0.7 of its height and 0.4 of its depth, so it reads as a flat flap
        // of cloth.
        scallop.transform.SetLocalScale({1, 0.7f, 0.4f});
    }
}

void Shelf(Object& set, float x, float y, const std::vector<const char*>& goods) {
    Block(set, "Shelf", Mesh::RoundedBox({2.2f, 0.14f, 0.6f}, 0.05f, 3), kit::Colours(Tone::Peach).main,
          {x, y, WALL_Z + 0.4f});
    // Three goods land at x - 0.7, x and x + 0.7, centred on the shelf. A fourth would sit at x +
    // 1.4, beyond the shelf's half width of 1.1.
    float gx = x - 0.7f;
    for (const char* good : goods) {
        kit::Cutout(set, "Jar", good, {gx, y + 0.34f, WALL_Z + 0.45f}, 0.55f);
        gx += 0.7f;
    }
}

void Counter(Object& set) {
    // The body's upper edge is at -2.75 + 0.65 = -2.10, while the top slab spans -2.13 to -1.97.
    // That small overlap leaves no gap between them, and the keepers' y of -1.98 is matched to the
    // slab's surface, so change these heights together.
    Block(set, "Counter", Mesh::RoundedBox({WALL_WIDTH, 1.3f, 1.4f}, 0.16f, 4), kit::Colours(Tone::Mint).main,
          {0, -2.75f, -0.9f});
    Block(set, "CounterTop", Mesh::RoundedBox({WALL_WIDTH, 0.16f, 1.6f}, 0.07f, 3), kit::Colours(Tone::Mint).shade,
          {0, -2.05f, -0.85f});
}

void Keepers(Object& set) {
    // The camera looks along -z, so +x is the left of the screen.
    Object& left = kit::Figure(set, "2-073", {SHELF_X, -1.98f, -0.4f}, 1.5f);
    left.name = "Shopkeeper";
    Object& right = kit::Figure(set, "3-010", {-SHELF_X, -1.98f, -0.4f}, 1.3f);
    right.name = "ShopAssistant";
}

/// Pops in on "OpenMe" and away on "CloseMe"; starts hidden.
std::shared_ptr<const AnimatorController> PopController() {
    // Built on the first call and then shared by every animator that Pops sets up, so a change to
    // a clip or state here affects all four pieces.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto open = std::make_shared<AnimationClip>("Open", POP_SECONDS, false);
        // Overshoots to 1.15 at about 0.245 s and settles at 1 when the clip ends at 0.35 s.
        open->Scale("", {{0, Vec3{0}}, {POP_SECONDS * 0.7f, Vec3{1.15f}}, {POP_SECONDS, Vec3{1}}});
        auto shown = std::make_shared<AnimationClip>("Shown", 1, true);
        // A gentle pulse that begins and ends at 1, so it loops without a jump and picks up where
        // the Open clip stopped.
        shown->Scale("", {{0, Vec3{1}}, {0.5f, Vec3{1.04f}}, {1, Vec3{1}}});
        auto close = std::make_shared<AnimationClip>("Close", CLOSE_SECONDS, false);
        close->Scale("", {{0, Vec3{1}}, {CLOSE_SECONDS, Vec3{0}}});
        auto hidden = std::make_shared<AnimationClip>("Hidden", 1, true);
        hidden->Scale("", {{0, Vec3{0}}});
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger(OPEN_TRIGGER).AddTrigger(CLOSE_TRIGGER);
        auto& base = c->AddLayer("Base");
        // Only Hidden answers OPEN_TRIGGER and only Shown answers CLOSE_TRIGGER. Open and Close
        // move on by themselves once their clip has played through.
        base.AddState("Hidden", hidden).AddTransition("Open").When(OPEN_TRIGGER);
        base.AddState("Open", open).AddTransition("Shown").ExitTime(1);
        base.AddState("Shown", shown).AddTransition("Close").When(CLOSE_TRIGGER);
        base.AddState("Close", close).AddTransition("Hidden").ExitTime(1);
        return c;
    }();
    return controller;
}

// The clips take over the object's scale, so a piece passed in here must get its size from its
// rect. The scale is zeroed at once so that the piece does not depend on the animator to be hidden
// at first.
Animator& Pops(Object& o) {
    o.transform.SetLocalScale(Vec3{0});
    auto& animator = o.Add<Animator>();
    animator.controller = PopController();
    return animator;
}

RectTransform& Anchored(RectTransform& rect, Vec2 anchor, Vec2 at) {
    // Equal anchors pin the rect to one point of its parent, so it keeps its own size when the
    // parent is resized, and the position is an offset from that point.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = at;
    return rect;
}

// The image has no sprite yet; CandyShopUI::ChangeCandyRequest supplies it. It keeps the picture's
// proportions and lets touches pass through.
UiImage& CandyImage(Object& parent, const char* name, Vec2 size) {
    RectTransform& rect = kit::Element(parent, name, size);
    auto& image = rect.Host().Add<UiImage>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

}  // namespace

void BuildShopSet(Object& set) {
    Wall(set);
    Awning(set);
    Shelf(set, SHELF_X, 1.4f, {"Goods/honey-jar.png", "Goods/minty-sweet.png", "Goods/dango-stick.png"});
    Shelf(set, -SHELF_X, 1.4f, {"Goods/candy-heart.png", "Goods/shop-cupcake.png", "Goods/honey-jar.png"});
    Shelf(set, -SHELF_X, 0.0f, {"Goods/shop-doughnut.png", "Goods/swirl-pop.png", "Goods/minty-sweet.png"});
    Counter(set);
    Keepers(set);
    Object& lolly = kit::Cutout(set, "SignLolly", "Goods/candyshop-topper.png", {0, 3.6f, WALL_Z + 0.3f}, 0.9f);
    lolly.Add<kit::Bob>(0.06f, 0.8f, 0.f);
}

void BuildCandyShopOverlay(Object& canvas) {
    canvas.GetOrAdd<RectTransform>().Stretch();
    auto& ui = canvas.Add<CandyShopUI>();
    ui.game = Scenes::CandyShop;
    ui.SetEnabled(false);  // the round switches it on when it sets up
    // The order of CANDY_PICTURES has to follow the values of CandyGroup, because
    // ChangeCandyRequest uses the group as an index into this list.
    for (const char* picture : CANDY_PICTURES) ui.candyImages.push_back(Sprites::Get(picture));

    // During the countdown: the wanted sweet, big, over turning rays.
    RectTransform& start = Anchored(kit::Element(canvas, "StartRequest", {360, 360}), {0.5f, 0.5f}, {0, 40});
    // The rays and the sweet are siblings, each with its own animator, so neither scales the
    // other. The rays are added first to lie behind the sweet.
    RectTransform& stars = kit::Element(start.Host(), "Stars", {360, 360});
    kit::RayBurst(stars.Host(), {0, 0, 0}, 260, Tone::Lemon);
    ui.startBackgroundStarAnim = Pops(stars.Host());
    UiImage& big = CandyImage(start.Host(), "Candy", {260, 260});
    ui.startCandyRequestImage = big;
    ui.startRequestedCandyAnim = Pops(big.Host());

    // During play: the shopkeeper's bubble on the tray, asking for it.
    RectTransform& tray = Anchored(kit::Element(canvas, "Tray", {210, 200}), {0.115f, 0.48f}, {0, 0});
    kit::Picture(tray.Host(), "Plate", "card", kit::Colours(Tone::Lemon).main, {210, 200});
    // The bubble is a child of the tray, so its visible scale is the product of both animations:
    // when both peak at 1.15 together, it shows at about 1.32.
    RectTransform& bubble = kit::Element(tray.Host(), "SpeechBubble", {180, 170});
    kit::Picture(bubble.Host(), "Bubble", "card", kit::Paper(), {180, 170});
    RectTransform& tail = kit::Element(tray.Host(), "Tail", {72, 48});
    // The plate's lower edge is at -100 and the 48 high tail spans -142 to -94, so the two overlap
    // by 6 and look joined.
    tail.anchoredPosition = {0, -118};
    kit::Picture(tail.Host(), "Point", "bubble-tail", kit::Colours(Tone::Lemon).main, {72, 48});
    UiImage& asked = CandyImage(bubble.Host(), "Candy", {120, 120});
    ui.candyRequestImage = asked;
    ui.trayAnim = Pops(tray.Host());
    ui.speechBubbleAnim = Pops(bubble.Host());
}

}  // namespace knickets::candy_shop
