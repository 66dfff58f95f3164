/*
 * Builds the playable scene in code: camera, light, set, controller, bag, pools and floor. The
 * controller and the bag are made first, because the later builders fill their lists and connect
 * trigger events to them. In play, a candy drops through the bag's mouth to the Collect box, whose
 * event reaches the controller and the basket's feedback, or it lands on the floor trigger, which
 * sends it back to its pool.
 */
#include "minigames/arcade/candy_shop/candy_shop_scene.hpp"

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "minigames/arcade/candy_shop/bag_feedback.hpp"
#include "minigames/arcade/candy_shop/candy.hpp"
#include "minigames/arcade/candy_shop/candy_bag.hpp"
#include "minigames/arcade/candy_shop/candy_pictures.hpp"
#include "minigames/arcade/candy_shop/candy_shop_controller.hpp"
#include "minigames/arcade/candy_shop/candy_shop_set.hpp"
#include "minigames/arcade/candy_shop/candy_triggers.hpp"
#include "minigames/common/round_look.hpp"
#include "minigames/common/stage_camera.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::candy_shop {

using namespace engine;

namespace {
constexpr Vec3 CAMERA_AT{0, 0.5f, 9.5f};
constexpr float CAMERA_FOV = 34;
constexpr float BAG_Y = -1.3f;
constexpr float FLOOR_Y = -3.6f;
// Sets both the spawn range and the bag's limits, so the bag's centre can get under every drop.
// Change the two together.
constexpr float FIELD_HALF_WIDTH = 3.4f;  // where candies fall and the bag can go
constexpr int COPIES_PER_SWEET = 4;
constexpr int FISH_COPIES = 2;
constexpr int COIN_COPIES = 2;
constexpr int DEAD_FISH = 2;
constexpr float CANDY_RADIUS = 0.25f;
constexpr float CANDY_HEIGHT = 0.62f;  // world units
constexpr float LOCK_SECONDS = 1.3f;

std::shared_ptr<const AnimationClip> Shake() {
    auto clip = std::make_shared<AnimationClip>("Lock", LOCK_SECONDS, false);
    const float t = LOCK_SECONDS;
    std::vector<Keyframe<Vec3>> turn{{0, Vec3{0}}};
    for (int i = 1; i < 8; ++i) turn.push_back({t * 0.1f * i, Vec3{0, 0, i % 2 ? 14.f : -14.f}});
    turn.push_back({t, Vec3{0}});
    // The tracks find their object by name, so the child made in Bag must go on being called Art.
    clip->Rotation("Art", turn)
        .Scale("Art",
               {{0, Vec3{1}}, {t * 0.1f, Vec3{1.15f, 0.85f, 1}}, {t * 0.8f, Vec3{0.95f, 1.05f, 1}}, {t, Vec3{1}}});
    return clip;
}

std::shared_ptr<const AnimatorController> BagController(const std::shared_ptr<const AnimationClip>& lock) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger(LOCK_TRIGGER);
    auto& base = c->AddLayer("Base");
    base.AddState("Idle");
    // An exit time of 1 lets the whole shake play before Idle takes over, with no further trigger
    // needed.
    base.AddState("Lock", lock).AddTransition("Idle").ExitTime(1);
    // Starting from any state means the trigger works wherever the animator is. CandyBag sets it
    // through the same constant, so the names can't drift apart.
    base.AddAnyStateTransition("Lock").When(LOCK_TRIGGER);
    return c;
}

ParticleSystem& CatchSparkles(Object& bag) {
    Object& o = bag.AddChild("CatchSparkles");
    o.transform.SetLocalPosition({0, 0.55f, 0.2f});
    auto& fx = o.Add<ParticleSystem>();
    fx.sprite = Sprites::Get("Interface/sparkle.png");
    fx.loop = false;
    // Nothing shows until CandyBag::PlayParticles asks for it. With a rate of zero, all 14
    // sparkles come from the single burst at time 0.
    fx.playOnAwake = false;
    fx.duration = 0.3f;
    fx.rateOverTime = 0;
    fx.bursts = {{0, 14}};
    fx.shape = ParticleSystem::Shape::Cone;
    fx.shapeAngle = 40;
    fx.shapeRadius = 0.3f;
    fx.startLifetime = {0.5f, 0.9f};
    fx.startSpeed = {1.2f, 2.4f};
    fx.startSize = {0.12f, 0.26f};
    fx.angularVelocity = {-90, 90};
    fx.gravityModifier = 0.2f;
    // A sparkle of size 0.2 appears at 0.08, is full-sized a fifth of the way through its life,
    // then shrinks to nothing.
    fx.sizeOverLifetime.keys = {{0, 0.4f}, {0.2f, 1}, {1, 0}};
    return fx;
}

