#include "minigames/arcade/dance_party/dance_party_set.hpp"

#include <string>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/anim/tween.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/dance_party/dance_party_controller.hpp"
#include "minigames/arcade/dance_party/party_guest.hpp"
#include "minigames/common/still_set.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/palette.hpp"

namespace knickets::dance_party {

using namespace engine;
using kit::Tone;

namespace {
constexpr float WALL_Z = -1.8f;
constexpr float WALL_WIDTH = 18;
constexpr float FLOOR_Y = -1.9f;
constexpr float TILE = 0.9f;
constexpr int TILE_COLUMNS = 18, TILE_ROWS = 7;
constexpr Vec3 BALL_AT{2.6f, 2.3f, -0.6f};
constexpr float BALL_TURN_SECONDS = 6;
constexpr Vec3 DANCER_AT{2.7f, FLOOR_Y + 0.05f, 0.6f};
constexpr float DANCER_HEIGHT = 2.2f;
constexpr float MOVE_SECONDS = 1;  // two beats of the song
constexpr Vec3 GUEST_NEAR_AT{0.75f, FLOOR_Y + 0.05f, -0.7f};
constexpr Vec3 GUEST_FAR_AT{4.9f, FLOOR_Y + 0.05f, -0.9f};
constexpr float GUEST_HEIGHT = 1.3f;

const Tone TILE_TONES[] = {Tone::Pink, Tone::Sky, Tone::Lemon, Tone::Mint, Tone::Grape, Tone::Peach};

Object& PartyBlock(Object& parent, const char* name, std::shared_ptr<Mesh> mesh, Color colour, Vec3 at) {
    Object& o = parent.AddChild(name);
    o.transform.SetLocalPosition(at);
    auto& r = o.Add<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = Material::Create(colour);
    return o;
}

void Wall(Object& set) {
    PartyBlock(set, "Wall", Mesh::Box({WALL_WIDTH, 10, 0.2f}), kit::Colours(Tone::Grape).shade, {0, 1, WALL_Z});
    // Rows of little lights, in the six tones, as on a stage's back cloth.
    int i = 0;
    for (float y = -0.6f; y < 3.4f; y += 0.8f)
        for (float x = -WALL_WIDTH / 2 + (i % 2 ? 0.4f : 0); x < WALL_WIDTH / 2; x += 0.8f, ++i) {
            const Color c = kit::Colours(TILE_TONES[i % 6]).main;
            PartyBlock(set, "Light", Mesh::Sphere(0.07f, 10), c, {x, y, WALL_Z + 0.14f});
        }
}

void Floor(Object& set) {
    for (int row = 0; row < TILE_ROWS; ++row)
        for (int column = 0; column < TILE_COLUMNS; ++column) {
            const float x = (static_cast<float>(column) - TILE_COLUMNS / 2.f + 0.5f) * TILE;
            const float z = WALL_Z + 0.5f + static_cast<float>(row) * TILE;
            const Color c = kit::Colours(TILE_TONES[(row * 2 + column) % 6]).tint;
            PartyBlock(set, "Tile", Mesh::Box({TILE * 0.96f, 0.1f, TILE * 0.96f}), c, {x, FLOOR_Y, z});
        }
}

void MirrorBall(Object& set) {
    PartyBlock(set, "String", Mesh::Box({0.03f, 1.6f, 0.03f}), kit::Ink(), {BALL_AT.x, BALL_AT.y + 1.1f, BALL_AT.z});
    Object& ball = set.AddChild("MirrorBall");
    ball.transform.SetLocalPosition(BALL_AT);
    // Facets: a ring of small boxes round a silver core, in two shades so that it glints as it turns.
    PartyBlock(ball, "Core", Mesh::Sphere(0.5f, 16), kit::Paper(), {0, 0, 0});
    for (int band = -2; band <= 2; ++band)
        for (int f = 0; f < 12; ++f) {
            Object& facet = PartyBlock(ball, "Facet", Mesh::Box({0.16f, 0.14f, 0.04f}),
                                       (f + band) % 2 ? kit::Colours(Tone::Sky).tint : kit::Paper(), {0, 0, 0});
            const float yaw = static_cast<float>(f) * 30, pitch = static_cast<float>(band) * 28;
            facet.transform.SetLocalEuler({pitch, yaw, 0});
            facet.transform.SetLocalPosition(facet.transform.LocalRotation() * Vec3{0, 0, 0.5f});
        }
    Tween::LocalRotate(ball, {0, 360, 0}, BALL_TURN_SECONDS, Ease::Linear).SetLoops(-1);
    kit::Sparkles(ball, {0, 0, 0.6f}, 0.9f, 0);
}

using Keys = std::vector<Keyframe<Vec3>>;

Vec3 Z(float degrees) {
    return {0, 0, degrees};
}
Vec3 Y(float lift) {
    return {0, lift, 0};
}

/// A dance move: keys for the whole figure, its arms and its feet, all over one MOVE_SECONDS.
struct Move {
    const char* name;
    Keys rise, lean, armLeft, armRight, footLeft, footRight, turn;
};

std::shared_ptr<const AnimationClip> Clip(const Move& m, bool loop = false, float length = MOVE_SECONDS) {
    auto rest = [](const Keys& k, Vec3 r) { return k.empty() ? Keys{{0, r}} : k; };
    auto clip = std::make_shared<AnimationClip>(m.name, length, loop);
    clip->Position("Rig", rest(m.rise, Vec3{0}))
        .Rotation("Rig", rest(m.lean, Vec3{0}))
        .Rotation("Rig/Art/ArmL/Swing", rest(m.armLeft, Vec3{0}))
        .Rotation("Rig/Art/ArmR/Swing", rest(m.armRight, Vec3{0}))
        .Position("Rig/Art/FootL/Step", rest(m.footLeft, Vec3{0}))
        .Position("Rig/Art/FootR/Step", rest(m.footRight, Vec3{0}));
    return clip;
}

std::vector<Move> Moves() {
    constexpr float t = MOVE_SECONDS, h = t / 2, q = t / 4;
    return {
        // Arms up, waving side to side.
        {"Wave",
         {},
         {{0, Z(0)}, {q, Z(8)}, {h, Z(0)}, {h + q, Z(-8)}, {t, Z(0)}},
         {{0, Z(60)}, {q, Z(90)}, {h, Z(60)}, {h + q, Z(90)}, {t, Z(60)}},
         {{0, Z(60)}, {q, Z(90)}, {h, Z(60)}, {h + q, Z(90)}, {t, Z(60)}}},
        // Two bounces on the beat.
        {"Bounce",
         {{0, Y(0)}, {q, Y(0.2f)}, {h, Y(0)}, {h + q, Y(0.2f)}, {t, Y(0)}},
         {},
         {{0, Z(20)}, {q, Z(-20)}, {h, Z(20)}, {h + q, Z(-20)}, {t, Z(20)}},
         {{0, Z(-20)}, {q, Z(20)}, {h, Z(-20)}, {h + q, Z(20)}, {t, Z(-20)}}},
        // A point to the sky, one arm then the other.
        {"Point",
         {},
         {{0, Z(0)}, {h, Z(-6)}, {t, Z(0)}},
         {{0, Z(0)}, {q, Z(110)}, {h, Z(0)}, {t, Z(0)}},
         {{0, Z(0)}, {h, Z(0)}, {h + q, Z(110)}, {t, Z(0)}}},
        // Kicks, left then right.
        {"Kick",
         {{0, Y(0)}, {q, Y(0.08f)}, {h, Y(0)}, {h + q, Y(0.08f)}, {t, Y(0)}},
         {},
         {{0, Z(30)}, {t, Z(30)}},
         {{0, Z(30)}, {t, Z(30)}},
         {{0, Y(0)}, {q, Y(0.45f)}, {h, Y(0)}, {t, Y(0)}},
         {{0, Y(0)}, {h, Y(0)}, {h + q, Y(0.45f)}, {t, Y(0)}}},
        // A sway with arms out like wings.
        {"Sway",
         {},
         {{0, Z(0)}, {q, Z(14)}, {h + q, Z(-14)}, {t, Z(0)}},
         {{0, Z(35)}, {h, Z(50)}, {t, Z(35)}},
         {{0, Z(35)}, {h, Z(50)}, {t, Z(35)}}},
        // A jump with a spin.
        {"Spin",
         {{0, Y(0)}, {q, Y(0.35f)}, {h + q, Y(0.35f)}, {t, Y(0)}},
         {},
         {{0, Z(0)}, {q, Z(80)}, {t, Z(0)}},
         {{0, Z(0)}, {q, Z(80)}, {t, Z(0)}}},
    };
}

std::shared_ptr<const AnimatorController> DanceController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddInt(DancePartyController::DANCE_MOVE).AddTrigger(DancePartyController::STUMBLE);
    AnimatorLayer& base = c->AddLayer("Base");
    constexpr float breath = 2.4f;
    base.AddState("Idle", Clip({"Idle",
                                {},
                                {},
                                {{0, Z(0)}, {breath / 2, Z(6)}, {breath, Z(0)}},
                                {{0, Z(0)}, {breath / 2, Z(6)}, {breath, Z(0)}}},
                               true, breath));
    const std::vector<Move> moves = Moves();
    for (const Move& m : moves) base.AddState(m.name, Clip(m));
    // Each move plays through, then the next is whichever the song asks for now.
    for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
        const float value = static_cast<float>(i + 1);
        base.State("Idle")
            ->AddTransition(moves[i].name)
            .When(DancePartyController::DANCE_MOVE, ConditionMode::Equals, value);
        for (const Move& from : moves)
            base.State(from.name)
                ->AddTransition(moves[i].name)
                .When(DancePartyController::DANCE_MOVE, ConditionMode::Equals, value)
                .ExitTime(1);
    }
    for (const Move& from : moves)
        base.State(from.name)
            ->AddTransition("Idle")
            .When(DancePartyController::DANCE_MOVE, ConditionMode::Equals, 0)
            .ExitTime(1);
    constexpr float s = 0.7f;
    Move stumble{"Stumble",
                 {{0, Y(0)}, {s * 0.3f, Y(-0.12f)}, {s, Y(0)}},
                 {{0, Z(0)}, {s * 0.2f, Z(-16)}, {s * 0.5f, Z(10)}, {s * 0.8f, Z(-4)}, {s, Z(0)}},
                 {{0, Z(0)}, {s * 0.2f, Z(70)}, {s, Z(0)}},
                 {{0, Z(0)}, {s * 0.2f, Z(-40)}, {s, Z(0)}}};
    base.AddState("Stumble", Clip(stumble, false, s)).AddTransition("Idle").ExitTime(1);
    base.AddAnyStateTransition("Stumble").When(DancePartyController::STUMBLE);
    return c;
}

void Guests(Object& set) {
    const struct {
        const char* id;
        Vec3 at;
    } guests[] = {{"1-005", GUEST_NEAR_AT}, {"1-023", GUEST_FAR_AT}};
    for (const auto& g : guests) {
        Object& guest = kit::Figure(set, g.id, g.at, GUEST_HEIGHT);
        guest.name = std::string("Guest") + g.id;
        guest.Add<PartyGuest>().animator = kit::FigureAnimator(guest);
    }
}
}  // namespace

void BuildPartyRoom(Object& set) {
    // The wall, its lights and the floor never move: one mesh each way they are drawn.
    Object& still = set.AddChild("Room");
    Wall(still);
    Floor(still);
    still.Add<StillSet>();
    MirrorBall(set);
    Guests(set);
}

Animator& BuildDancer(Object& set) {
    Object& dancer = kit::Figure(set, "2-073", DANCER_AT, DANCER_HEIGHT);
    dancer.name = "Dancer";
    Animator* animator = kit::FigureAnimator(dancer);
    animator->controller = DanceController();
    return *animator;
}

}  // namespace knickets::dance_party
