/*
 * Assembles the sled as one physics body with everything else hung under it as children: the drawn
 * board, three riders, the snowball with its effects and two trigger feelers. BuildSled creates
 * the body and the Sled component first, because the helpers called after it fill in that
 * component's references and lists. The riders share one animator controller, whose states change
 * only when a trigger is set. The sled leaves here with its body frozen and its snowball parts
 * switched off.
 */
#include "minigames/runner/sled_game/sled_game_rig.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "minigames/runner/sled_game/sled.hpp"
#include "minigames/runner/sled_game/sled_triggers.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::sled_game {

using namespace engine;
using kit::Tone;

namespace {
constexpr float SLED_LENGTH = 5;
constexpr float RIDER_HEIGHT = 3.4f;      // where the rider's body and head are felt
constexpr float RIDER_ART_HEIGHT = 4.2f;  // drawn a little larger, so the figure reads at a distance
constexpr float SNOWBALL_RADIUS = 2.6f;
constexpr float SLED_GRAVITY = 3.2f;  // times the world's: a quick, snappy arc at this scale
// How the sled rides. Speeds in world units per second; a jump lifts it about 11 units off the snow
// and keeps it in the air for 1.7 s, time for one loop and a calm landing.
constexpr float GROUND_SPEED = 34, AIR_SPEED = 30;
constexpr float TOP_SPEED = 48;  // faster, and it would sail off every crest of the hills
constexpr float ACCELERATION = 1.5f;
// With a world gravity of 9.81 the sled falls at 31.4 units per second squared, so a launch at 26
// rises 26 * 26 / 62.8 = 10.8 units and lasts 52 / 31.4 = 1.66 s. Change this, SLED_GRAVITY or the
// body's mass of 1 and the arc has to be worked out again.
constexpr float JUMP = 26;
// The body's spin drag: a held touch keeps it looping at about 430 degrees a second, and once let go it
// stops turning within a quarter turn and settles onto the slope, so when the child lets go matters
// little. With little drag a let-go sled spun on at full speed and landed on its head by chance.
constexpr float SPIN_DRAG = 5;
constexpr float FLIP_SPEED = 860;  // aimed at; the drag holds the true spin at about half
constexpr float SELF_RIGHT = 6;
constexpr float ROLL_SPEED = 6000;
constexpr float SNOWBALL_TIME = 1.6f, SNOWBALL_SCALE = 1;
constexpr float INVULNERABLE_TIME = 1.5f;
const char* const RIDERS[] = {"4-043", "6-042", "2-001"};

using SledKeys = std::vector<Keyframe<Vec3>>;

// Makes a clip that keys the same four tracks whatever it is given; an empty list becomes one
// neutral key. That way each state overwrites what the last one left behind: Ride sets the scale
// back to 1 after SnowBall has shrunk the rig to 0.01. The figure must have children at these
// exact paths.
std::shared_ptr<const AnimationClip> RiderClip(const char* name, float length, bool loop, SledKeys squash,
                                               SledKeys turn, SledKeys arms) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->Scale("Rig", squash.empty() ? SledKeys{{0, Vec3{1}}} : squash)
        .Rotation("Rig", turn.empty() ? SledKeys{{0, Vec3{0}}} : turn)
        .Rotation("Rig/Art/ArmL/Swing", arms.empty() ? SledKeys{{0, Vec3{0}}} : arms)
        .Rotation("Rig/Art/ArmR/Swing", arms.empty() ? SledKeys{{0, Vec3{0}}} : arms);
    return clip;
}

