/*
 * Makes the garden, the bones and the teddy's animation graph. BuildGardenSet places scenery only,
 * measured from the rail and the toss point it is given, so the pieces follow when those move.
 * MakeBone builds the physical bone that the controller throws, and CatcherController supplies the
 * states that the controller's flag and triggers drive.
 */
#include "minigames/arcade/bone_toss/bone_toss_set.hpp"

#include <cmath>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "minigames/arcade/bone_toss/bone.hpp"
#include "minigames/common/rig_clip.hpp"
#include "scenery/kit/motion.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::bone_toss {

using namespace engine;
using kit::Tone;

namespace {
constexpr float BONE_MASS = 0.4f;  // kilograms: the toss's impulse is tuned to it
constexpr float BONE_LENGTH = 0.7f;
constexpr float KNOB = 0.13f;

void Lawn(Object& set) {
    // The slab is centred at -0.2 so that its top is the ground at y 0. The stripes lie on it, 1.2
    // wide and 2.4 apart from z 8 to -11.2, which leaves plain bands of equal width between them.
    Block(set, "Lawn", Mesh::Box({60, 0.4f, 40}), kit::Leaf(), {0, -0.2f, -6});
    // Mown stripes towards the rail.
    for (int i = 0; i < 9; ++i)
        Block(set, "Stripe", Mesh::Box({60, 0.02f, 1.2f}), kit::Colours(Tone::Mint).main,
              {0, 0.01f, 8 - 2.4f * static_cast<float>(i)});
    kit::Hills(set, 60, -16);
    kit::Tree(set, {-7, 0, -9}, 3.2f);
    kit::Tree(set, {8, 0, -10}, 3.6f);
    kit::Tree(set, {-11, 0, -6}, 2.6f);
    kit::Tree(set, {11.5f, 0, -5}, 2.8f);
    kit::Cloud(set, {-6, 7.5f, -14}, 1.8f).Add<kit::Drift>(0.25f, -16.f, 16.f);
    kit::Cloud(set, {5, 8.5f, -15}, 1.4f).Add<kit::Drift>(0.18f, -16.f, 16.f);
    kit::Cloud(set, {13, 6.8f, -13}, 1.2f).Add<kit::Drift>(0.22f, -16.f, 16.f);
}

void Fence(Object& set, float z) {
    const Color paint = kit::Paper();
    // Steps of 0.7 from -12 give 35 pickets, the last at about 11.8. The rails reach 12.25 to each
    // side, so they cover both ends, and they sit slightly forward of the pickets.
    for (float x = -12; x <= 12; x += 0.7f)
        Block(set, "Picket", Mesh::RoundedBox({0.32f, 1.1f, 0.1f}, 0.1f, 3), paint, {x, 0.55f, z});
    Block(set, "Rail", Mesh::Box({24.5f, 0.14f, 0.08f}), paint, {0, 0.75f, z + 0.06f});
    Block(set, "Rail", Mesh::Box({24.5f, 0.14f, 0.08f}), paint, {0, 0.35f, z + 0.06f});
}

void Track(Object& set, float z, float halfLength) {
    const kit::ToneColours& sky = kit::Colours(Tone::Sky);
    // The extra 3 leaves 1.5 beyond each end of the glide. With a half length of 3 the posts stand
    // at 4.5, while the deck, 2 wide, reaches only 4, so it never runs into them.
    Block(set, "Track", Mesh::RoundedBox({halfLength * 2 + 3, 0.16f, 0.6f}, 0.06f, 3), sky.shade, {0, 0.08f, z});
    for (float x : {-halfLength - 1.5f, halfLength + 1.5f}) {
        Block(set, "Post", Mesh::Cylinder(0.16f, 1.6f, 16), sky.main, {x, 0.8f, z});
        Block(set, "PostTop", Mesh::Sphere(0.26f, 16), kit::Colours(Tone::Lemon).main, {x, 1.7f, z});
    }
    // A target on the lawn in front, so the line of the toss reads at a glance.
    for (int ring = 0; ring < 3; ++ring) {
        // The radii shrink from 0.9 to 0.62 and 0.34 while the discs grow thicker, so each smaller
        // disc shows above the one beneath it.
        Object& disc = Block(set, "Target", Mesh::Cylinder(0.9f - 0.28f * ring, 0.02f + 0.01f * ring, 28),
                             ring % 2 ? kit::Paper() : kit::Colours(Tone::Pink).main, {0, 0.01f, z + 1.4f});
        disc.transform.SetLocalScale({1, 1, 0.6f});
    }
}

// Decoration only: it gets no Bone component and never enters the controller's list. The quarter
// turn about z lays down the shaft, which is built upright, and turn sets its heading on the
// grass.
void BoneOnTheLawn(Object& parent, Vec3 at, float turn) {
    Object& bone = parent.AddChild("SpareBone");
    bone.transform.SetLocalPosition(at);
    bone.transform.SetLocalEuler({0, turn, 90});
    Block(bone, "Shaft", Mesh::Capsule(0.085f, BONE_LENGTH, 12), kit::Paper(), {0, 0, 0});
    for (float y : {-BONE_LENGTH / 2, BONE_LENGTH / 2})
        for (float x : {-0.08f, 0.08f}) Block(bone, "Knob", Mesh::Sphere(KNOB, 12), kit::Paper(), {x, y, 0});
}

void Foreground(Object& set, float tossZ) {
    // The bucket the bones come from, at the child's feet, with a few waiting on the grass.
    const kit::ToneColours& pink = kit::Colours(Tone::Pink);
    Block(set, "Bucket", Mesh::Cylinder(0.55f, 0.8f, 28), pink.main, {-3, 0.4f, tossZ - 4.2f});
    Block(set, "BucketRim", Mesh::Cylinder(0.6f, 0.12f, 28), pink.shade, {-3, 0.82f, tossZ - 4.2f});
    for (float turn : {-30.f, 20.f, 60.f}) {
        Object& sticking = set.AddChild("BucketBone");
        // The tilt also shifts the bone sideways so that the three do not share one spot: -30 puts
        // it at x -3.15, 20 at -2.9 and 60 at -2.7.
        sticking.transform.SetLocalPosition({-3 + turn / 200, 1.0f, tossZ - 4.2f});
        sticking.transform.SetLocalEuler({0, 0, turn});
        Block(sticking, "Shaft", Mesh::Capsule(0.07f, 0.5f, 12), kit::Paper(), {0, 0, 0});
        // Knobs only at the upper end, since the lower end is down in the bucket.
        for (float x : {-0.07f, 0.07f}) Block(sticking, "Knob", Mesh::Sphere(0.11f, 12), kit::Paper(), {x, 0.25f, 0});
    }
    BoneOnTheLawn(set, {2.2f, 0.13f, tossZ - 3.2f}, 35);
    BoneOnTheLawn(set, {-1.5f, 0.13f, tossZ - 3.6f}, -20);
    kit::Tree(set, {-5.6f, 0, tossZ - 4.5f}, 2.2f);
    kit::Tree(set, {5.8f, 0, tossZ - 4.2f}, 2.4f);
    constexpr Tone tones[] = {Tone::Pink, Tone::Lemon, Tone::Grape, Tone::Peach};
    int i = 0;
    // The index moves on in the loop header, so it also counts the places skipped in the middle;
    // the colours and the two depths keep their rhythm across the gap.
    for (float x = -6; x <= 6; x += 1.1f, ++i) {
        // Leaves the middle open, where the bones fly: of the places from -6 to 5, those at -1.6,
        // -0.5, 0.6 and 1.7 stay empty.
        if (std::abs(x) < 2.2f) continue;
        const Vec3 at{x, 0.18f, tossZ - 4.6f - 0.3f * static_cast<float>(i % 2)};
        Block(set, "Stem", Mesh::Cylinder(0.03f, 0.36f, 6), kit::Colours(Tone::Mint).shade, at);
        Block(set, "Flower", Mesh::Sphere(0.16f, 12), kit::Colours(tones[i % 4]).main, at + Vec3{0, 0.2f, 0});
    }
}

std::shared_ptr<const AnimatorController> BuildCatcher() {
    // The first and last keys of each track match here, as they do in Reach and GameOver, so the
    // repeating clips show no jump where they start over.
    auto idle = RigClip("Idle", 1.6f, true, {}, {{0, Vec3{1}}, {0.8f, Vec3{0.97f, 1.04f, 1}}, {1.6f, Vec3{1}}},
                        {{0, Vec3{0, 0, -3}}, {0.8f, Vec3{0, 0, 3}}, {1.6f, Vec3{0, 0, -3}}},
                        {{0, Vec3{0}}, {0.8f, Vec3{0, 0, 12}}, {1.6f, Vec3{0}}});
    auto reach = RigClip("Reach", 0.4f, true, {},
                         {{0, Vec3{0.95f, 1.06f, 1}}, {0.2f, Vec3{0.98f, 1.03f, 1}}, {0.4f, Vec3{0.95f, 1.06f, 1}}}, {},
                         {{0, Vec3{0, 0, 150}}, {0.2f, Vec3{0, 0, 135}}, {0.4f, Vec3{0, 0, 150}}});
    auto caught = RigClip(
        "Caught", 0.6f, false, {{0, Vec3{0}}, {0.25f, Vec3{0, 0.35f, 0}}, {0.5f, Vec3{0}}},
        {{0, Vec3{1.15f, 0.85f, 1}}, {0.2f, Vec3{0.9f, 1.12f, 1}}, {0.5f, Vec3{1.1f, 0.9f, 1}}, {0.6f, Vec3{1}}},
        {{0, Vec3{0}}, {0.15f, Vec3{0, 0, 14}}, {0.3f, Vec3{0, 0, -14}}, {0.45f, Vec3{0, 0, 8}}, {0.6f, Vec3{0}}},
        {{0, Vec3{0, 0, 160}}, {0.6f, Vec3{0, 0, 40}}});
    auto dance =
        RigClip("GameOver", 0.8f, true,
                {{0, Vec3{0}}, {0.2f, Vec3{0, 0.2f, 0}}, {0.4f, Vec3{0}}, {0.6f, Vec3{0, 0.2f, 0}}, {0.8f, Vec3{0}}},
                {{0, Vec3{1.08f, 0.92f, 1}},
                 {0.2f, Vec3{0.95f, 1.06f, 1}},
                 {0.4f, Vec3{1.08f, 0.92f, 1}},
                 {0.6f, Vec3{0.95f, 1.06f, 1}},
                 {0.8f, Vec3{1.08f, 0.92f, 1}}},
                {{0, Vec3{0, 0, -10}}, {0.4f, Vec3{0, 0, 10}}, {0.8f, Vec3{0, 0, -10}}},
                {{0, Vec3{0, 0, 140}}, {0.4f, Vec3{0, 0, 60}}, {0.8f, Vec3{0, 0, 140}}});
    auto c = std::make_shared<AnimatorController>();
    // These names are a contract: BoneTossController sets them by the same strings and
    // BoneTossCharacterJump reads "Catching", so a renaming has to be made in all three places.
    c->AddBool("Catching").AddTrigger("Caught").AddTrigger("GameOver");
    auto& base = c->AddLayer("Base");
    // The flag carries the teddy from Idle to Reach when a bone is thrown and back again when the
    // throw is settled.
    base.AddState("Idle", idle).AddTransition("Reach").When("Catching");
    base.AddState("Reach", reach).AddTransition("Idle").When("Catching", ConditionMode::IfNot);
    // Leaves only when the clip has played through. If another bone is already flying by then,
    // "Catching" is set and Idle leads straight on to Reach.
    base.AddState("Caught", caught).AddTransition("Idle").ExitTime(1);
    base.AddState("GameOver", dance);
    // Can be entered from any state, itself included, so a catch that comes during the celebration
    // starts it again.
    base.AddAnyStateTransition("Caught").When("Caught").ToSelf();
    // GameOver has no transition of its own leading out, so the dance goes on once the round is
    // over.
    base.AddAnyStateTransition("GameOver").When("GameOver");
    return c;
}

}  // namespace