Object& Rim(Object& bag, const char* name, float x) {
    Object& rim = bag.AddChild(name);
    rim.transform.SetLocalPosition({x, 0.42f, 0});
    // Unlike the mouth, this circle is no trigger, so candies strike it as a solid edge.
    rim.Add<CircleCollider2D>().SetRadius(0.09f);
    rim.Add<BounceScript>().bounceForce = 25;
    return rim;
}

CandyBag& Bag(Object& root) {
    Object& bag = root.AddChild("CandyBag");
    bag.transform.SetPosition({0, BAG_Y, 0});
    auto& body = bag.Add<Rigidbody2D>();
    // A kinematic body goes where MovePosition sends it, so falling candies can't knock the bag
    // down or aside.
    body.SetBodyType(BodyType2D::Kinematic);
    Object& art = bag.AddChild("Art");
    kit::Cutout(art, "Basket", "Goods/candy-basket.png", {0, -0.12f, 0}, 1.15f);

    Object& mouth = bag.AddChild("Mouth");
    // The mouth box spans heights 0.32 to 0.48 and the Collect box 0 to 0.2, so a candy falling in
    // from above meets the mouth first and is marked before it is collected.
    mouth.transform.SetLocalPosition({0, 0.4f, 0});
    auto& mouthBox = mouth.Add<BoxCollider2D>();
    mouthBox.SetSize({0.8f, 0.16f});
    mouthBox.SetTrigger(true);
    mouth.Add<BagEntryTrigger>();

    Object& pull = bag.AddChild("Vortex");
    pull.transform.SetLocalPosition({0, 0.9f, 0});
    auto& pullCircle = pull.Add<CircleCollider2D>();
    pullCircle.SetRadius(0.3f);
    pullCircle.SetTrigger(true);
    pull.Add<Vortex>().vortexSpeed = 3.2f;

    // The gap between the rims is 2 * (0.52 - 0.09) = 0.86. One candy, 0.5 across, fits through,
    // but two side by side need 1.0, which is why sweets past the mouth stop colliding with one
    // another.
    Rim(bag, "RimLeft", -0.52f);
    Rim(bag, "RimRight", 0.52f);

    auto& candyBag = bag.Add<CandyBag>();
    candyBag.xBounds = FIELD_HALF_WIDTH;
    candyBag.moveSpeed = 14;
    candyBag.lockAnim = Shake();
    auto& animator = bag.Add<Animator>();
    // The animator plays the very clip whose length CandyBag waits for, so the lock ends with the
    // shake.
    animator.controller = BagController(candyBag.lockAnim);
    candyBag.animator = animator;
    candyBag.particles = CatchSparkles(bag);
    return candyBag;
}

Candy& MakeCandy(Object& parent, CandyGroup group) {
    Object& o = parent.AddChild("Candy");
    auto& body = o.Add<Rigidbody2D>();
    body.SetAngularDrag(0.2f);
    o.Add<CircleCollider2D>().SetRadius(CANDY_RADIUS);
    // The group's value is the index, so the enum and the picture list must keep the same order.
    kit::Cutout(o, "Art", CANDY_PICTURES[static_cast<int>(group)], {0, -CANDY_HEIGHT / 2, 0}, CANDY_HEIGHT);
    auto& candy = o.Add<Candy>();
    candy.group = group;
    Object& glow = kit::Sparkles(o, {0, 0, 0.1f}, 0.42f, 0);
    glow.name = "Glow";
    candy.candyGlow = glow;
    // Inactive means idle to PickCandy, so a new candy has to start this way to be available.
    o.SetActive(false);
    return candy;
}

void Pools(Object& root, CandyShopController& controller) {
    Object& candies = root.AddChild("Candies");
    for (int g = 0; g < REQUESTABLE_GROUPS; ++g)
        for (int i = 0; i < COPIES_PER_SWEET; ++i)
            controller.candyPool.push_back(MakeCandy(candies, static_cast<CandyGroup>(g)));
    for (int i = 0; i < FISH_COPIES; ++i) controller.candyPool.push_back(MakeCandy(candies, CandyGroup::Fish));
    // Coins have their own pool because PickCandy decides on them by a separate roll; among the
    // sweets they would also turn up in the ordinary draw.
    for (int i = 0; i < COIN_COPIES; ++i) controller.coinPool.push_back(MakeCandy(candies, CandyGroup::Coin));
}

