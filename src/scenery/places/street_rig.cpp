/*
 * Builds the working parts that a street shares: a sideways-sliding camera, the drag target it
 * chases, the hub controller, and the shops and props that answer taps. BuildStreetScene makes the
 * shops and props first, then calls StreetRig, which links the camera to the target and hands both
 * to the controller. Effects such as the unlock confetti and the touch ring are passed on as
 * functions that fill an object when one is needed. All props share a single animator controller,
 * whose clips address a child by name, so object names here are part of the wiring.
 */
#include "scenery/places/street_rig.hpp"

#include "scenery/places/quest_givers.hpp"

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/ray.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "framework/core/enum_names.hpp"
#include "hub/streets/cam_scroll.hpp"
#include "hub/streets/camera_pan.hpp"
#include "hub/streets/hub_controller.hpp"
#include "hub/streets/hub_interactable_building.hpp"
#include "hub/streets/hub_interactable_prop.hpp"
#include "hub/tutorial/hub_tutorial_world.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/term_words.hpp"

namespace knickets::scenery {

using namespace engine;

namespace street_rig {
// Only y and z are used: StreetRig puts the first shop's x in place of this one.
constexpr Vec3 STREET_CAMERA_AT{0, 2.6f, 12.5f};
constexpr float STREET_LOOK_AT_Y = 1.75f;
constexpr float STREET_CAMERA_FOV = 32;
constexpr float SOFT_MARGIN = 0.5f;      // past the end shops, where the street rests
constexpr float HARD_MARGIN = 4;         // how far a finger may pull beyond them
constexpr float CHASE_GAIN = 8;          // of the camera's speed per unit it trails the drag target
constexpr float SHOP_HIT_HEIGHT = 3.9f;  // the front with its topper
constexpr float SHOP_HIT_DEPTH = 1.6f;

// Both tracks start and end at the rest pose, so going back to Idle causes no jump. The picture
// reaches `squashed` and `tilt` at 0.12 s, then swings half as far the other way: a tilt of 14 is
// followed by -7 at 0.28 s.
std::shared_ptr<const AnimationClip> Wiggle(const char* name, Vec3 squashed, Vec3 tilt) {
    auto clip = std::make_shared<AnimationClip>(name, 0.45f);
    clip->Scale("Picture", {{0, Vec3{1}}, {0.12f, squashed}, {0.28f, Vec3{0.95f, 1.05f, 1}}, {0.45f, Vec3{1}}});
    clip->Rotation("Picture", {{0, Vec3{0}}, {0.12f, tilt}, {0.28f, -tilt * 0.5f}, {0.45f, Vec3{0}}});
    return clip;
}

/// Rests, and on "Use" plays one of two wiggles, chosen by "Anim".
const std::shared_ptr<const AnimatorController>& PropController() {
    // Built on the first call and then shared by every prop, so a change to it reaches them all.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger(HubInteractableObject::USE_TRIGGER).AddInt(HubInteractableProp::ANIM_INT);
        auto& base = c->AddLayer("Base");
        base.AddState("Idle");
        // An exit time of 1 lets the whole clip play before the prop goes back to Idle.
        base.AddState("Squash", Wiggle("Squash", {1.15f, 0.8f, 1}, {0, 0, 0})).AddTransition("Idle").ExitTime(1);
        base.AddState("Wobble", Wiggle("Wobble", {0.95f, 1.08f, 1}, {0, 0, 14})).AddTransition("Idle").ExitTime(1);
        // Both conditions must hold, so the trigger alone starts nothing: "Anim" has to be 0 for
        // Squash or 1 for Wobble. A further wiggle needs its own state above and its number here.
        for (const auto& [state, anim] : {std::pair{"Squash", 0}, std::pair{"Wobble", 1}})
            base.State("Idle")
                ->AddTransition(state)
                .When(HubInteractableObject::USE_TRIGGER)
                .When(HubInteractableProp::ANIM_INT, ConditionMode::Equals, static_cast<float>(anim));
        return c;
    }();
    return controller;
}

/// Confetti and sparkles in front of the camera when a shop has been bought.
void UnlockCelebration(Object& root) {
    kit::Confetti(root, Vec3{0}, 1);
    kit::Sparkles(root, Vec3{0}, 2.5f);
}

// The sparkles sit on a child, and the indicator goes on the root once that child exists.
void TouchRing(Object& root) {
    Object& ring = root.AddChild("Ring");
    kit::Sparkles(ring, Vec3{0}, 0.12f, 0.4f);
    root.Add<HubTouchIndicator>();
}
}  // namespace street_rig
using namespace street_rig;

