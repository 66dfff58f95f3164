#include "minigames/puzzle/trick_or_treat/trick_or_treat_rig.hpp"

#include <string>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/object.hpp"
#include "minigames/common/rig_clip.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_grid_cell.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::trick_or_treat {

using namespace engine;
using kit::Tone;

namespace {

constexpr float SWING_DEGREES = 100;  // an open door stands edge-on to the street
constexpr float SWING_SECONDS = 0.28f;
constexpr float FRIEND_HEIGHT = 1.3f;
// A friend in a doorway stands some 130 pixels tall on a screen 720 high, so its pictures are taken at most this
// many on a side: the smaller levels that it is drawn from, a quarter of the memory and of the upload.
constexpr int FRIEND_PICTURE_SIDE = 256;
constexpr float PRANKSTER_HEIGHT = 1.05f;
constexpr float HAT_HEIGHT = 0.6f;
// Depths in front of the wall's face (+z is towards the street): the dark doorway, the figures in it,
// then the door and its frame, far enough forward that no figure pokes through a shut door.
constexpr float DOORWAY_Z = 0.04f;
constexpr float STAND_Z = 0.1f;
constexpr float DOOR_Z = 0.3f;

// Who waits behind every door, in the order the costume groups expect: the friends wear costumes
// A, B, C, D, E, B, A and the pranksters B, A, B, A, A, A, A.
struct Friend {
    const char* id;
    const char* costume;
    float crown;  // the top of the head, as a share of the figure's height: wide figures are lower
};
constexpr Friend FRIENDS[DOOR_CHARACTERS] = {{"1-012", "CostumeA", 0.93f}, {"2-055", "CostumeB", 0.95f},
                                             {"1-010", "CostumeC", 0.9f},  {"3-048", "CostumeD", 0.95f},
                                             {"4-018", "CostumeE", 0.86f}, {"5-020", "CostumeB", 0.83f},
                                             {"2-035", "CostumeA", 0.95f}};
constexpr const char* PRANKSTERS[DOOR_CHARACTERS] = {"CostumeB", "CostumeA", "CostumeB", "CostumeA",
                                                     "CostumeA", "CostumeA", "CostumeA"};

const char* HatFor(const std::string& costume) {
    if (costume == "CostumeA") return "Goods/pumpkin-lamp.png";
    if (costume == "CostumeB") return "Goods/costume-top-hat.png";
    if (costume == "CostumeC") return "Goods/costume-crown.png";
    if (costume == "CostumeD") return "Goods/costume-sun-hat.png";
    return "Goods/costume-bow.png";
}

const char* PranksterPicture(const std::string& costume) {
    return costume == "CostumeA" ? "Goods/friendly-ghost.png" : "Goods/little-bat.png";
}

Vec3 Deg(float z) {
    return {0, 0, z};
}

std::shared_ptr<const AnimationClip> Swing(const char* name, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(name, SWING_SECONDS, false);
    clip->Rotation("Hinge", {{0, Vec3{0, from, 0}},
                             {SWING_SECONDS * 0.8f, Vec3{0, to + (to - from) * 0.06f, 0}},
                             {SWING_SECONDS, Vec3{0, to, 0}}});
    return clip;
}

using DoorwayClip = std::shared_ptr<const AnimationClip>;

/// Idles in its doorway; "Scare" and `reaction` each play once, then it idles again until the door shuts.
std::shared_ptr<const AnimatorController> DoorwayController(const char* idleName, DoorwayClip idle, DoorwayClip scare,
                                                            const char* reaction, DoorwayClip reacting) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Scare");
    c->AddTrigger(reaction);
    auto& base = c->AddLayer("Base");
    base.AddState(idleName, std::move(idle));
    base.AddState("Scare", std::move(scare)).AddTransition(idleName).ExitTime(1);
    base.AddState(reaction, std::move(reacting)).AddTransition(idleName).ExitTime(1);
    base.AddAnyStateTransition("Scare").When("Scare");
    base.AddAnyStateTransition(reaction).When(reaction);
    return c;
}

Object& Piece(Object& parent, const char* name, std::shared_ptr<Mesh> mesh, Color colour, Vec3 at) {
    return kit::Block(parent, name, std::move(mesh), colour, at);
}