void DeadFish(Object& root, CandyBag& bag) {
    // Throws can overlap, as a fish is out for 3 seconds while the bag can lock again after 1.3.
    // If both are out, ThrowFishLater throws none.
    for (int i = 0; i < DEAD_FISH; ++i) {
        Object& fish = root.AddChild("DeadFish");
        // The body is 3D, unlike the candies', because the throw also has speed along z. It hangs
        // still until ThrowFish turns gravity on.
        auto& body = fish.Add<Rigidbody>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
        fish.Add<SphereCollider>().SetRadius(0.2f);
        Object& art =
            kit::Cutout(fish, "Art", CANDY_PICTURES[static_cast<int>(CandyGroup::Fish)], {0, 0.25f, 0}, CANDY_HEIGHT);
        art.transform.SetLocalEuler({0, 180, 180});  // belly up
        fish.SetActive(false);
        bag.deadFish.push_back(fish);
    }
}

void Floor(Object& root, CandyShopController& controller) {
    Object& floor = root.AddChild("Floor");
    floor.transform.SetPosition({0, FLOOR_Y, 0});
    auto& box = floor.Add<BoxCollider2D>();
    // Much wider than the 6.8 units where candies fall, so those that bounce sideways land here
    // too. A candy that missed the floor would stay active and be lost to its pool.
    box.SetSize({30, 0.6f});
    box.SetTrigger(true);
    floor.Add<OnCandyHit>().onCandyEnter.Add(controller, &CandyShopController::DespawnCandy);
}

void Catcher(CandyBag& bag, CandyShopController& controller) {
    Object& collect = bag.Host().AddChild("Collect");
    collect.transform.SetLocalPosition({0, 0.1f, 0});
    auto& box = collect.Add<BoxCollider2D>();
    box.SetSize({0.8f, 0.2f});
    box.SetTrigger(true);
    auto& hit = collect.Add<OnCandyHit>();
    hit.onCandyEnter.Add(controller, &CandyShopController::CollectCandy);
    auto& feedback = bag.Host().Add<BagFeedback>();
    // The squash works on the Basket child while the shake animates its parent Art, so the two
    // scales multiply instead of overwriting each other. The path relies on the names given in
    // Bag.
    feedback.art = bag.Host().Find("Art/Basket");
    // Added after the controller's listener, to keep the feedback behind the scoring.
    hit.onCandyEnter.Add(feedback, &BagFeedback::OnCatch);
}

void Round(CandyShopController& c) {
    DressRound(c, {.game = Scenes::CandyShop,
                   .howTo = {"IntroText/CandyShop1", "IntroText/CandyShop2"},
                   .host = RendererCharacter::Sucrette,
                   .tune = "candy-shop"});
    c.hasCountdown = true;  // it opens the request bubble
    c.candySpawnRangeX = {-FIELD_HALF_WIDTH, FIELD_HALF_WIDTH};
    // Two candies a second, quicker than the controller's default of 0.8 seconds between drops.
    c.candyRespawnTime = 0.5f;
    c.inGameCharacters = {RendererCharacter::Sucrette, RendererCharacter::Taffy, RendererCharacter::Lolly};
    c.collectCandySfx = AudioClip::Load("Audio/Effects/candy-yum");
}

}  // namespace

void BuildCandyShopScene(Scene& scene) {
    // The camera looks at a point of its own height, so the view is level. The bag's plane lies
    // 9.5 units away, the depth FollowFinger uses to place the finger.
    Camera& camera = StageCamera(scene, CAMERA_AT, {0, CAMERA_AT.y, 0}, kit::Colours(kit::Tone::Pink).tint);
    camera.fieldOfView = CAMERA_FOV;
    StageSun(scene, {40, 160, 0});

    BuildShopSet(scene.CreateRoot("Set"));

    Object& play = scene.CreateRoot("Play");
    Object& controllerObject = scene.CreateRoot("CandyShopController");
    auto& controller = controllerObject.Add<CandyShopController>();
    Round(controller);
    CandyBag& bag = Bag(play);
    controller.candyBag = bag;
    Catcher(bag, controller);
    Pools(play, controller);
    DeadFish(play, bag);
    Floor(play, controller);

    Object& canvas = scene.CreateRoot("CandyShopCanvas");
    canvas.Add<Canvas>().sortingOrder = 1;
    canvas.Add<RectTransform>();
    BuildCandyShopOverlay(canvas);
}

}  // namespace knickets::candy_shop