// Built on the first call and shared by the riders from then on. It is handed out as const, so one
// rider cannot alter the graph under the others.
std::shared_ptr<const AnimatorController> RiderController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto ride =
            RiderClip("Ride", 0.8f, true, {{0, Vec3{1}}, {0.4f, Vec3{1.04f, 0.96f, 1}}, {0.8f, Vec3{1}}},
                      {{0, Vec3{0, 0, -8}}}, {{0, Vec3{0, 0, 30}}, {0.4f, Vec3{0, 0, 40}}, {0.8f, Vec3{0, 0, 30}}});
        auto jump = RiderClip("Jump", 0.4f, false, {{0, Vec3{0.9f, 1.12f, 1}}, {0.4f, Vec3{1}}}, {{0, Vec3{0, 0, 6}}},
                              {{0, Vec3{0, 0, 60}}, {0.2f, Vec3{0, 0, 150}}, {0.4f, Vec3{0, 0, 140}}});
        auto tucked = RiderClip("SnowBall", 0.2f, false, {{0, Vec3{1}}, {0.2f, Vec3{0.01f}}}, {}, {});
        // One full turn about the upright axis in 1.2 s, or 300 degrees a second, with the arms
        // held up throughout. It ends on 360, which faces the same way as 0, so the next state
        // starts without a visible swing.
        auto spin = RiderClip("Spinout", 1.2f, false, {{0, Vec3{1}}, {1.2f, Vec3{1}}},
                              {{0, Vec3{0}}, {0.6f, Vec3{0, 180, 0}}, {1.2f, Vec3{0, 360, 0}}},
                              {{0, Vec3{0, 0, 160}}, {1.2f, Vec3{0, 0, 160}}});
        auto c = std::make_shared<AnimatorController>();
        for (const char* trigger : {"StartJump", "ExitJump", "StartSnowBall", "ExitSnowBall", "Spinout"})
            c->AddTrigger(trigger);
        auto& base = c->AddLayer("Base");
        base.AddState("Ride", ride);
        base.AddState("Jump", jump);
        base.AddState("SnowBall", tucked);
        base.AddState("Spinout", spin);
        // These transitions start from any state, so a crash or a snowball can cut a jump short.
        // None of them is timed: a clip that has played out waits for the next trigger. Trigger
        // names must match the ones added above.
        base.AddAnyStateTransition("Jump").When("StartJump");
        base.AddAnyStateTransition("Ride").When("ExitJump");
        base.AddAnyStateTransition("SnowBall").When("StartSnowBall");
        base.AddAnyStateTransition("Ride").When("ExitSnowBall");
        base.AddAnyStateTransition("Spinout").When("Spinout");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

Object& Part(Object& parent, const char* name, std::shared_ptr<Mesh> mesh, Color colour, Vec3 at) {
    Object& o = parent.AddChild(name);
    o.transform.SetLocalPosition(at);
    auto& r = o.Add<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = Material::Create(colour, false);
    return o;
}

void SledBoard(Object& sled) {
    const kit::ToneColours& red = kit::Colours(Tone::Pink);
    Part(sled, "Deck", Mesh::RoundedBox({SLED_LENGTH, 0.5f, 1.2f}, 0.2f, 3), red.main, {0, 0.75f, -0.2f});
    Part(sled, "Runner", Mesh::RoundedBox({SLED_LENGTH + 0.4f, 0.22f, 1.3f}, 0.1f, 3), kit::Colours(Tone::Lemon).shade,
         {0, 0.11f, -0.1f});
    Object& curl = Part(sled, "Curl", Mesh::Cylinder(0.45f, 1.3f, 16), kit::Colours(Tone::Lemon).shade,
                        {SLED_LENGTH / 2 + 0.1f, 0.5f, -0.1f});
    // Lays the cylinder across the sled, where its length of 1.3 matches the depth of the runner
    // it finishes.
    curl.transform.SetLocalEuler({90, 0, 0});
    for (float x : {-1.4f, 1.4f}) Part(sled, "Strut", Mesh::Box({0.25f, 0.5f, 1.1f}), red.shade, {x, 0.4f, -0.15f});
}

