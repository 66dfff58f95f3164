// The figures' shared motions. Every clip keys every moving part, so whichever state comes next starts
// from a clean pose. Heights are world units on the rig; foot lifts are in the art's own units (a
// hundred picture pixels each); arm turns are degrees, positive raising the arm.
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "scenery/kit/figure.hpp"

namespace knickets::kit {

using namespace engine;

namespace {

constexpr float BREATH_SECONDS = 2.4f;
constexpr float STEP_SECONDS = 0.52f;  // one hop-step, both feet
constexpr float HOP_HEIGHT = 0.09f;
constexpr float FOOT_LIFT = 0.22f;
constexpr float ARM_SWING = 24;
constexpr float JUMP_HEIGHT = 0.55f;
constexpr float ARMS_UP = 70;
constexpr Vec3 SHOULDERS_UP{0.2f, 0.5f, 0};  // art units, outwards and up: arms raised clear of the body

using Keys = std::vector<Keyframe<Vec3>>;

Vec3 Squash(float wide, float tall) {
    return {wide, tall, 1};
}
Vec3 Turn(float degrees) {
    return {0, 0, degrees};
}
Vec3 Lift(float y) {
    return {0, y, 0};
}

/// One clip's keys for each moving part; a part left empty holds its rest pose.
struct Pose {
    Keys rise, squash, lean, armLeft, armRight, shrug, footLeft, footRight;
};

Keys Rest(Keys keys, Vec3 rest) {
    return keys.empty() ? Keys{{0, rest}} : keys;
}

std::shared_ptr<const AnimationClip> Clip(const char* name, float length, bool loop, const Pose& p) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->Position("Rig", Rest(p.rise, Vec3{0}))
        .Scale("Rig", Rest(p.squash, Vec3{1}))
        .Rotation("Rig", Rest(p.lean, Vec3{0}))
        .Rotation("Rig/Art/ArmL/Swing", Rest(p.armLeft, Vec3{0}))
        .Rotation("Rig/Art/ArmR/Swing", Rest(p.armRight, Vec3{0}))
        .Position("Rig/Art/ArmL/Swing", Rest(p.shrug, Vec3{0}))
        .Position("Rig/Art/ArmR/Swing", Rest(p.shrug, Vec3{0}))
        .Position("Rig/Art/FootL/Step", Rest(p.footLeft, Vec3{0}))
        .Position("Rig/Art/FootR/Step", Rest(p.footRight, Vec3{0}));
    return clip;
}

std::shared_ptr<const AnimationClip> Breathe() {
    constexpr float t = BREATH_SECONDS;
    Pose p;
    p.squash = {{0, Squash(1, 1)}, {t * 0.5f, Squash(0.975f, 1.035f)}, {t, Squash(1, 1)}};
    p.armLeft = {{0, Turn(0)}, {t * 0.5f, Turn(5)}, {t, Turn(0)}};
    p.armRight = p.armLeft;
    return Clip("Idle", t, true, p);
}

std::shared_ptr<const AnimationClip> HopStep() {
    constexpr float t = STEP_SECONDS, h = t / 2;
    Pose p;
    // Two hops a step: up off one foot, land, up off the other.
    p.rise = {{0, Lift(0)}, {h * 0.5f, Lift(HOP_HEIGHT)}, {h, Lift(0)}, {h * 1.5f, Lift(HOP_HEIGHT)}, {t, Lift(0)}};
    p.squash = {{0, Squash(1.06f, 0.94f)},
                {h * 0.5f, Squash(0.97f, 1.04f)},
                {h, Squash(1.06f, 0.94f)},
                {h * 1.5f, Squash(0.97f, 1.04f)},
                {t, Squash(1.06f, 0.94f)}};
    p.armLeft = {{0, Turn(ARM_SWING)}, {h, Turn(-ARM_SWING)}, {t, Turn(ARM_SWING)}};
    p.armRight = {{0, Turn(-ARM_SWING)}, {h, Turn(ARM_SWING)}, {t, Turn(-ARM_SWING)}};
    p.footLeft = {{0, Lift(0)}, {h * 0.5f, Lift(FOOT_LIFT)}, {h, Lift(0)}, {t, Lift(0)}};
    p.footRight = {{0, Lift(0)}, {h, Lift(0)}, {h * 1.5f, Lift(FOOT_LIFT)}, {t, Lift(0)}};
    return Clip("Walk", t, true, p);
}

/// A crouch, a jump with both arms thrown up, a squashy landing. `scale` shrinks it for the short cheer.
std::shared_ptr<const AnimationClip> Jump(const char* name, float length, float scale) {
    const float t = length;
    const float up = JUMP_HEIGHT * scale, arms = ARMS_UP * (0.6f + 0.4f * scale);
    Pose p;
    p.rise = {{0, Lift(0)}, {t * 0.15f, Lift(0)}, {t * 0.4f, Lift(up)}, {t * 0.65f, Lift(0)}, {t, Lift(0)}};
    p.squash = {{0, Squash(1, 1)},
                {t * 0.15f, Squash(1.12f, 0.86f)},
                {t * 0.3f, Squash(0.9f, 1.12f)},
                {t * 0.65f, Squash(1.14f, 0.86f)},
                {t * 0.8f, Squash(0.97f, 1.03f)},
                {t, Squash(1, 1)}};
    p.armLeft = {{0, Turn(0)}, {t * 0.2f, Turn(arms)}, {t * 0.75f, Turn(arms)}, {t, Turn(0)}};
    p.armRight = p.armLeft;
    const Vec3 shrug = SHOULDERS_UP * (0.6f + 0.4f * scale);
    p.shrug = {{0, Vec3{0}}, {t * 0.2f, shrug}, {t * 0.75f, shrug}, {t, Vec3{0}}};
    p.footLeft = {{0, Lift(0)}, {t * 0.3f, Lift(0)}, {t * 0.4f, Lift(FOOT_LIFT * 0.6f)}, {t * 0.6f, Lift(0)}};
    p.footRight = p.footLeft;
    return Clip(name, t, false, p);
}

/// A kind, small droop: a little shorter, a little tilted, arms hanging, then back up.
std::shared_ptr<const AnimationClip> Droop() {
    constexpr float t = 1.8f;
    Pose p;
    p.squash = {
        {0, Squash(1, 1)}, {t * 0.25f, Squash(1.05f, 0.9f)}, {t * 0.8f, Squash(1.05f, 0.91f)}, {t, Squash(1, 1)}};
    p.lean = {{0, Turn(0)}, {t * 0.25f, Turn(6)}, {t * 0.8f, Turn(5)}, {t, Turn(0)}};
    p.armLeft = {{0, Turn(0)}, {t * 0.25f, Turn(-55)}, {t * 0.8f, Turn(-50)}, {t, Turn(0)}};
    p.armRight = p.armLeft;
    return Clip("Sulk", t, false, p);
}

std::shared_ptr<const AnimatorController> BuildFigureController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger(IDLE).AddTrigger(CELEBRATE).AddTrigger(CELEBRATE_SHORT).AddTrigger(SULK).AddBool(WALKING);
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Idle", Breathe()).AddTransition("Walk").When(WALKING);
    base.AddState("Walk", HopStep()).AddTransition("Idle").When(WALKING, ConditionMode::IfNot);
    // The one-off motions finish, then the figure walks on if it was walking.
    for (auto clip : {Jump("Celebrate", 1.2f, 1), Jump("CelebrateShort", 0.6f, 0.45f), Droop()}) {
        AnimatorState& state = base.AddState(clip->Name(), clip);
        state.AddTransition("Walk").When(WALKING).ExitTime(1);
        state.AddTransition("Idle").ExitTime(1);
    }
    base.AddAnyStateTransition("Idle").When(IDLE).ToSelf();
    base.AddAnyStateTransition("Celebrate").When(CELEBRATE).ToSelf();
    base.AddAnyStateTransition("CelebrateShort").When(CELEBRATE_SHORT).ToSelf();
    base.AddAnyStateTransition("Sulk").When(SULK).ToSelf();
    return c;
}

}  // namespace

const std::shared_ptr<const AnimatorController>& FigureController() {
    static const std::shared_ptr<const AnimatorController> controller = BuildFigureController();
    return controller;
}

}  // namespace knickets::kit
