// The dancer and her six moves, one or two beats each, and the stumble of a miss.
#include <string>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/dance_party/dance_party_controller.hpp"
#include "minigames/arcade/dance_party/dance_party_set.hpp"
#include "scenery/kit/figure.hpp"

namespace knickets::dance_party {

using namespace engine;

namespace {
constexpr Vec3 DANCER_AT{2.7f, -1.85f, 0.6f};  // feet on the dance floor, left of the lanes
constexpr float DANCER_HEIGHT = 2.2f;
constexpr float MOVE_SECONDS = 1;  // two beats of the song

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

}  // namespace

Animator& BuildDancer(Object& set) {
    Object& dancer = kit::Figure(set, "2-073", DANCER_AT, DANCER_HEIGHT);
    dancer.name = "Dancer";
    Animator* animator = kit::FigureAnimator(dancer);
    animator->controller = DanceController();
    return *animator;
}

}  // namespace knickets::dance_party