ParticleSystem& Spray(Object& sled) {
    Object& o = sled.AddChild("Spray");
    o.transform.SetLocalPosition({-SLED_LENGTH / 2, 0.2f, -0.5f});
    auto& fx = o.Add<ParticleSystem>();
    fx.sprite = Sprites::Get("Interface/sparkle.png");
    fx.loop = true;
    fx.playOnAwake = false;
    fx.rateOverTime = 40;
    fx.shape = ParticleSystem::Shape::Cone;
    fx.shapeAngle = 30;
    fx.shapeRadius = 0.4f;
    fx.startLifetime = {0.3f, 0.6f};
    fx.startSpeed = {3, 7};
    fx.startSize = {0.3f, 0.7f};
    fx.gravityModifier = 1;
    fx.sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    o.transform.SetLocalEuler({0, 0, 120});  // up and back, away from the way it rides
    return fx;
}

void Riders(Object& sled, Sled& s) {
    // The three figures stand on the same spot and none is switched off here. One without an
    // animator is still built but is left out of the sled's list, so list positions match RIDERS
    // only while each figure has one.
    for (const char* id : RIDERS) {
        Object& figure = kit::Figure(sled, id, {-0.4f, 0.95f, -0.6f}, RIDER_ART_HEIGHT);
        // Clears the turn of the drawing itself. The clips turn Rig and the arms but not Art, so
        // this setting stays in force while they play.
        if (Object* art = figure.Find("Rig/Art")) art->transform.SetLocalEuler({0, 0, 0});
        if (Animator* animator = kit::FigureAnimator(figure)) {
            animator->controller = RiderController();
            s.knicketAnimators.push_back(*animator);
        }
    }
}

void SnowBall(Object& sled, Sled& s) {
    Object& ball = sled.AddChild("SnowBall");
    // The centre sits at 0.7 of the radius, 1.82 units up, so at full size the ball reaches 0.78
    // below the runners and the sled rides on the ball instead.
    ball.transform.SetLocalPosition({0, SNOWBALL_RADIUS * 0.7f, -1});
    ball.Add<CircleCollider2D>().SetRadius(SNOWBALL_RADIUS);  // follows the ball's scale as it grows
    Part(ball, "Ball", Mesh::Sphere(SNOWBALL_RADIUS, 18), kit::Paper(), {0, 0, 0});
    Part(ball, "Dimple", Mesh::Sphere(SNOWBALL_RADIUS * 0.3f, 10), kit::Colours(Tone::Sky).tint,
         {SNOWBALL_RADIUS * 0.45f, SNOWBALL_RADIUS * 0.3f, -SNOWBALL_RADIUS * 0.6f});
    ball.SetActive(false);
    s.snowBall = ball;

    // The trail and the burst hang on the sled, not on the ball, so they neither scale with it nor
    // vanish when it is switched off.
    Object& trail = sled.AddChild("Trail");
    trail.transform.SetLocalPosition({0, 0.3f, -0.8f});
    auto& fx = trail.Add<ParticleSystem>();
    fx.sprite = Sprites::Get("Interface/sparkle.png");
    fx.rateOverTime = 50;
    fx.startLifetime = {0.4f, 0.8f};
    fx.startSpeed = {1, 3};
    fx.startSize = {0.5f, 1.1f};
    fx.sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    trail.SetActive(false);
    s.snowBallTrail = trail;

    Object& burst = sled.AddChild("Burst");
    burst.transform.SetLocalPosition({0, 1.5f, -1.2f});
    auto& poof = burst.Add<ParticleSystem>();
    poof.sprite = Sprites::Get("Interface/sparkle.png");
    poof.loop = false;
    poof.duration = 0.3f;
    poof.rateOverTime = 0;
    // The whole puff of 30 comes out at time 0; the steady rate is zero and nothing loops.
    poof.bursts = {{0, 30}};
    poof.shape = ParticleSystem::Shape::Sphere;
    poof.shapeRadius = 1;
    poof.startLifetime = {0.4f, 0.8f};
    poof.startSpeed = {4, 9};
    poof.startSize = {0.5f, 1.2f};
    poof.sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    burst.SetActive(false);
    s.snowBallExplode = burst;
}