void Friends(Object& doorway, TrickOrTreatGridCell& cell) {
    for (int i = 0; i < DOOR_CHARACTERS; ++i) {
        Object& figure = kit::Figure(doorway, FRIENDS[i].id, {0, 0, STAND_Z}, FRIEND_HEIGHT, FRIEND_PICTURE_SIDE);
        figure.tag = FRIENDS[i].costume;
        Object* rig = figure.Find("Rig");
        kit::Cutout(rig ? *rig : figure, "Costume", HatFor(figure.tag), {0, FRIEND_HEIGHT * FRIENDS[i].crown, 0.05f},
                    HAT_HEIGHT);
        Animator* animator = kit::FigureAnimator(figure);
        if (animator) animator->controller = FriendController();
        figure.SetActive(false);
        cell.goodKnickets[static_cast<size_t>(i)] = figure;
        cell.goodCharAnimator[static_cast<size_t>(i)] = animator ? Ref<Animator>(*animator) : Ref<Animator>();
    }
}

void Pranksters(Object& doorway, TrickOrTreatGridCell& cell) {
    for (int i = 0; i < DOOR_CHARACTERS; ++i) {
        Object& prankster = doorway.AddChild("Prankster");
        prankster.tag = PRANKSTERS[i];
        prankster.transform.SetLocalPosition({0, 0, STAND_Z});
        Object& rig = prankster.AddChild("Rig");
        kit::Cutout(rig, "Art", PranksterPicture(prankster.tag), {0, PRANKSTER_HEIGHT * 0.55f + 0.2f, 0},
                    PRANKSTER_HEIGHT);
        auto& animator = prankster.Add<Animator>();
        animator.controller = PranksterController();
        prankster.SetActive(false);
        cell.badKnickets[static_cast<size_t>(i)] = prankster;
        cell.badCharAnimator[static_cast<size_t>(i)] = animator;
    }
}

}  // namespace

std::shared_ptr<const AnimatorController> DoorController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Open");
        c->AddTrigger("Close");
        auto& base = c->AddLayer("Base");
        base.AddState("Shut", Swing("Shut", 0, 0));
        base.AddState("Open", Swing("Open", 0, SWING_DEGREES));
        base.AddState("Close", Swing("Close", SWING_DEGREES, 0)).AddTransition("Shut").ExitTime(1);
        base.AddAnyStateTransition("Open").When("Open");
        base.AddAnyStateTransition("Close").When("Close");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> FriendController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        // Out of the dark with a bounce, then a friendly wave until the door shuts.
        auto scare =
            RigClip("Scare", 0.45f, false, {{0, Vec3{0, -0.5f, 0}}, {0.25f, Vec3{0, 0.12f, 0}}, {0.45f, Vec3{0}}},
                    {{0, Vec3{0.8f, 1.2f, 1}}, {0.25f, Vec3{1.1f, 0.9f, 1}}, {0.45f, Vec3{1}}}, {},
                    {{0, Deg(0)}, {0.25f, Deg(110)}, {0.45f, Deg(70)}});
        auto wave = RigClip("Wave", 0.9f, true, {}, {{0, Vec3{1}}, {0.45f, Vec3{0.97f, 1.04f, 1}}, {0.9f, Vec3{1}}}, {},
                            {{0, Deg(70)}, {0.45f, Deg(120)}, {0.9f, Deg(70)}});
        auto joy = RigClip(
            "Success", 0.7f, false,
            {{0, Vec3{0}}, {0.1f, Vec3{0, -0.05f, 0}}, {0.35f, Vec3{0, 0.45f, 0}}, {0.6f, Vec3{0}}, {0.7f, Vec3{0}}},
            {{0, Vec3{1}},
             {0.1f, Vec3{1.15f, 0.85f, 1}},
             {0.35f, Vec3{0.9f, 1.12f, 1}},
             {0.6f, Vec3{1.12f, 0.88f, 1}},
             {0.7f, Vec3{1}}},
            {}, {{0, Deg(60)}, {0.2f, Deg(160)}, {0.55f, Deg(160)}, {0.7f, Deg(90)}});
        return DoorwayController("Wave", wave, scare, "Success", joy);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> PranksterController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto scare =
            RigClip("Scare", 0.4f, false, {{0, Vec3{0, -0.7f, 0}}, {0.25f, Vec3{0, 0.15f, 0}}, {0.4f, Vec3{0}}},
                    {{0, Vec3{0.6f, 1.3f, 1}}, {0.25f, Vec3{1.15f, 0.9f, 1}}, {0.4f, Vec3{1}}},
                    {{0, Deg(-15)}, {0.25f, Deg(10)}, {0.4f, Deg(0)}}, {});
        auto lurk = RigClip("Lurk", 1.2f, true, {{0, Vec3{0}}, {0.6f, Vec3{0, 0.08f, 0}}, {1.2f, Vec3{0}}}, {},
                            {{0, Deg(-7)}, {0.6f, Deg(7)}, {1.2f, Deg(-7)}}, {});
        // Caught you! It shakes with giggles.
        RigKeys shake{{0, Deg(0)}};
        for (int i = 1; i < 8; ++i) shake.push_back({0.1f * static_cast<float>(i), Deg(i % 2 ? 16.f : -16.f)});
        shake.push_back({0.8f, Deg(0)});
        auto giggle = RigClip(
            "Fail", 0.8f, false, {{0, Vec3{0}}, {0.2f, Vec3{0, 0.25f, 0}}, {0.8f, Vec3{0}}},
            {{0, Vec3{1}}, {0.2f, Vec3{1.25f, 0.85f, 1}}, {0.5f, Vec3{0.9f, 1.1f, 1}}, {0.8f, Vec3{1}}}, shake, {});
        return DoorwayController("Lurk", lurk, scare, "Fail", giggle);
    }();
    return controller;
}