void BuildGardenSet(Object& set, float railZ, float railHalfLength, float tossZ) {
    Lawn(set);
    Foreground(set, tossZ);
    // Behind the platform as seen from the camera: with the rail at -3.5 the fence stands at -6.
    Fence(set, railZ - 2.5f);
    Track(set, railZ, railHalfLength);
}

// Makes a root object in the active scene, so a bone does not move with the platform. ThrowBone
// expects the Rigidbody on this same object, and the Bone component returned here is what reports
// the first touch.
Bone& MakeBone(Vec3 at) {
    Object& o = SceneManager::Active().CreateRoot("Bone");
    o.transform.SetPosition(at);
    auto& body = o.Add<Rigidbody>();
    body.SetMass(BONE_MASS);
    // Slows the tumbling that ThrowBone's torque sets off.
    body.SetAngularDrag(0.5f);
    auto& shape = o.Add<CapsuleCollider>();
    shape.SetRadius(KNOB);
    // One capsule stands in for the whole shape: the knobs are centred 0.35 from the middle with a
    // radius of 0.13, so they end at 0.48, half of the height of 0.96.
    shape.SetHeight(BONE_LENGTH + KNOB * 2);
    // A chunky cartoon bone: a shaft with two knobs at each end.
    const Color bone = kit::Paper();
    Block(o, "Shaft", Mesh::Capsule(0.085f, BONE_LENGTH, 16), bone, {0, 0, 0});
    for (float y : {-BONE_LENGTH / 2, BONE_LENGTH / 2})
        for (float x : {-0.08f, 0.08f}) Block(o, "Knob", Mesh::Sphere(KNOB, 16), bone, {x, y, 0});
    return o.Add<Bone>();
}

std::shared_ptr<const AnimatorController> CatcherController() {
    // Built on the first call and shared from then on. It is const because a change made for one
    // user would show in all the others.
    static const std::shared_ptr<const AnimatorController> controller = BuildCatcher();
    return controller;
}

}  // namespace knickets::bone_toss