// The controller comes back without walkers, their spots or coins; BuildStreetScene fills those in
// afterwards.
HubController& StreetRig(Scene& scene, const StreetLook& look, Object& set) {
    Object& sun = scene.CreateRoot("Sun");
    sun.Add<Light>();
    sun.transform.SetEuler({45, 160, 0});

    // The street's camera looks along -z, so screen right is -x.
    Object& cameraObject = scene.CreateRoot("Main Camera");
    cameraObject.tag = "MainCamera";
    // The camera carries a sphere collider of its own, which ray casts should pass over.
    cameraObject.layer = IGNORE_RAYCAST_LAYER;
    auto& camera = cameraObject.Add<Camera>();
    camera.backgroundColor = look.sky;
    camera.fieldOfView = STREET_CAMERA_FOV;
    // A first visit opens on the first shop of the street.
    const Vec3 start{look.firstShopX, STREET_CAMERA_AT.y, STREET_CAMERA_AT.z};
    cameraObject.transform.SetPosition(start);
    // Aiming at the camera's own x keeps the view square to the street; it only dips, by 0.85 over
    // 12.5 units, about 4 degrees.
    cameraObject.transform.LookAt({start.x, STREET_LOOK_AT_Y, 0});
    auto& body = cameraObject.Add<Rigidbody>();
    body.SetUseGravity(false);
    // Leaves x as the one free direction, so chasing the target can neither turn the camera nor
    // change its height or distance.
    body.SetConstraints(FREEZE_ROTATION | FREEZE_POSITION_Y | FREEZE_POSITION_Z);
    cameraObject.Add<SphereCollider>().SetTrigger(true);
    cameraObject.AddChild("UI_Camera");
    auto& pan = cameraObject.Add<CameraPan>();
    pan.velocityScalar = CHASE_GAIN;
    pan.hubTouchIndicatorPrefab = TouchRing;

    Object& scrollObject = scene.CreateRoot("CamScroll");
    // The target starts where the camera does, so there is no gap to chase when the street opens.
    scrollObject.transform.SetPosition(start);
    auto& scroll = scrollObject.Add<CamScroll>();
    // Screen left is the larger x, and taking max and min makes the order of the two ends
    // irrelevant. With shops from 6.9 to -6.9, the soft bounds are 7.4 and -7.4 and the hard ones
    // 10.9 and -10.9.
    const float left = std::max(look.firstShopX, look.lastShopX), right = std::min(look.firstShopX, look.lastShopX);
    scroll.softMaxX = left + SOFT_MARGIN;
    scroll.maxX = left + HARD_MARGIN;
    scroll.softMinX = right - SOFT_MARGIN;
    scroll.minX = right - HARD_MARGIN;
    pan.followObject = scroll;

    Object& controllerObject = scene.CreateRoot("HubController");
    HubController& hub =
        look.makeController ? look.makeController(controllerObject) : controllerObject.Add<HubController>();
    controllerObject.Add<HubTutorialWorld>();  // what the first-run tutorial asks of this place
    hub.game = look.street;
    hub.hasCountdown = false;
    hub.playMusic = MusicPlayTime::Immediately;
    hub.backgroundMusic = AudioClip::Load("Audio/Tunes/" + look.tune);
    hub.streetScene = set;
    // BuildStreetScene reads the camera and the target back through these two fields to set up the
    // parallax, so both must be set before returning.
    hub.cameraPanner = pan;
    hub.camFollowObject = scroll;
    hub.questHolderPrefab = QuestGiverBubble;
    return hub;
}

Object& TappableShop(Object& set, Scenes game, kit::ShopFrontLook look, Vec3 at) {
    // Replaces any name the caller gave, in this function's own copy. It must come before the
    // front is built, and it also forms the key of the translated title below.
    look.name = EnumText(game);
    const float width = look.width;
    Object& shop = kit::ShopFront(set, look, at);
    // The sign reads the shop's title in the player's language, and follows a change of it.
    if (Object* sign = shop.Find("SignWords/Title"))
        if (auto* words = sign->Get<engine::Text>()) kit::ShowAndFollowTerm(*words, "Store/Title/" + look.name);
    auto& hit = shop.Add<BoxCollider>();
    hit.SetSize({width, SHOP_HIT_HEIGHT, SHOP_HIT_DEPTH});
    // Raised by half its height, so the box stands on the pavement and reaches from 0 to 3.9.
    hit.SetCenter({0, SHOP_HIT_HEIGHT / 2, 0});
    auto& building = shop.Add<HubInteractableBuilding>();
    building.game = game;
    building.interactionSounds = {AudioClip::Load("Audio/Effects/tap")};
    building.unlockParticleEffect = UnlockCelebration;
    return shop;
}

// The child must be called "Picture", because the wiggle clips find it by that name below the
// object that holds the animator.
Object& TappableProp(Object& set, const std::string& name, const std::string& picture, Vec3 at, float height) {
    Object& prop = set.AddChild(name);
    prop.transform.SetPosition(at);
    // The wiggle scales this wrapper about the prop's foot; the picture keeps its own size inside it.
    Object& wrapper = prop.AddChild("Picture");
    kit::Cutout(wrapper, "Art", picture, {0, height / 2, 0}, height);
    // The collider sits on the prop, not on the wrapper, so the tap area keeps still during a
    // wiggle. It is as wide as it is high, whatever the picture's shape.
    auto& hit = prop.Add<BoxCollider>();
    hit.SetSize({height, height, 0.4f});
    hit.SetCenter({0, height / 2, 0});
    prop.Add<Animator>().controller = PropController();
    auto& tap = prop.Add<HubInteractableProp>();
    tap.interactionSounds = {AudioClip::Load("Audio/Effects/tap"), AudioClip::Load("Audio/Effects/pop-in")};
    return prop;
}

}  // namespace knickets::scenery