TrickOrTreatGridCell& Door(Object& parent, const std::string& name, Vec3 at, Tone tone) {
    const kit::ToneColours& colours = kit::Colours(tone);
    Object& door = parent.AddChild(name);
    door.transform.SetLocalPosition(at);
    auto& cell = door.Add<TrickOrTreatGridCell>();
    // The tap lands on the doorway, open or shut.
    auto& box = door.Add<BoxCollider>();
    box.SetSize({DOOR_WIDTH, DOOR_HEIGHT, 0.5f});
    box.SetCenter({0, DOOR_HEIGHT / 2, DOOR_Z});

    Object& doorway = door.AddChild("Doorway");
    Piece(doorway, "Inside", Mesh::Box({DOOR_WIDTH, DOOR_HEIGHT, 0.05f}), Color::Hex("#7a4a6e"),
          {0, DOOR_HEIGHT / 2, DOORWAY_Z});
    Piece(doorway, "Glow", Mesh::RoundedBox({DOOR_WIDTH * 0.7f, DOOR_HEIGHT * 0.55f, 0.03f}, 0.25f, 4),
          Color::Hex("#ffcf7a"), {0, DOOR_HEIGHT * 0.5f, DOORWAY_Z + 0.015f});
    Friends(doorway, cell);
    Pranksters(doorway, cell);

    // The frame and the step stand proud of the wall.
    const float frame = 0.14f;
    Piece(door, "FrameTop", Mesh::RoundedBox({DOOR_WIDTH + frame * 2, frame, 0.2f}, 0.05f, 3), colours.shade,
          {0, DOOR_HEIGHT + frame / 2, DOOR_Z - 0.05f});
    for (float side : {-1.f, 1.f})
        Piece(door, "FrameSide", Mesh::RoundedBox({frame, DOOR_HEIGHT, 0.2f}, 0.05f, 3), colours.shade,
              {side * (DOOR_WIDTH + frame) / 2, DOOR_HEIGHT / 2, DOOR_Z - 0.05f});
    Piece(door, "Step", Mesh::RoundedBox({DOOR_WIDTH + 0.4f, 0.14f, 0.6f}, 0.05f, 3), kit::Colours(Tone::Lemon).tint,
          {0, -0.07f, DOOR_Z});

    // Hinged on the screen's left edge (world +x, since the camera looks along -z).
    Object& hinge = door.AddChild("Hinge");
    hinge.transform.SetLocalPosition({DOOR_WIDTH / 2, 0, DOOR_Z});
    Object& panel = hinge.AddChild("Panel");
    panel.transform.SetLocalPosition({-DOOR_WIDTH / 2, DOOR_HEIGHT / 2, 0});
    Piece(panel, "Board", Mesh::RoundedBox({DOOR_WIDTH - 0.04f, DOOR_HEIGHT - 0.03f, 0.1f}, 0.08f, 3), colours.main,
          {0, 0, 0});
    for (float y : {0.45f, -0.4f})
        Piece(panel, "Inset", Mesh::RoundedBox({DOOR_WIDTH * 0.62f, DOOR_HEIGHT * 0.3f, 0.04f}, 0.06f, 3), colours.tint,
              {0, y, 0.06f});
    Piece(panel, "Knob", Mesh::Sphere(0.075f, 12), kit::Colours(Tone::Lemon).main, {-DOOR_WIDTH * 0.36f, -0.05f, 0.1f});
    auto& animator = door.Add<Animator>();
    animator.controller = DoorController();
    cell.doorAnimator = animator;

    Object& spawn = door.AddChild("ParticleSpawn");
    spawn.transform.SetLocalPosition({0, DOOR_HEIGHT * 0.75f, DOOR_Z + 0.5f});
    cell.particleSpawn = spawn;
    return cell;
}

}  // namespace knickets::trick_or_treat