void Feelers(Object& sled, Sled& s) {
    Object& feet = sled.AddChild("IsGroundedTrigger");
    // The box spans from 0.45 below the runners to 0.25 above, so it feels snow slightly before
    // the sled rests on it. It is 4 units long against the sled's 5, which keeps half a unit at
    // either end from counting as ground contact.
    feet.transform.SetLocalPosition({0, -0.1f, 0});
    auto& box = feet.Add<BoxCollider2D>();
    box.SetSize({SLED_LENGTH * 0.8f, 0.7f});
    box.SetTrigger(true);
    auto& grounded = feet.Add<IsGroundedTrigger>();
    grounded.sled = s;

    Object& head = sled.AddChild("UpsideDown");
    // Works out at 0.95 + 2.89 = 3.84 up, where 0.95 is the height the riders stand at. With its
    // radius of 0.9 the circle reaches 4.74, well past the top of the torso collider at 3.0, so on
    // its back the sled touches snow with this trigger first.
    head.transform.SetLocalPosition({-0.4f, 0.95f + RIDER_HEIGHT * 0.85f, 0});
    auto& circle = head.Add<CircleCollider2D>();
    circle.SetRadius(0.9f);
    circle.SetTrigger(true);
    // The two feelers report in opposite ways: the one under the runners calls the sled, while the
    // sled holds this one and can read its flag.
    s.upsideDown = head.Add<UpsideDown>();
}
}  // namespace

Sled& BuildSled(Object& parent, Vec3 at) {
    Object& sled = parent.AddChild("Sled");
    sled.transform.SetPosition(at);
    auto& body = sled.Add<Rigidbody2D>();
    body.SetMass(1);
    body.SetGravityScale(SLED_GRAVITY);
    body.SetAngularDrag(SPIN_DRAG);
    body.SetConstraints(FREEZE_2D_ALL);  // held still on the start line until the countdown ends
    auto& s = sled.Add<Sled>();
    s.groundSpeed = GROUND_SPEED;
    s.airSpeed = AIR_SPEED;
    s.maxVelocity = TOP_SPEED;
    s.acceleration = ACCELERATION;
    s.selfRightSpeed = SELF_RIGHT;
    s.jumpForce = JUMP;
    s.flipSpeed = FLIP_SPEED;
    s.rollSpeed = ROLL_SPEED;
    s.snowBallTime = SNOWBALL_TIME;
    s.snowBallScale = SNOWBALL_SCALE;
    s.invulnerabilityTime = INVULNERABLE_TIME;
    SledBoard(sled);
    auto& base = sled.Add<BoxCollider2D>();
    base.SetSize({SLED_LENGTH, 0.9f});
    // Lifts the box by half its height so that its underside lies on the sled's origin, level with
    // the bottom of the drawn runner.
    base.SetOffset({0, 0.45f});
    base.SetMaterial(0.02f, 0);
    s.sledBaseColliders.push_back(base);
    // Has no rigid body of its own, so its circle acts as part of the sled's body. It joins the
    // base colliders along with the board; the snowball's circle does not, which lets the two
    // shapes be told apart.
    Object& rider = sled.AddChild("RiderBody");
    auto& torso = rider.Add<CircleCollider2D>();
    torso.SetRadius(0.8f);
    torso.SetOffset({-0.4f, 2.2f});
    torso.SetMaterial(0.02f, 0);
    s.sledBaseColliders.push_back(torso);
    Riders(sled, s);
    Spray(sled);
    SnowBall(sled, s);
    Feelers(sled, s);
    s.slideLoop = AudioClip::Load("Audio/Effects/sled-slide");
    s.jump = AudioClip::Load("Audio/Effects/runner-jump");
    s.land = AudioClip::Load("Audio/Effects/sled-land");
    s.crash = AudioClip::Load("Audio/Effects/sled-crash");
    s.knicketVoices = {AudioClip::Load("Audio/Effects/sled-woo"), AudioClip::Load("Audio/Effects/sled-yay")};
    s.slideAudioSource = sled.Add<AudioSource>();
    return s;
}

}  // namespace knickets::sled_game
